/*
 * Brings the game from its saved settings to the first scene, and silences it in the background.
 * `appInit` makes the application, whose constructor draws the swallowed object; `onLaunch` then
 * settles language, character flags, frame size and layout, largely in shared globals, before it
 * creates the splash scene. Later text lookups go through `KivMultiLanguageString`, which needs
 * the table that `onLaunch` loads and returns the key itself until then.
 */
#include "Classes/shell/GameApplication.h"

#include "Classes/shell/BuildSettings.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/GoogleAnalytics.h"
#include "Classes/shell/SplashScreen.h"
#include "Classes/shell/demoClass.h"

#include <algorithm>
#include <array>

namespace kelvara {
namespace {

// clang-format off
constexpr std::array<std::string_view, 55> Language_Code_Table{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
// clang-format on

constexpr Size smallTallFrame{320, 568};
// Listed upright only: `measureFrame` turns a wide frame before it compares.
constexpr std::array largeTallFrames{Size{1242, 2208}, Size{750, 1334}, Size{960, 1704}, Size{640, 1136}};

// Empty unless the local-language flag is set, so each caller picks its own fallback: English at
// launch, the device's language in `KivMultiLanguageString`.
std::optional<int> storedLanguageId()
{
    if (!settings().get<bool>("IsLocalAppLanguage"))
        return std::nullopt;
    return settings().get<int>("MyMultiLanguageID");
}

// The numbered settings hold the endings of flag names: if the stored last number is 1002, entries
// 1000, 1001 and 1002 each name one flag to clear. A last number below 1000 clears none.
void resetCharacterSettings()
{
    constexpr int first = 1000;
    constexpr int limit = 2000; // a garbled count must not hold up the launch
    for (int i = first; i < limit && i <= settings().get<int>("SpineResetData"); ++i)
        storeSetting("SpineDataFlag_" + settings().get<std::string>(std::to_string(i)), false);
    storeSetting("SpineIndex", 1);
    storeSetting("IsAppOpenFirsTime_Spine", false);
    storeSetting("SpineResetData", first);
}

void measureFrame()
{
    const Size frame = director().windowSize();
    GlobalSizeX = static_cast<float>(frame.width);
    GlobalSizeY = static_cast<float>(frame.height);

    // Swaps width and height unless the frame is upright: a frame of 1334 by 750 is compared as
    // 750 by 1334, and its screen size of 320 by 480 becomes 480 by 320.
    const auto turned = [&](Size size) { return frame.width < frame.height ? size : Size{size.height, size.width}; };
    const bool large = std::ranges::count(largeTallFrames, turned(frame)) > 0;
    isIphone6 = isIphone6 || large;
    My_ScreenSize = turned(large || turned(frame) == smallTallFrame ? Size{320, 480} : Size{768, 1024});
}

void settleLayout()
{
    isIphone5 = true;
    I5_Width = layoutUnit;
    BtnScaleY = 0.8F;
    director().setFrameInterval(1.0 / 60);
    director().setDesignSize({768, 1024});
}

} // namespace

GameApplication::GameApplication()
{
    // The low bit is 0 or 1, so the sum is 1 or 2.
    rndmObject = static_cast<int>(dice().next() & 1) + 1;
}

void GameApplication::chooseViewAttributes()
{
    platform().screen.setAttributes({.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool GameApplication::onLaunch()
{
    if (!platform().screen.isOpen())
        platform().screen.open("Harrowgate");

    LanguageID = storedLanguageId().value_or(englishLanguageId);
    demoClass::My_LanguageCodeIs(englishLanguageId);
    resetCharacterSettings();
    towerPositions = PropertyList::load("MultiLanguage.plist");

    measureFrame();
    storeSetting("AdScaleRatio", 1.0);
    storeSetting("Scale_Ratio", 1.0);
    storeSetting("Ad_Gravity_Bottom", true);
    GoogleAnalytics::setTrackerWithTrackingId(trackingId);
    settleLayout();

    director().replace(SplashScreen::createScene());
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadKIVPromotion();
    return true;
}

void GameApplication::onBackground()
{
    director().pause();
    audio().pauseEffects();
    audio().setEffectsVolume(0);
    audio().setMusicVolume(0);
}

void GameApplication::onForeground()
{
    director().resume();
    audio().resumeEffects();
    // Volume returns only where the switch is on, so a sound the player turned off stays off.
    if (music == 1)
        audio().setMusicVolume(1);
    if (effects == 1)
        audio().setEffectsVolume(1);
}

int GameApplication::getCurrentLanguageID()
{
    const auto* const found = std::ranges::find(Language_Code_Table, platform().language);
    // The id is the distance from the table's start, 19 for "fr", so inserting a code would shift
    // the ids after it.
    return found == Language_Code_Table.end() ? englishLanguageId
                                              : static_cast<int>(found - Language_Code_Table.begin());
}

void GameApplication::showInterstitialAd()
{
    Host_Call({Host_Activity, "showInterstitialAd", "()V"});
}

std::unique_ptr<Application> appInit()
{
    platform().log.write("main", "app init");
    return std::make_unique<GameApplication>();
}

std::string KivMultiLanguageString(const std::string& key)
{
    LanguageID = storedLanguageId().value_or(GameApplication::getCurrentLanguageID());
    const std::vector<std::string> texts = towerPositions ? towerPositions->texts(key) : std::vector<std::string>{};
    // English is entry 13, so a key needs at least 14 texts; with fewer, the key itself is
    // returned.
    return texts.size() > englishLanguageId ? texts[englishLanguageId] : key;
}

} // namespace kelvara
