#pragma once

#include "tests/support/Player.h"

#include <array>

// How each scene is played by touches alone.
//
// A route knows nothing of the game's insides and asserts nothing. From a fresh scene one pass finishes it; from any
// other state the gestures of finished steps do no harm, so a few passes do. Once its scene is gone a route makes no
// more touches. The routes of each folder of the game are in that folder's Routes.cpp.

namespace kelvara {

enum class Surgery { stomach, heart, ear, liver };
inline constexpr std::array surgeries{Surgery::stomach, Surgery::heart, Surgery::ear, Surgery::liver};

void waitOutTransition(Player& player);

/// From the splash, the title or the loading screen until the surgery choice takes taps.
void playToChoice(Player& player);
/// Until the surgery's examination runs.
void chooseSurgery(Player& player, Surgery surgery);

// Each examination, until its journey or the next scene runs. One that was left for a journey is played again.
void playHeartExamination(Player& player);
void playStomachExamination(Player& player);
void playLiverExamination(Player& player);
void playEarExamination(Player& player);

// Until the examination runs again.
void playStomachJourney(Player& player);
void playLiverJourney(Player& player);

/// Until the operation stage has zoomed in.
void playCutting(Player& player);

// Until the bandage stage has zoomed in.
void playOpenHeart(Player& player);
void playStomachOpening(Player& player);
void playLiverOperation(Player& player);

// Until the completion screen runs.
void playBandage(Player& player);
void playEarTreatment(Player& player);

/// Until the loading screen runs.
void playCompletion(Player& player);

/// One pass of the routes of whichever scene runs; at the choice it picks this surgery.
void playScene(Player& player, Surgery surgery);
/// From wherever the game is, through a completion screen and back to the choice. Returns false when it is stuck.
bool finishSurgery(Player& player, Surgery surgery);

} // namespace kelvara
