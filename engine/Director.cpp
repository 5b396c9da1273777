/*
 * Owns the stack of scenes, steps the nodes of the top one and turns it into frames. Requests to
 * change scenes only queue up; endFrame closes a finished transition, applies the queue in order
 * and then destroys discarded nodes. A transition sits on the stack as a scene, taking the
 * outgoing one in through enter and leaving its successor behind through exit.
 */
#include "engine/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

void Director::replace(std::unique_ptr<Scene> scene)
{
    if (!scene)
        return;
    std::erase_if(changes_, [](const auto& change) { return change.first == Change::push; });
    changes_.emplace_back(Change::replace, std::move(scene));
}

void Director::push(std::unique_ptr<Scene> scene)
{
    if (scene && std::ranges::all_of(changes_, [](const auto& change) { return change.first == Change::pop; }))
        changes_.emplace_back(Change::push, std::move(scene));
}

void Director::pop()
{
    changes_.emplace_back(Change::pop, nullptr);
}

void Director::step(Seconds elapsed)
{
    if (paused_ || stack_.empty())
        return;
    // The list is fixed before anything runs, so nodes added during the frame wait for the next
    // one.
    stepping_.clear();
    runningScene()->collect(stepping_);

    for (Node* node : stepping_)
        node->schedule_.beginFrame();
    for (Node* node : stepping_)
        node->schedule_.stepActions(elapsed);
    for (Node* node : stepping_) {
        if (!node->removed_)
            node->update(elapsed);
    }
    for (Node* node : stepping_)
        node->schedule_.stepTimers(elapsed);
}

bool Director::endFrame()
{
    const bool transitionOver = inTransition() && transition()->finished_;
    const bool changing = transitionOver || !changes_.empty();
    if (transitionOver)
        endTransition();
    // The queue is emptied first, so a change asked for while these are applied waits for the next
    // endFrame.
    for (auto& [change, scene] : std::exchange(changes_, {}))
        apply(change, std::move(scene));
    discarded_.clear();

    if (changing && runningScene() && !inTransition())
        log_.sceneShown(runningScene()->name());
    return changing;
}

void Director::discard(std::unique_ptr<Node> node)
{
    discarded_.push_back(std::move(node));
}

void Director::apply(Change change, std::unique_ptr<Scene> scene)
{
    // A change during a transition cuts it short, so it acts on the scene the transition leaves
    // behind and not on the transition.
    if (inTransition())
        endTransition();
    if (change == Change::pop) {
        if (stack_.size() > 1)
            stack_.pop_back();
        return;
    }

    std::unique_ptr<Scene> outgoing;
    if (change == Change::replace && !stack_.empty()) {
        outgoing = std::move(stack_.back());
        stack_.pop_back();
    }
    stack_.push_back(std::move(scene));
    // This holds only if the new scene is itself a transition; outgoing is null after a push or on
    // an empty stack.
    if (inTransition())
        transition()->enter(std::move(outgoing));
}

void Director::endTransition()
{
    stack_.back() = transition()->exit();
}

Frame Director::compose() const
{
    Frame frame = compose(runningScene());
    frame.changingScene = inTransition();
    return frame;
}

Frame Director::gatherEverything() const
{
    return compose(runningScene(), Canvas::Gathering::everything);
}

Frame Director::compose(Node* node, Canvas::Gathering gathering) const
{
    Canvas canvas(windowSize(), gathering);
    if (node)
        node->paint(canvas, {});
    return std::move(canvas).finish();
}

bool Director::savePicture(Node& node, const std::filesystem::path& file) const
{
    return screen_.save(compose(&node), windowSize(), file);
}

} // namespace engine
