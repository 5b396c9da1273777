#include "engine/Input.h"

#include "engine/Director.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::touch(TouchPhase phase, Touch touch)
{
    // A finger that lifts while the game is away still has to let go of its tool afterwards.
    if (director_.isPaused() && (phase == TouchPhase::began || phase == TouchPhase::moved))
        return;
    const auto latest = std::find_if(touches_.rbegin(), touches_.rend(),
                                     [&](const Event& event) { return event.touch.finger == touch.finger; });
    if (phase == TouchPhase::moved && latest != touches_.rend() && latest->phase == TouchPhase::moved)
        latest->touch = touch;
    else
        touches_.push_back({phase, touch});
}

void Input::releaseKey(Key key)
{
    if (!director_.isPaused())
        keys_.push_back(key);
}

void Input::dispatch()
{
    if (director_.isPaused())
        return;
    for (const Event& event : std::exchange(touches_, {})) {
        if (event.phase == TouchPhase::began)
            begin(event.touch);
        else
            follow(event);
    }
    for (const Key key : std::exchange(keys_, {}))
        deliver(key);
}

/// From front to back.
std::vector<Node*> Input::listeningNodes() const
{
    std::vector<Node*> nodes;
    if (Scene* scene = director_.runningScene())
        scene->collect(nodes);
    std::erase_if(nodes, [](const Node* node) { return node->touchListeners_.empty() && node->keyListeners_.empty(); });
    std::reverse(nodes.begin(), nodes.end());
    return nodes;
}

bool Input::hears(const Node& node) const
{
    return !director_.inTransition() && &node.root() == director_.runningScene();
}

void Input::begin(const Touch& touch)
{
    std::vector<Claim>& claims = claims_[touch.finger];
    claims.clear();
    for (const Node* node : listeningNodes()) {
        for (const auto& listener : std::vector(node->touchListeners_)) {
            if (!hears(*node) || !listener->enabled || !listener->began(touch))
                continue;
            claims.push_back({listener, node});
            if (listener->swallows)
                return;
        }
    }
}

void Input::follow(const Event& event)
{
    const auto claims = claims_.find(event.touch.finger);
    if (claims == claims_.end())
        return;
    for (const Claim& claim : claims->second) {
        const std::shared_ptr<TouchListener> listener = claim.listener.lock();
        if (!listener || !listener->enabled || !hears(*claim.node))
            continue;
        const auto& handler = event.phase == TouchPhase::moved   ? listener->moved
                              : event.phase == TouchPhase::ended ? listener->ended
                                                                 : listener->cancelled;
        if (handler)
            handler(event.touch);
    }
    if (event.phase != TouchPhase::moved)
        claims_.erase(claims);
}

void Input::deliver(Key key)
{
    for (const Node* node : listeningNodes()) {
        for (const auto& listener : std::vector(node->keyListeners_)) {
            if (hears(*node) && listener->enabled)
                listener->released(key);
        }
    }
}

} // namespace engine
