#pragma once

#include "engine/Geometry.h"
#include "engine/PropertyList.h"
#include "engine/Settings.h"

namespace engine {
class Node;
class ParticleSystem;
} // namespace engine

// All that the scenes share. None of it is saved, and nothing resets it between surgeries.

namespace kelvara {

using namespace engine;

class HintAnimation;

/// The values of `Which_Character_Is_Select`.
enum Patient : int { stomachPatient = 1, heartPatient = 3, earOrLiverPatient = 4 };
/// The values of `level_liver_comp`, by which the liver's journey reports to its examination.
enum LiverSearch : int { searchComplete = 1, searchBegun = 2, searchDealtWith = 5 };

/// What the launch makes `I5_Width` on every device; the scenes' tables are laid out with it.
inline constexpr int layoutUnit = 44;
inline constexpr int englishLanguageId = 13;

// Layout, settled at launch.
inline bool isIphone5 = false; // the tall layout
inline bool isIphone6 = false; // one of eight exact frame sizes
inline bool isIphone = false;
inline int I5_Width = 0;
inline int I5_Height = 0;
inline int checkwinsize = 0;
inline float BtnScaleY = 1;
inline float GlobalSizeX = 0;
inline float GlobalSizeY = 0;
inline Size My_ScreenSize;

// The running surgery.
inline int Which_Character_Is_Select = 0;
inline int level_common = 0;             // 1 heart, 2 stomach
inline int level_liver_comp = 0;         // a `LiverSearch`
inline bool check_scale_stomach = false; // the stomach journey has found the object
inline int coin_set = 1;                 // 2 once it has
inline int rndmObject = 0;               // what the patient has swallowed: 1 a coin, 2 a key

// Sound switches, 0 or 1: the title screen's two, and the menu panel's.
inline int music = 1;
inline int effects = 1;
inline int isSoundOn = 1;

// Room for the host's banner.
inline float ScalePixels = 100;
inline bool IsScaleWithAnimation = false;

// Language.
inline int LanguageID = englishLanguageId;
inline std::optional<PropertyList> towerPositions; // the language table
inline bool isLanguageByDevice = false;

// Screens and popups.
inline bool multi_click = true;
inline bool isMainScreen = false;
inline bool isLevelScreen = false;
inline bool isMultiLanguagePopupOpen = false;
inline bool isShopPopupOpen = false;

// Nodes of the ear surgery, valid only while their scene lives.
inline HintAnimation* hint_phase_3 = nullptr;
inline ParticleSystem* spray_particle = nullptr;
inline ParticleSystem* event_particle = nullptr;

// Reserved: nothing in the game reads or writes these.
inline bool isKivPromotionExist = false;
inline float AccelerometerX = 0;
inline float AccelerometerY = 0;
inline float AccelerometerZ = 0;
inline int injury_prog_count = 0;
inline ParticleSystem* phase_particle = nullptr;
inline Node* ear_view = nullptr;

/// Writes a setting and flushes it at once.
void storeSetting(std::string_view key, Settings::Value value);

} // namespace kelvara
