#pragma once

#include "tests/support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace engine {

inline void PrintTo(Point point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

} // namespace engine

namespace kelvara {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

MATCHER_P2(IsNear, x, y, "")
{
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

/// The middle of a picture, in the space of a layer in the tall layout; of several, the one in front.
inline Point placeOf(const Player& player, std::string_view picture)
{
    const std::vector<Sighting> seen = player.sightings(picture);
    return seen.at(seen.size() - 1).box.centre();
}

/// The texts came in this order, whatever else came between them.
inline testing::AssertionResult inOrder(const std::vector<std::string>& all, const std::vector<std::string>& expected)
{
    auto next = all.begin();
    for (const std::string& text : expected) {
        next = std::find(next, all.end(), text);
        if (next == all.end())
            return testing::AssertionFailure()
                   << '"' << text << "\" is not in its place in " << testing::PrintToString(all);
        ++next;
    }
    return testing::AssertionSuccess();
}

/// The whole of a file, or nothing when it cannot be read.
inline std::string contentOf(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// No asset was missing, no effect loops on, and no scene lies covered.
inline void expectNothingAmiss(const Player& player)
{
    EXPECT_THAT(player.all("missing"), IsEmpty());
    EXPECT_THAT(player.recorder.loops(), IsEmpty());
    EXPECT_EQ(director().depth(), 1U);
}

/// Dead on, and 20 units to each side.
inline constexpr std::array misses{Point{0, 0}, Point{20, 0}, Point{-20, 0}, Point{0, 20}, Point{0, -20}};

} // namespace kelvara
