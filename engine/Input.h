#pragma once

#include "engine/Listeners.h"

#include <map>
#include <memory>
#include <vector>

namespace engine {

class Director;
class Node;

/// Queues what the player does and hands it to the running scene's listeners at the start of a frame.
class Input {
public:
    explicit Input(Director& director) : director_(director) {}

    /// A finger's moves between two frames count as one, as on a phone.
    void touch(TouchPhase phase, Touch touch);
    void releaseKey(Key key);
    void dispatch();

private:
    struct Event {
        TouchPhase phase;
        Touch touch;
    };

    struct Claim {
        std::weak_ptr<TouchListener> listener;
        const Node* node; // alive as long as its listener
    };

    std::vector<Node*> listeningNodes() const;
    bool hears(const Node& node) const;
    void begin(const Touch& touch);
    void follow(const Event& event);
    void deliver(Key key);

    Director& director_;
    std::vector<Event> touches_;
    std::vector<Key> keys_;
    std::map<int, std::vector<Claim>> claims_; // by finger
};

} // namespace engine
