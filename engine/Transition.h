#pragma once

#include "engine/Layer.h"

namespace engine {

/// A scene that shows one scene giving way to another. Both keep animating, and neither hears input until it is over.
class Transition : public Scene {
public:
    Transition(Seconds duration, std::unique_ptr<Scene> incoming);

protected:
    /// For a transition that calls `setUp` itself.
    Transition() = default;
    /// Fails when there is no incoming scene.
    bool setUp(Seconds duration, std::unique_ptr<Scene> incoming);

    /// The transition has become the running scene; it must call `finish` when its time is up.
    virtual void onEnter() = 0;
    /// It is about to hand over to the incoming scene.
    virtual void onExit() {}

    Seconds duration() const { return duration_; }
    Scene& incoming() const { return incoming_; }
    void hideOutShowIn();
    void finish() { finished_ = true; }

private:
    friend class Director;

    void enter(std::unique_ptr<Scene> outgoing);
    std::unique_ptr<Scene> exit();

    Seconds duration_ = 0;
    Ref<Scene> incoming_;
    Ref<Scene> outgoing_;
    bool finished_ = false;
};

/// Out to black, and in again.
std::unique_ptr<Scene> fade(Seconds duration, std::unique_ptr<Scene> incoming);
std::unique_ptr<Scene> crossFade(Seconds duration, std::unique_ptr<Scene> incoming);

} // namespace engine
