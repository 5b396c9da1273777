#pragma once

#include "engine/Canvas.h"
#include "engine/Platform.h"
#include "engine/Transition.h"

namespace engine {

/// Keeps the stack of scenes, steps the top one and draws it. A change of scene takes effect when the frame ends.
class Director {
public:
    Director(Screen& screen, Log& log) : screen_(screen), log_(log) {}

    /// Takes the top scene's place, at once or through a transition. The first scene starts this way too.
    void replace(std::unique_ptr<Scene> scene);
    /// Covers the top scene, which is paused whole until this one is popped. It gives way to a replacement, or to an
    /// earlier cover, asked for in the same frame: a scene would otherwise lie buried with nothing to uncover it.
    void push(std::unique_ptr<Scene> scene);
    void pop();

    /// During a transition, the transition.
    Scene* runningScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
    bool inTransition() const { return transition() != nullptr; }
    std::size_t depth() const { return stack_.size(); }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    void setFrameInterval(Seconds interval) { frameInterval_ = interval; }
    Seconds frameInterval() const { return frameInterval_; }
    /// From now on the window has this size, stretched to fill the frame in both directions.
    void setDesignSize(Size size) { designSize_ = size; }
    Size windowSize() const { return designSize_ ? *designSize_ : screen_.frameSize(); }

    /// One frame of the running scene: actions, then per-frame steps, then timers.
    void step(Seconds elapsed);
    /// Changes scenes and destroys what was removed. Returns whether another scene runs now.
    bool endFrame();
    /// Keeps a node alive until the frame ends.
    void discard(std::unique_ptr<Node> node);

    Frame compose() const;
    /// All that the running scene holds to show, seen yet or not; during a transition, both scenes and the
    /// transition's own.
    Frame gatherEverything() const;
    /// Draws a node with all below it into a picture of the window's size. Returns whether the file was written.
    bool savePicture(Node& node, const std::filesystem::path& file) const;

private:
    enum class Change { replace, push, pop };

    Transition* transition() const { return dynamic_cast<Transition*>(runningScene()); }
    Frame compose(Node* node, Canvas::Gathering gathering = Canvas::Gathering::seen) const;
    void apply(Change change, std::unique_ptr<Scene> scene);
    void endTransition();

    Screen& screen_;
    Log& log_;
    std::optional<Size> designSize_;
    Seconds frameInterval_ = 1.0 / 60;
    bool paused_ = false;

    std::vector<std::unique_ptr<Scene>> stack_;
    std::vector<std::pair<Change, std::unique_ptr<Scene>>> changes_;
    std::vector<std::unique_ptr<Node>> discarded_;
    std::vector<Node*> stepping_;
};

} // namespace engine
