#pragma once

#include "engine/Engine.h"
#include "platform/sdl/Window.h"

namespace sdl {

/// Turns the window's events into the engine's: the mouse is one more finger, Escape is the back key, and minimised
/// is the background.
class Events {
public:
    Events(engine::Engine& engine, const Window& window) : engine_(engine), window_(window) {}

    /// Takes all that is waiting. Returns false when the window is to close.
    bool poll();
    /// Sleeps until something is waiting, at most this long.
    static void await(engine::Seconds patience);

    bool inBackground() const { return inBackground_; }

private:
    void handle(const SDL_Event& event);
    void mouse(engine::TouchPhase phase, int x, int y);
    void finger(engine::TouchPhase phase, const SDL_TouchFingerEvent& event);
    void touch(engine::TouchPhase phase, int finger, engine::Point share);
    void setInBackground(bool away);

    engine::Engine& engine_;
    const Window& window_;
    bool inBackground_ = false;
};

/// The user's first language as a two-letter code, or empty.
std::string deviceLanguage();

} // namespace sdl
