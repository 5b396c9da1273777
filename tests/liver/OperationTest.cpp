/*
 * Treats the liver's nine damaged spots, first with the laser, which turns each germ into a graze,
 * and then with the cream, which removes the graze. The cream is locked at first, so its tests
 * call laserAll beforehand. A tool that reaches a spot rests there and is busy for up to 2.4
 * seconds, which is why the trips are spaced by that time.
 */
#include "Classes/liver/liver_surgery_phase44.h"
#include "tests/liver/Gestures.h"
#include "tests/support/Checks.h"

namespace kelvara {
namespace {

using namespace liver;

constexpr const char* laserInHand = "phase4_laser.png";
constexpr const char* tubeInHand = "StomachOperation_keyView_moveTube_01.png";
constexpr const char* ring = "Indication.png";

class LiverOperation : public testing::Test {
protected:
    LiverOperation() { player.open<liver_surgery_phase44>().setScaleY(0.8); }

    void laserAll()
    {
        for (const DamageSpot& spot : Damage_Spots) {
            jump(player, laserOn(spot.position));
            player.wait(2.4);
        }
    }

    Player player;
};

TEST_F(LiverOperation, TheLaserRestsOnASpotAndLeavesAGraze)
{
    jump(player, creamOn({544, 579}));
    EXPECT_THAT(player.all("sound"), IsEmpty()) << "the cream is locked";

    jump(player, laserOn({544, 579}));
    EXPECT_THAT(placeOf(player, "phase4_laserlight2.png"), IsNear(544, 579));
    player.wait(1.1);
    // Twelve sounds in 1.1 seconds is one about every 0.09, and the margin of 1 allows for a sound
    // falling on either edge.
    EXPECT_NEAR(player.count("sound", "laser (2).mp3"), 12, 1);
    EXPECT_THAT(placeOf(player, graze), IsNear(544, 579));

    // This jump comes while the laser still rests on the first spot, so it must not count: nine
    // germs less one leaves eight.
    jump(player, laserOn({233, 525}));
    player.wait(1.3);
    EXPECT_EQ(player.sightings(germ).size(), 8U) << "a resting laser cannot be picked";
    EXPECT_FALSE(player.sees(laserInHand) || player.sees(ring));
    EXPECT_TRUE(player.sees("phase4_laser_Panel.png"));
}

TEST_F(LiverOperation, AToolInHandRingsTheSpotsLeftAndReturnsWhenLetGo)
{
    const auto letGoBesideTheLiver = [&](Point panel, const char* inHand, Point place, const char* instruction) {
        SCOPED_TRACE(inHand);
        player.press(panel);
        player.move({760, 1000});
        EXPECT_THAT(placeOf(player, inHand), IsNear(place.x, place.y));
        // Rings mark only untreated spots, here nine less the one treated just before.
        EXPECT_EQ(player.sightings(ring).size(), 8U);
        EXPECT_TRUE(player.sees(instruction));
        player.lift();
        player.wait(0.4);
        EXPECT_FALSE(player.sees(inHand) || player.sees(ring) || player.sees(instruction));
    };

    jump(player, laserOn({544, 579}));
    player.wait(2.4);
    letGoBesideTheLiver(laserPanel, laserInHand, {760, 362.4}, "phase4_Stomage_01.png");
    laserAll();
    jump(player, creamOn({544, 579}));
    player.wait(2.4);
    letGoBesideTheLiver(tubePanel, tubeInHand, {760, 1000}, "phase4_Stomage_02.png");

    EXPECT_EQ(player.count("sound", "i should use the laser light .mp3"), 1);
    EXPECT_EQ(player.count("sound", "need to put the empty septic cream .mp3"), 1);
}

TEST_F(LiverOperation, AToolStaysOnItsSpotEvenIfItWasLetGoAMomentBefore)
{
    const auto expectToStay = [&](Move move, const char* inHand) {
        player.tap(move.from);
        jump(player, move);
        player.wait(1);
        EXPECT_TRUE(player.sees(inHand)) << inHand;
        player.wait(1.4);
    };

    expectToStay(laserOn({544, 579}), laserInHand);
    laserAll();
    expectToStay(creamOn({544, 579}), tubeInHand);
}

TEST_F(LiverOperation, OfTwoSpotsUnderTheCreamTheFirstThatIsLeftGetsIt)
{
    laserAll();
    // The point lies within reach of spots 0 and 1, so trip one treats 0, trip two treats 1 and
    // trip three finds neither: nine grazes less two leaves seven.
    for (int trip = 0; trip < 3; ++trip) {
        jump(player, creamOn({290, 510}));
        player.wait(2.4);
    }
    EXPECT_TRUE(inOrder(player.all("log"), {"Case 0 ::", "Case 1 ::"}));
    EXPECT_EQ(player.sightings(graze).size(), 7U);
}

TEST_F(LiverOperation, TheNinthCreamEndsTheStageAndLocksBothTools)
{
    laserAll();
    for (const DamageSpot& spot : Damage_Spots) {
        // Waiting and forgetting at the top of the round leaves only the ninth cream's events
        // recorded after the loop.
        player.wait(2.4);
        player.recorder.forgetEvents();
        jump(player, creamOn(spot.position));
    }
    player.wait(2.9);
    EXPECT_THAT(player.all("sound"), ElementsAre(tapSound, "cream.mp3", toolCompleteSound));
    EXPECT_FALSE(player.sees(graze));

    player.recorder.forgetEvents();
    // Neither tap may add a tap sound to the list below; the stitching line is all that is heard.
    player.tap(laserPanel);
    player.tap(tubePanel);
    player.wait(1.3);
    EXPECT_THAT(player.all("sound"), ElementsAre("time to stitch the scar precisly .mp3"));
    EXPECT_FALSE(player.sees("phase4_Liver.png"));
    EXPECT_TRUE(player.sees("opera_needleThread_01_Panel.png"));
}

} // namespace
} // namespace kelvara
