/*
 * Tests the second ear scene: the order of the tools, the laser, and the tweezers with their germs
 * and tray. The fixture opens the scene directly, and tests that need a later tool play the
 * earlier ones through playUntil. The rings on screen and the loops still sounding show what the
 * scene takes to be left to do.
 */
#include "Classes/ear/phase3_EarView.h"
#include "tests/ear/EarGestures.h"
#include "tests/support/Checks.h"

namespace kelvara::ear {
namespace {

constexpr const char* ring = "Indication.png";
constexpr const char* tray = "StomachOperation_keyView_Tray.png";

class EarTreatment : public testing::Test {
protected:
    EarTreatment() { player.open<phase3_EarView>(); }

    void playUntil(const Gesture& wanted)
    {
        for (const Gesture* tool : {&suction, &laser, &cream, &tweezers}) {
            // Compared by address, so wanted must be one of the shared gestures. The spray is not
            // in the list, so asking for it plays all four.
            if (tool == &wanted)
                break;
            use(player, *tool);
        }
        ASSERT_TRUE(waitForTurn(player, wanted));
    }

    Player player;
};

TEST_F(EarTreatment, DrainingTheEarInTheFirstSecondStillArmsTheLaser)
{
    player.press(suction.grip);
    player.move(onScreen(suction.stops.front()));
    ASSERT_TRUE(waitForTurn(player, laser));
    EXPECT_NEAR(player.now(), 2.5, 0.1);
}

TEST_F(EarTreatment, NothingCanBePickedOutOfTurnOrBetweenTwoSteps)
{
    const auto tapLaterTools = [&] {
        for (const Gesture& tool : {laser, cream, tweezers, spray})
            player.tap(tool.grip);
    };
    tapLaterTools();
    use(player, suction);
    tapLaterTools();
    player.tap(suction.grip);
    // The one tap is that of the suction taken in its turn.
    EXPECT_EQ(player.count("sound", tapSound), 1);
}

TEST_F(EarTreatment, ALaserLetGoFallsSilentAndThenMarksOnlyWhatIsLeft)
{
    playUntil(laser);
    player.press(laser.grip);
    EXPECT_EQ(player.sightings(ring).size(), 2U);
    player.slideTo(laser.stops.back());
    EXPECT_THAT(player.recorder.loops(), Not(IsEmpty()));
    player.lift();
    EXPECT_THAT(player.recorder.loops(), IsEmpty());
    EXPECT_FALSE(player.sees(ring));

    player.press(laser.grip);
    ASSERT_EQ(player.sightings(ring).size(), 1U);
    // The lower pimple is done, so the ring left marks the upper one.
    EXPECT_THAT(player.sightings(ring)[0].box.centre(), IsNear(374, 800));
    player.slideTo(laser.stops.front());
    EXPECT_THAT(player.recorder.loops(), IsEmpty());
    EXPECT_FALSE(player.heard("hmm good .mp3")) << "only when the lower pimple is the last";
}

TEST_F(EarTreatment, TheTweezersHoldOneGermAndLoseItWhenLetGo)
{
    playUntil(tweezers);
    player.press(tweezers.grip);
    chase(player, germs[0]);
    // With a germ already held, the second one must not be plucked.
    chase(player, germs[1]);
    EXPECT_EQ(player.count("sound", "plucker.mp3"), 1);
    EXPECT_TRUE(player.sees(tray));
    player.lift();

    player.press(tweezers.grip);
    EXPECT_EQ(player.sightings(ring).size(), 2U);
    player.slideTo(overTray);
    EXPECT_FALSE(player.heard("germs put in plate.mp3"));
}

TEST_F(EarTreatment, TheTrayLeavesEvenIfTheGermIsLetGoAtOnce)
{
    playUntil(tweezers);
    player.press(tweezers.grip);
    // In one jump, with the same offset as in chase, and then up at once.
    player.move(onScreen(player.sightings(germs[0]).at(0).box.centre() + Point{250, 20}));
    player.lift();
    player.wait(1);
    ASSERT_TRUE(player.heard("plucker.mp3"));
    // At or beyond the left edge is out of sight; no tray at all passes too.
    for (const Sighting& seen : player.sightings(tray))
        EXPECT_LE(seen.box.right(), 0);
}

} // namespace
} // namespace kelvara::ear
