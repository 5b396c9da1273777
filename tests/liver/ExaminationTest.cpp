/*
 * Plays the examination of the liver patient tool by tool and checks what is seen and heard after
 * each move. Each tool unlocks the next, from gel through sonography, tissue and oxygen to the
 * lamp, and the sonography leads away to a journey that must be played before the tissue can be
 * used. Tests of the later tools therefore start through the skip helpers, which play the stages
 * before theirs. Many outcomes come after a delay, so the waits are part of what is checked.
 */
#include "Classes/kit/ToolSteps.h"
#include "Classes/liver/phase4_liver_surgery.h"
#include "tests/liver/Gestures.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

using namespace liver;

constexpr const char* gelSpread = "phase4_Gel_drooped_Spread.png";
constexpr const char* homeButton = "Simulator_menu.png";
constexpr const char* lampPicture = "Heart_View_Light.png";

class LiverExamination : public testing::Test {
protected:
    LiverExamination() { player.open<phase4_liver_surgery>(); }

    // The examination route stops by itself when the sonography changes the scene, and the journey
    // brings it back with the tissue lit.
    void skipToTissue()
    {
        playLiverExamination(player);
        playLiverJourney(player);
        player.step();
    }

    void skipToLamp()
    {
        skipToTissue();
        play(player, tissue);
        // The oxygen lights up only some time after the last wipe, so it cannot be played at once.
        player.wait(1);
        play(player, oxygen);
    }

    int opacityOf(std::string_view picture) const { return player.sightings(picture).at(0).opacity; }

    Player player;
};

TEST_F(LiverExamination, OnlyTheGelCanBePickedAtFirst)
{
    for (const Move& tool : {sonography, tissue, oxygen, lamp})
        play(player, tool);
    EXPECT_THAT(player.all("sound"), Not(Contains(tapSound)));

    player.press(gel.from);
    EXPECT_TRUE(player.heard(tapSound));
    EXPECT_FALSE(player.heard("time to put some gel .mp3")) << "a line waits for the first move";
    player.slideTo({100, 150});
    EXPECT_TRUE(player.heard("time to put some gel .mp3"));
}

TEST_F(LiverExamination, AToolLetGoHalfwayReturnsToTheShelfAndSaysItsLineOnce)
{
    const struct {
        Move move;
        const char *panel, *inHand, *instruction, *line;
    } tools[] = {
        {gel, "phase4_pnl_Gel.png", "phase4_01_Gel.png", "phae4_S_G_01.png", "time to put some gel .mp3"},
        {sonography, "phase4_pnl_sonographytool.png", "phase4_sonography.png", "phase4_S_G_02.png",
         "aww need to do a sonography .mp3"},
        {tissue, "pase4_pnl_Tishu-paper.png", "phase4_tissueBig.png", "phase4_S_G_03.png", "wipe off the gel .mp3"},
        {oxygen, "New_04_NewOxyzen2.png", "phase4_Oxyzen_Mouth.png", "phase4_S_G_04.png",
         "let me put the oxygen mask .mp3"},
    };
    // The order of the table matters: each round ends by using its tool properly, which unlocks
    // the tool of the next round.
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.panel);
        const Point home = placeOf(player, tool.panel);
        player.press(tool.move.from);
        player.slideTo({700, 200});
        player.hover(0.3);
        EXPECT_TRUE(player.sees(tool.inHand) && player.sees(tool.instruction) && player.sees("Indication.png"));
        EXPECT_FALSE(player.sees(homeButton));

        player.lift();
        player.wait(0.6);
        EXPECT_FALSE(player.sees(tool.inHand) || player.sees(tool.instruction) || player.sees("Indication.png"));
        EXPECT_TRUE(player.sees(homeButton));
        EXPECT_THAT(placeOf(player, tool.panel), IsNear(home.x, home.y));

        play(player, tool.move);
        player.wait(4);
        // The sonography opens the journey scene, and the tissue of the next round is out of reach
        // until that has been played.
        playLiverJourney(player);
        player.step();
        EXPECT_EQ(player.count("sound", tool.line), 1);
    }
}

TEST_F(LiverExamination, ThreeDropsFallBeforeTheSonographyLightsUp)
{
    player.press(gel.from);
    player.slideTo({270, 300});
    EXPECT_THAT(player.all("stop"), Contains("aww i know this patient needs a lever surgery.mp3"));
    // The third drop has sounded by 3.7 seconds while the next tool is still dim; it must light up
    // before 4.1.
    player.wait(3.7);
    EXPECT_EQ(player.count("sound", "gel drop.mp3"), 3);
    EXPECT_EQ(opacityOf("phase4_pnl_sonographytool.png"), dimmed);

    player.wait(0.4);
    EXPECT_EQ(opacityOf("phase4_pnl_sonographytool.png"), 250);
    EXPECT_EQ(opacityOf("phase4_pnl_Gel.png"), dimmed);
    EXPECT_THAT(placeOf(player, gelSpread), IsNear(331, 440));
}

TEST_F(LiverExamination, TheSonographyStaysOnTheBellyEvenIfItWasLetGoAMomentBefore)
{
    play(player, gel);
    player.wait(4);
    // The tap starts the tool on its way back to the shelf, and the jump puts it on the belly
    // while that return is still due.
    player.tap(sonography.from);
    jump(player, sonography);
    player.wait(0.5);

    EXPECT_FALSE(player.sees("phase4_pnl_sonographytool.png")) << "it could be picked for a second journey";
    EXPECT_THAT(placeOf(player, "phase4_sonography.png"), IsNear(790, 370));
}

TEST_F(LiverExamination, FiftyOneWipesAddUpOverSeveralDrags)
{
    skipToTissue();
    const auto wipe = [&](int times) {
        player.wait(0.6);
        player.press(tissue.from);
        for (int i = 0; i < times; ++i)
            player.move(onScreen(tissue.to));
        player.lift();
    };

    // The wipes add up to 29, 30, 50 and 51: opacity is still 255 at 29, drops to 150 at 30 and to
    // 100 at 50, and the gel is gone at 51.
    wipe(29);
    EXPECT_EQ(opacityOf(gelSpread), 255);
    wipe(1);
    EXPECT_EQ(opacityOf(gelSpread), 150);
    wipe(20);
    EXPECT_EQ(opacityOf(gelSpread), 100);
    wipe(1);
    EXPECT_FALSE(player.sees(gelSpread) || player.recorder.isPlaying("tissue.mp3"));
    player.wait(0.6);
    EXPECT_EQ(opacityOf("New_04_NewOxyzen2.png"), 250);
}

TEST_F(LiverExamination, TheMaskStopsAtTheMouthAndTheLampAtTheEdge)
{
    skipToTissue();
    play(player, tissue);
    player.wait(1);
    player.press(oxygen.from);
    player.slideTo({670, 1000});
    EXPECT_THAT(placeOf(player, "phase4_Oxyzen_Mouth.png"), IsNear(670, 200));
    player.slideTo({374, 1000});
    player.lift();
    EXPECT_THAT(placeOf(player, "phase4_Oxyzen_Mouth.png"), IsNear(371, 195));

    player.press(lamp.from);
    player.slideTo({20, 950});
    EXPECT_THAT(placeOf(player, lampPicture), IsNear(400, 1200));
    player.lift();
    player.wait(0.4);
    EXPECT_THAT(placeOf(player, lampPicture), IsNear(900, 1220));
    EXPECT_FALSE(player.sees("Heart_View_Light_02.png"));
}

TEST_F(LiverExamination, TheMaskHissesUntilTheLampLeadsOnAndNoSceneIsLeftBehind)
{
    skipToLamp();
    player.wait(8);
    EXPECT_EQ(player.count("sound", "oxygen mask.mp3"), 2);

    player.recorder.forgetEvents();
    // Two hits 0.3 seconds apart both make the light sound, but the stage may complete only once.
    for (int hit = 0; hit < 2; ++hit) {
        jump(player, lamp);
        player.wait(0.3);
    }
    EXPECT_FALSE(player.recorder.isPlaying("oxygen mask.mp3"));
    EXPECT_EQ(player.count("sound", "light put.mp3"), 2);
    EXPECT_EQ(player.count("sound", toolCompleteSound), 1);

    player.wait(0.2);
    EXPECT_EQ(player.scene(), "Cutting_common");
    expectNothingAmiss(player);
}

TEST_F(LiverExamination, AnIdleChildIsHurriedByThreeLinesInTurn)
{
    // Eight idle seconds are nearly enough for a line, so the silence after the tap shows that a
    // touch starts the count again.
    player.wait(8);
    player.tap(gel.from);
    player.recorder.forgetEvents();
    player.wait(8.3);
    EXPECT_THAT(player.all("sound"), IsEmpty());

    player.wait(25.5);
    // Four lines fit between 8.3 and 33.8 seconds after the tap, and the fourth is the first
    // again.
    EXPECT_THAT(player.all("sound"), ElementsAre("aw i should hurry up.mp3", "aww the patient is in pain .mp3",
                                                 "let me do it faster .mp3", "aw i should hurry up.mp3"));
}

} // namespace
} // namespace kelvara
