#pragma once

#include "tests/support/Player.h"

#include <array>

namespace kelvara::ear {

/// Where a finger takes a tool, and where it must then go.
struct Gesture {
    const char* panel;
    Point grip;
    std::vector<Point> stops;
};

inline const Gesture shaver{"01_Shaver.png", {100, 112}, {{275, 630}}};
inline const Gesture torch{"02_Tourch.png", {300, 107}, {{185, 700}}};
inline const Gesture dropper{"03_Dropper.png", {490, 112}, {{245, 725}}};
inline const Gesture endoscope{"04_Endoscopy.png", {670, 112}, {{245, 670}}};

inline const Gesture suction{"EarView_Watertool_.png", {90, 117}, {{306, 401}}};
inline const Gesture laser{"EarView_02_Lasser.png", {255, 112}, {{234, 655}, {226, 444}}};
inline const Gesture cream{"StomachOperation_keyView_Tube_Panel.png", {400, 112}, {{428, 468}, {355, 695}, {374, 879}}};
inline const Gesture tweezers{"StomachOperation_keyView_moveTweezer_01.png", {580, 127}, {}}; // the germs move
inline const Gesture spray{"EarView_spray_Penel.png", {720, 117}, {{321, 328}, {376, 541}, {538, 623}}};

inline constexpr std::array germs{"EarView_kida.png", "EarView_kida_1.png"};
inline constexpr Point overTray{400, 290};

/// Until the tool lights up, for as long as the longest pause between two steps.
bool waitForTurn(Player& player, const Gesture& tool);
/// Waits for the tool's turn and does its whole work; does nothing if the turn does not come.
void use(Player& player, const Gesture& tool);
/// With the tweezers in hand, goes after the germ. False if it is not on the ear.
bool chase(Player& player, const char* germ);

} // namespace kelvara::ear
