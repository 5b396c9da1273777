/*
 * Drains SDL's queue and turns each event of interest into a call on the engine. poll() hands
 * events one by one to handle(), which sorts them by type; mouse and finger positions both become
 * shares of the window, and touch() converts those to the design space through the Window. The
 * only state of its own is whether the engine was last told that it is in the background.
 */
#include "platform/sdl/Events.h"

#include <cmath>

namespace sdl {

using namespace engine;

bool Events::poll()
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        handle(event);
    }
    return true;
}

void Events::await(Seconds patience)
{
    // The null leaves the event in the queue for poll() to take. Rounding up keeps a short
    // patience from becoming a zero timeout: 0.0004 s waits 1 ms.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(patience * 1000)));
}

void Events::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            mouse(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::began : TouchPhase::ended, event.button.x,
                  event.button.y);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            mouse(TouchPhase::moved, event.motion.x, event.motion.y);
        break;
    case SDL_FINGERDOWN: finger(TouchPhase::began, event.tfinger); break;
    case SDL_FINGERMOTION: finger(TouchPhase::moved, event.tfinger); break;
    case SDL_FINGERUP: finger(TouchPhase::ended, event.tfinger); break;
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
            engine_.input.releaseKey(Key::back);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            setInBackground(true);
        else if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED)
            setInBackground(false);
        break;
    default: break;
    }
}

void Events::mouse(TouchPhase phase, int x, int y)
{
    // finger() masks its ids to 0 or more, so -1 cannot clash with one.
    constexpr int mouseFinger = -1;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.handle(), &width, &height); // in the mouse's own units, whatever the pixel density
    // Half a unit aims at the middle of the pixel: x = 0 in a window 400 wide gives 0.00125.
    touch(phase, mouseFinger, {(x + 0.5) / width, (y + 0.5) / height});
}

void Events::finger(TouchPhase phase, const SDL_TouchFingerEvent& event)
{
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(event.touchId);
    const bool onTouchpad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // A touchpad reports places on the pad, not in the window.
    if (!onTouchpad)
        touch(phase, static_cast<int>(event.fingerId & INT32_MAX), {event.x, event.y});
}

void Events::touch(TouchPhase phase, int finger, Point share)
{
    engine_.input.touch(phase, {finger, window_.toDesign(share, engine_.director.windowSize())});
}

void Events::setInBackground(bool away)
{
    // A window can be maximised and restored without having been minimised; the engine hears only
    // of real changes.
    if (away == inBackground_)
        return;
    inBackground_ = away;
    if (away)
        engine_.enterBackground();
    else
        engine_.enterForeground();
}

std::string deviceLanguage()
{
    const Owned<SDL_Locale, SDL_free> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "";
}

} // namespace sdl
