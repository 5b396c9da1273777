/*
 * Runs the game until its events end or the host wants to exit; each pass turns the time elapsed
 * into steps, then draws once or waits.
 */
#include "desktop/MainLoop.h"

#include "desktop/Pacer.h"
#include "platform/sdl/Events.h"

#include <chrono>
#include <utility>

namespace desktop {

using namespace engine;

void playUntilClosed(Engine& engine, const sdl::Window& window, const DesktopHost& host)
{
    using Clock = std::chrono::steady_clock;
    sdl::Events events(engine, window);
    Pacer pacer(engine.director.frameInterval());

    for (Clock::time_point last = Clock::now(); events.poll() && !host.wantsToExit();) {
        if (events.inBackground()) {
            sdl::Events::await(60);
            // Time spent in the background is dropped here, so the pacer gets no backlog on
            // return.
            last = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        // The exchange stores now as it reads the old value, so no time is counted twice.
        const int steps = pacer.stepsAfter(std::chrono::duration<Seconds>(now - std::exchange(last, now)).count());
        for (int step = 0; step < steps; ++step)
            engine.step();
        if (steps > 0)
            engine.draw();
        else
            sdl::Events::await(pacer.untilNextStep());
    }
}

} // namespace desktop
