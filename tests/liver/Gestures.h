#pragma once

#include "tests/support/Move.h"

// Where a finger picks each tool of the liver surgery, and where it must go for the tool to reach its target.

namespace kelvara::liver {

inline constexpr Move gel{{90, 112}, {330, 370}};
inline constexpr Move sonography{{280, 112}, {505, 320}};
inline constexpr Move tissue{{475, 117}, {330, 410}};
inline constexpr Move oxygen{{670, 120}, {374, 600}};
inline constexpr Move lamp{{650, 950}, {530, 640}};

inline constexpr Point laserPanel{265, 110};
inline constexpr Point tubePanel{505, 112};

inline constexpr const char* germ = "phase4_Damage_01.png";
inline constexpr const char* graze = "phase4_Damage_02.png";

// The operation takes the finger's place on the screen for a place in its layer, and the beam's once more.

constexpr Move laserOn(Point spot)
{
    return {laserPanel, inLayer(inLayer(spot) - Point{105, 115})};
}

constexpr Move creamOn(Point spot)
{
    return {tubePanel, inLayer(spot + Point{110, 80})};
}

} // namespace kelvara::liver
