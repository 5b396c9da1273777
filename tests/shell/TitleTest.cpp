/*
 * Checks that the splash screen moves on once a setting is stored, and that the title screen's
 * buttons, doctor and sharing behave at given moments. The Title fixture opens a new title screen
 * for each test, and the tests then wait, tap and read the recorded sounds, logs, volumes and host
 * calls. Much of the timing counts from that opening, so changing one wait shifts the checks after
 * it.
 */
#include "Classes/shell/Main_screen_surgry.h"
#include "Classes/shell/SplashScreen.h"
#include "tests/shell/Timeline.h"

namespace kelvara {
namespace {

constexpr Point logo{395, 896};
constexpr Point playButton{370, 120};
constexpr Point musicSwitch{700, 575};
constexpr Point voiceSwitch{700, 450};
constexpr Point doctor{370, 560};

TEST(Splash, CheckOBBWaitsForTheHostsMarkAndClearsIt)
{
    Player player;
    auto& splash = player.open<SplashScreen>();
    // The screen's own timers give way to one that calls CheckOBB every 0.1 s, so the scene change
    // can be put down to that method.
    splash.cancelTimers();
    splash.every(0.1, &SplashScreen::CheckOBB);
    EXPECT_FALSE(player.waitForScene("Main_screen_surgry", 2));

    storeSetting("isObbLoaded", true);
    EXPECT_TRUE(player.waitForScene("Main_screen_surgry", 0.7));
    EXPECT_FALSE(settings().get<bool>("isObbLoaded"));
}

class Title : public testing::Test {
protected:
    Player player;
    // Must stay below player, since members are initialised in the order of their declaration and
    // this one uses it.
    Main_screen_surgry& title = player.open<Main_screen_surgry>();
};

TEST_F(Title, TheSwitchesAnswerOnceSettledAndAreRememberedOnTheNextVisit)
{
    player.wait(2.2);
    player.tap(musicSwitch);
    player.tap(voiceSwitch);
    EXPECT_THAT(player.all("volume"), IsEmpty());

    player.wait(0.3);
    player.tap(musicSwitch);
    player.tap(voiceSwitch);
    // A second title screen has to show both switches off from what the first one stored. It adds
    // no volume event of its own, as the exact list below shows.
    player.open<Main_screen_surgry>();
    player.wait(2.5);
    EXPECT_TRUE(player.sees("Simulator_soundof.png") && player.sees("Simulator_vocaloff.png"));

    player.tap(voiceSwitch);
    player.tap(musicSwitch);
    EXPECT_TRUE(player.sees("Simulator_soundon.png") && player.sees("Simulator_vocalon.png"));
    // The voice switch acts on the effects volume. It is turned back on before the music, hence
    // effects 1 ahead of music 1.
    EXPECT_THAT(player.all("volume"), ElementsAre("music 0", "effects 0", "effects 1", "music 1"));
    expectNothingAmiss(player);
}

TEST_F(Title, PlayAnswersOnceFromFiveSecondsOnAndSwitchesTheBackKeyOff)
{
    player.back();
    player.wait(4.8);
    player.back();
    player.tap(playButton);
    // Two presses of the back key have led to one host call. The count must still be 1 at the end,
    // which shows that the press after Play did nothing.
    EXPECT_EQ(player.count("host", "getInstance"), 1);
    EXPECT_FALSE(player.heard("play button.mp3"));

    player.wait(0.2);
    player.tap(playButton);
    player.tap(playButton);
    player.back();
    EXPECT_TRUE(player.sees("title_star.png"));
    EXPECT_TRUE(player.waitForScene("LoadingScene", 1.3));
    EXPECT_EQ(player.count("sound", "play button.mp3"), 1);
    EXPECT_EQ(player.count("host", "getInstance"), 1);
}

TEST_F(Title, TheLogoSaysItsNameAtMostOnceInFourSeconds)
{
    // The tap at 9.2 s comes too soon after the one at 8.4 s, which bounced the logo in silence.
    for (const Seconds time : {4.5, 5.1, 8.4, 9.2, 10.0}) {
        // The times are absolute, so the wait is whatever remains after the earlier taps.
        player.wait(time - player.now());
        player.tap(logo);
    }
    // The first time needs no tap. The tap at 4.5 s comes 3.5 s after it and stays silent, the one
    // at 5.1 s comes 4.1 s after it and speaks, and 8.4 s is again too soon, 3.3 s later.
    EXPECT_THAT(timesOf(player, "Kelvara.mp3", "sound"), areTimes({1.0, 5.1, 10.0}));
}

TEST_F(Title, ATickleInterruptsTheDoctorsBreathingUntilSheHasGiggled)
{
    player.wait(3);
    player.tap(doctor);
    EXPECT_EQ(characterIn(title).playing(0), "");
    EXPECT_EQ(characterIn(title).playing(1), "Tap");
    EXPECT_TRUE(player.heard("mainChartap.mp3"));

    player.wait(7);
    // The tickle at 3 s moves the rhythm: breathing returns at 5.667 s and again 4 s later.
    // Counted on from 2.0 s, the second entry would have come at 6.0 s.
    EXPECT_THAT(timesOf(player, "====== Breath Expression ====== ", "log"), areTimes({2.0, 5.667, 9.667}));
    EXPECT_EQ(characterIn(title).playing(0), "Idle");
    EXPECT_EQ(characterIn(title).playing(1), "Idle_EB");
}

TEST_F(Title, SharingReportsSuccessOnlyForASavedPictureAndRestoresTheScreen)
{
    const std::filesystem::path picture = platform().data / "Image_Save.png";
    // A directory with something in it, under the picture's own name, keeps the file from being
    // written there and so forces the failure.
    std::filesystem::create_directories(picture / "in the way");
    player.wait(5.5);
    title.Share();
    EXPECT_EQ(player.count("log", "Image Captured Successfully"), 0);
    EXPECT_THAT(player.all("log"), Contains(testing::StartsWith("Could not save")));

    std::filesystem::remove_all(picture);
    title.Share();
    EXPECT_FALSE(std::filesystem::exists(picture)) << "the button is still busy";
    player.wait(2);
    title.Share();
    EXPECT_TRUE(std::filesystem::is_regular_file(picture));
    EXPECT_EQ(player.count("log", "Image Captured Successfully"), 1);
    // The showMore between the two hides belongs to the share that failed, so the screen is
    // restored after a failure too.
    EXPECT_TRUE(inOrder(player.all("host"), {"hideMore", "showMore", "hideMore"}));
    EXPECT_THAT(title.scale(), IsNear(1, 0.8));
    EXPECT_TRUE(player.sees("SS_play.png"));
}

} // namespace
} // namespace kelvara
