/*
 * Checks what happens around the game itself: launch with various frames, settings and languages,
 * the background, the banner's scaling and the calls to the host. Building a player launches the
 * game, so files and hosts must be ready before it. Many results are read from globals such as
 * LanguageID and ScalePixels, so the order of calls and checks matters.
 */
#include "Classes/shell/GameApplication.h"
#include "Classes/shell/SceneLayer.h"
#include "Classes/shell/demoClass.h"
#include "tests/support/Checks.h"

#include <fstream>

namespace kelvara {
namespace {

TEST(Launching, KnowsTheTallFramesInBothOrientations)
{
    const struct {
        Size frame;
        bool large;
        Size screenSize;
    } cases[]{
        {{1080, 1920}, false, {768, 1024}}, {{320, 568}, false, {320, 480}},  {{640, 1136}, true, {320, 480}},
        {{1334, 750}, true, {480, 320}},    {{900, 900}, false, {1024, 768}},
    };
    // The screen size follows the orientation: 1334 by 750 gives 480 by 320, and a square frame
    // counts as landscape. The design size stays 768 by 1024 in each case.
    for (const auto& [frame, large, screenSize] : cases) {
        const Player player({.frame = frame});
        EXPECT_EQ(isIphone6, large) << frame.width;
        EXPECT_EQ(My_ScreenSize, screenSize) << frame.width;
        EXPECT_TRUE(isIphone5);
        EXPECT_EQ(director().windowSize(), (Size{768, 1024}));
    }
}

TEST(Launching, ResetsTheStoredKeysAndTakesAStoredLanguage)
{
    const TemporaryFolder data;
    std::ofstream(data.path() / "settings.json")
        << R"({"SpineResetData": 2147483647, "1001": "x", "SpineDataFlag_x": true, "Scale_Ratio": 0.5,
               "IsLocalAppLanguage": true, "MyMultiLanguageID": 4})";
    const Player player({.data = data.path()});

    headless::Recorder log;
    // A second Settings reads the file again, so these checks see what launch wrote to disk rather
    // than what is in memory.
    const Settings stored(data.path() / "settings.json", log);
    EXPECT_FALSE(stored.get<bool>("SpineDataFlag_x"));
    EXPECT_EQ(stored.get<int>("SpineResetData"), 1000);
    EXPECT_EQ(stored.get<double>("Scale_Ratio"), 1);
    EXPECT_EQ(LanguageID, 4);
}

TEST(Launching, TextIsAlwaysEnglishAndFallsBackOnItsKey)
{
    const TemporaryFolder resources;
    std::string entries;
    // Each entry holds its own index, so the text returned tells which language was looked up.
    for (int language = 0; language < 55; ++language)
        entries += "<string>" + std::to_string(language) + "</string>";
    std::ofstream(resources.path() / "MultiLanguage.plist")
        << "<plist><dict><key>whole</key><array>" << entries
        << "</array><key>short</key><array><string>0</string></array></dict></plist>";

    for (const auto& [code, id] : {std::pair("zh", 54), std::pair("xx", 13)}) {
        const Player player({.resources = resources.path(), .language = code});
        EXPECT_EQ(LanguageID, 13);
        EXPECT_EQ(KivMultiLanguageString("whole"), "13");
        // The id follows the device code only after the first lookup, 54 for zh, while the text
        // stays that of 13.
        EXPECT_EQ(LanguageID, id);
        // This array has one entry, so index 13 lies past its end and the key itself is returned.
        EXPECT_EQ(KivMultiLanguageString("short"), "short");
        EXPECT_EQ(KivMultiLanguageString("unknown"), "unknown");
        // Once towerPositions is emptied even a known key comes back as itself, so this must stay
        // the last check of the round.
        towerPositions.reset();
        EXPECT_EQ(KivMultiLanguageString("whole"), "whole");
    }
}

TEST(Background, FreezesTheGameAndRestoresOnlyWhatIsSwitchedOn)
{
    Player player;
    // With music switched off, coming back restores the effects alone, hence no music 1 in the
    // list.
    music = 0;
    player.background();
    player.wait(3);
    EXPECT_EQ(player.scene(), "SplashScreen");
    player.foreground();
    EXPECT_THAT(player.all("volume"), ElementsAre("effects 0", "music 0", "effects 1"));
    EXPECT_TRUE(player.waitForScene("Main_screen_surgry", 0.5));
}

TEST(Banner, ShrinksTheSceneTowardsItsTopAndIgnoresWhatIsNoPercentage)
{
    Player player;
    player.wait(1);
    const Scene& scene = *director().runningScene();
    for (const char* text : {"abc", "", "-1", "101", "99999999999999999999999"})
        player.banner(text);
    player.wait(1);
    EXPECT_EQ(scene.scale().y, 1);
    EXPECT_EQ(ScalePixels, 100);
    EXPECT_FALSE(IsScaleWithAnimation);
    EXPECT_THAT(player.all("log"), Contains(testing::StartsWith("Ignored a banner")).Times(5));

    player.banner(" +89px");
    player.wait(0.5);
    // Scaling to 0.9 keeps the top at 1024 and lifts the bottom by a tenth of that, 102.4.
    EXPECT_THAT(scene.toWorld({0, 0}), IsNear(0, 102.4));
    EXPECT_THAT(scene.toWorld({0, 1024}), IsNear(0, 1024));
    EXPECT_EQ(settings().get<double>("Scale_Ratio"), 0.9);
    player.banner("89");
    EXPECT_EQ(scene.scale().y, 0.9) << "the same room again moves nothing";
}

/// Writes down each call in full, and knows either every method or none.
struct NotingHost : Host {
    std::optional<HostValue> call(const HostMethod& method, std::span<const HostValue>) override
    {
        const std::string_view path = method.classPath;
        // A path without a slash is kept whole, as rfind then gives npos and npos + 1 is 0.
        calls.push_back(std::string(path.substr(path.rfind('/') + 1)) + '.' + method.name + method.descriptor);
        // An empty result stands for a method the host does not have; otherwise 1.5 is given, even
        // to methods that return nothing.
        return knowsMethods ? std::optional<HostValue>(1.5F) : std::nullopt;
    }

    bool knowsMethods = true;
    std::vector<std::string> calls;
};

TEST(Bridge, ReachesTheRightClassesAndGetsOverAHostThatKnowsNothing)
{
    // Declared before the player so that it outlives it.
    NotingHost host;
    const Player player({.host = &host});
    host.calls.clear();
    demoClass::setMultiTouchOn(false);
    demoClass::Show_Banner();
    demoClass::rateThisApp();
    demoClass::ShowFullScreenAd();
    GameApplication::showInterstitialAd();
    GoogleAnalytics::setCustomDimension(1, "a");
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 1.5F);
    EXPECT_THAT(host.calls,
                ElementsAre("SurfaceView.multitouchoff()V", "MainActivity.adshow()V", "Bridge.rateThisApp()V",
                            "AdActivity.showInterstitialAd()V", "MainActivity.showInterstitialAd()V",
                            "Analytics.setCustomDimension(ILjava/lang/String;)V",
                            "MediaManager.getTotalDuration(Ljava/lang/String;)F"));

    host.knowsMethods = false;
    GoogleAnalytics::sendScreen("a");
    EXPECT_TRUE(
        inOrder(player.all("log"), {"abc=======1.500000", "called", "Failed to find static method of sendScreen"}));
    EXPECT_EQ(demoClass::GetSoundDuration("a.mp3"), 0);
    EXPECT_FALSE(demoClass::isAdVisible() || demoClass::CheckInternetConnection() || demoClass::isGameAvailable("a"));
}

} // namespace
} // namespace kelvara
