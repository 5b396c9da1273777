/*
 * Runs the loading screen on a headless Player to check how its bar fills, when it hands over to
 * the next scene and where its letters come to rest, and adds a check of the round fade on its
 * own.
 */
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/TransitionRoundFade.h"
#include "tests/shell/Timeline.h"

namespace kelvara {
namespace {

TEST(Loading, FillsItsBarIgnoresInputAndLeavesThroughTheIris)
{
    Player player;
    player.open<LoadingScene>();
    const auto barWidth = [&] { return player.sightings("Loading_Progress.png").at(0).box.width; };
    player.wait(1.2);
    const double half = barWidth();
    const std::size_t events = player.recorder.events().size();
    player.tap({384, 512});
    player.back();
    EXPECT_EQ(player.recorder.events().size(), events);
    // Waits up to 2.2 s on the player's clock, whatever the tap and the back key took. Twice the
    // width of 1.2 s fits a bar growing evenly from 0.2 s: 1 s of growth, then 2 s.
    player.wait(2.2 - player.now());
    EXPECT_NEAR(barWidth(), 2 * half, 0.01);

    player.wait(1.45);
    EXPECT_TRUE(player.sees("TransitionRoundFade.png") && player.sees("Loading_BG.png"));
    EXPECT_FALSE(player.sees("SS_Main_BG.png"));
    // The scenes swap under the iris within this 0.1 s, so the two groups of checks must stay this
    // close together.
    player.wait(0.1);
    EXPECT_TRUE(player.sees("TransitionRoundFade.png") && player.sees("SS_Main_BG.png"));
    EXPECT_FALSE(player.sees("Loading_BG.png"));
    EXPECT_TRUE(player.waitForScene("Level_screen_surgery", 0.5));
    EXPECT_FALSE(player.sees("TransitionRoundFade.png"));
}

TEST(Loading, LettersComeDownWhereTheyStoodHoweverOftenTheyHopOrLeap)
{
    Player player;
    auto& loading = player.open<LoadingScene>();
    loading.cancelTimers();
    const auto height = [&] { return player.sightings("Loading_Text_9.png").at(0).box.y; };
    const double rest = height();
    for (int call = 0; call < 10; ++call) // one more than there are letters
        loading.TextEffect();
    player.wait(10);

    // The letter must first be seen well above its place; otherwise the next wait would pass on a
    // letter that never moved.
    EXPECT_TRUE(player.waitUntil([&] { return height() > rest + 50; }, 3));
    EXPECT_TRUE(player.waitUntil([&] { return std::abs(height() - rest) < 0.001; }, 3));
}

TEST(RoundFade, CannotBeMadeWithoutAScene)
{
    const Player player;
    EXPECT_EQ(TransitionRoundFade::create(1, nullptr), nullptr);
}

} // namespace
} // namespace kelvara
