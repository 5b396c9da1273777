#pragma once

#include "tests/support/Player.h"

// Where a finger picks each tool of the liver surgery, and where it must go for the tool to reach its target.

namespace kelvara::liver {

struct Gesture {
    Point pick;
    Point drop;
};

inline constexpr Gesture gel{{90, 112}, {330, 370}};
inline constexpr Gesture sonography{{280, 112}, {505, 320}};
inline constexpr Gesture tissue{{475, 117}, {330, 410}};
inline constexpr Gesture oxygen{{670, 120}, {374, 600}};
inline constexpr Gesture lamp{{650, 950}, {530, 640}};

inline constexpr Point laserPanel{265, 110};
inline constexpr Point tubePanel{505, 112};

inline constexpr const char* germ = "phase4_Damage_01.png";
inline constexpr const char* graze = "phase4_Damage_02.png";

constexpr Point inLayer(Point screen)
{
    return {screen.x, (screen.y - 102.4) / 0.8};
}

// The operation takes the finger's place on the screen for a place in its layer, and the beam's once more.

constexpr Gesture laserOn(Point spot)
{
    return {laserPanel, inLayer(inLayer(spot) - Point{105, 115})};
}

constexpr Gesture creamOn(Point spot)
{
    return {tubePanel, inLayer(spot + Point{110, 80})};
}

inline void play(Player& player, Gesture gesture)
{
    player.drag(gesture.pick, gesture.drop);
}

} // namespace kelvara::liver
