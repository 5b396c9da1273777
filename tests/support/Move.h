#pragma once

#include "tests/support/Player.h"

namespace kelvara {

/// From a tool on the shelf to where the finger is when the tool's tip is on its target.
struct Move {
    Point from;
    Point to;
};

inline void play(Player& player, Move move)
{
    player.drag(move.from, move.to);
}

/// Goes there in one frame and lets go, so that the tool meets nothing on its way.
inline void jump(Player& player, Move move)
{
    player.press(move.from);
    player.move(onScreen(move.to));
    player.lift();
}

} // namespace kelvara
