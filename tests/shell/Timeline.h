#pragma once

#include "engine/Character.h"
#include "tests/support/Checks.h"

namespace kelvara {

/// When each event with this text and of this kind happened.
inline std::vector<Seconds> timesOf(const Player& player, std::string_view text, std::string_view kind)
{
    std::vector<Seconds> times;
    for (const headless::Event& event : player.recorder.events()) {
        if (event.kind == kind && event.text == text)
            times.push_back(event.time);
    }
    return times;
}

/// To within a frame.
inline auto areTimes(const std::vector<Seconds>& times)
{
    return testing::Pointwise(testing::DoubleNear(0.02), times);
}

inline Character& characterIn(Node& screen)
{
    std::vector<Node*> nodes;
    screen.collect(nodes);
    std::erase_if(nodes, [](Node* node) { return !dynamic_cast<Character*>(node); });
    return dynamic_cast<Character&>(*nodes.at(0));
}

} // namespace kelvara
