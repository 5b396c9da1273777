#pragma once

#include "Classes/kit/ToolSteps.h"

#include <array>
#include <limits>

namespace kelvara {

/// The five tools of the ear treatment are armed, picked, dragged and put away alike; this is all that differs, but for
/// what each does to the ear.
struct EarTool {
    // On the shelf.
    const char* panel;
    Point home;
    Degrees rotation = 0;
    double scale = 1;
    const char* line = nullptr; // said when it is armed

    // In the hand.
    const char* inHand;
    const char* instruction;
    const char* hum = nullptr;                                // loops while the tool is in the hand
    bool leapsToFinger = false;                               // at the pick, not at the first move
    Point handOffset;                                         // from the finger
    double highest = std::numeric_limits<double>::infinity(); // of the picture in the hand
    Point probeOffset;
    double probeScale = 0.2;

    // When its work is done.
    Seconds lingers = 0; // at the ear, before it is back on the shelf
    Point parking{11000000, 100};
    Point burstPlace{281, 598};
    Seconds burstDelay;
    Seconds pause; // from its last hit until the next tool is armed
};

/// The laser's picture is mostly lead; any higher, and the lead's end would show.
inline constexpr double laserCeiling = 580 - 4.6 * layoutUnit;

inline constexpr const char* closedTweezers = "StomachOperation_keyView_moveTweezer_01.png";
inline constexpr const char* closedUpperArm = "StomachOperation_keyView_moveTweezer_01upr.png";
inline constexpr const char* openTweezers = "StomachOperation_keyView_OpenTweezer_Panel_Open_02.png";
inline constexpr const char* openUpperArm = "StomachOperation_keyView_OpenTweezer_Panel_Open_02upr.png";

/// In the order of their use.
inline constexpr std::array earTools{
    EarTool{.panel = "EarView_Watertool_.png",
            .home = {90, shelfY(245)},
            .inHand = "EarView_useWatertool.png",
            .instruction = "Ear_001.png",
            .handOffset = {30, 75},
            .probeOffset = {150, 100},
            .burstPlace = {500, 387},
            .burstDelay = 0.3,
            .pause = 2.5},
    EarTool{.panel = "EarView_02_Lasser.png",
            .home = {255, shelfY(135)},
            .line = "i need to put some laser light .mp3",
            .inHand = "phase4_laser.png",
            .instruction = "Ear_003.png",
            .hum = "laser (2).mp3",
            .leapsToFinger = true,
            .handOffset = {35, -280},
            .highest = laserCeiling,
            .probeOffset = {140, 145},
            .lingers = 1.0,
            .parking = {100000, 1},
            .burstDelay = 2.0,
            .pause = 2.0},
    EarTool{.panel = "StomachOperation_keyView_Tube_Panel.png",
            .home = {400, shelfY(240)},
            .line = "apply some empty septic cream .mp3",
            .inHand = "StomachOperation_keyView_moveTube_01.png",
            .instruction = "Ear_004.png",
            .handOffset = {0, 0},
            .probeOffset = {-110, -80},
            .burstDelay = 4.0,
            .pause = 4.0},
    EarTool{.panel = closedTweezers,
            .home = {580, shelfY(255)},
            .rotation = 40,
            .scale = 0.8,
            .line = "aw some germs here.mp3",
            .inHand = openTweezers,
            .instruction = "Ear_005.png",
            .handOffset = {-135, 0},
            .probeOffset = {-250, -20},
            .burstDelay = 2.5,
            .pause = 2.5},
    EarTool{.panel = "EarView_spray_Penel.png",
            .home = {720, shelfY(245)},
            .line = "let me spray some empty septic solution .mp3",
            .inHand = "EarView_Sprey_02.png",
            .instruction = "Ear_002.png",
            .handOffset = {0, 80},
            .probeOffset = {-70, 165},
            .probeScale = 0.3,
            .lingers = 1.0,
            .parking = {10000, 1},
            .burstDelay = 1.0,
            .pause = 2.0},
};

} // namespace kelvara
