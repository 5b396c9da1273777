/*
 * Tests the first ear scene one rule at a time: the reminder, the locked tools, the shave, the
 * drops and the endoscope's way home. The fixture opens the scene directly, without the screens
 * before it, and later tools are reached by using the earlier ones in order.
 */
#include "Classes/ear/phase_3.h"
#include "tests/ear/EarGestures.h"
#include "tests/support/Checks.h"

namespace kelvara::ear {
namespace {

class EarExamination : public testing::Test {
protected:
    EarExamination() { player.open<phase_3>(); }

    Player player;
};

TEST_F(EarExamination, RemindsOnlyAChildWhoHasNotTouchedTheShaver)
{
    constexpr const char* reminder = "aww need to shave some hair .mp3";
    // 3.9 and 4.1 seconds enclose the moment at which the reminder is due.
    player.wait(3.9);
    EXPECT_FALSE(player.heard(reminder));
    player.wait(0.2);
    EXPECT_TRUE(player.heard(reminder));

    player.open<phase_3>();
    player.tap(shaver.grip);
    player.wait(5);
    // The one count is from the first scene, so the second has stayed silent.
    EXPECT_EQ(player.count("sound", reminder), 1);
}

TEST_F(EarExamination, LockedToolsCannotBePicked)
{
    for (const Gesture& tool : {torch, dropper, endoscope})
        player.drag(tool.grip, tool.stops.front());
    EXPECT_FALSE(player.heard(tapSound));
}

TEST_F(EarExamination, TheShaveUncoversTheEarAndCannotBeInterrupted)
{
    use(player, shaver);
    EXPECT_EQ(player.sightings("phase1_Hair_1.png").size(), 2U);
    // Tries to take the shaver away while it is at work; the trimmer must not start again.
    player.drag(player.sightings("phase_3_Shaver.png").at(0).box.centre(), shaver.stops.front());
    player.wait(1.5);

    EXPECT_EQ(player.count("sound", "hair trimmer.mp3"), 1);
    EXPECT_EQ(player.sightings("phase1_Hair_1.png").size(), 1U);
    const Sighting spent = player.sightings(shaver.panel).at(0);
    EXPECT_THAT(spent.box.centre(), IsNear(100, 112.4));
    EXPECT_EQ(spent.opacity, dimmed);
}

TEST_F(EarExamination, ADropperTakenBeforeItLightsUpStillDoesAndGivesThreeDrops)
{
    use(player, shaver);
    use(player, torch);
    player.press(dropper.grip);
    // The dropper is held in the hand past the moment when it would light up, without reaching the
    // ear yet.
    player.slideTo({490, 300});
    player.hover(1);
    EXPECT_EQ(player.sightings(dropper.panel).at(0).opacity, 255);

    player.slideTo(dropper.stops.front());
    player.wait(5);
    EXPECT_EQ(player.count("sound", "liquid drop.mp3"), 3);
    EXPECT_FALSE(player.sees("phase_3_diguan_03.png"));
}

TEST_F(EarExamination, AnEndoscopeTakenAgainOnItsWayHomeStaysInTheHand)
{
    for (const Gesture* tool : {&shaver, &torch, &dropper})
        use(player, *tool);
    ASSERT_TRUE(waitForTurn(player, endoscope));
    player.tap(endoscope.grip);
    player.press(endoscope.grip);
    player.move(onScreen({500, 400}));
    player.wait(0.5);

    ASSERT_TRUE(player.sees("phase_3_Endoscopy.png"));
    // The picture hangs 450 below the finger at 400, so it still follows the finger.
    EXPECT_THAT(player.sightings("phase_3_Endoscopy.png")[0].box.centre(), IsNear(500, -50));
}

} // namespace
} // namespace kelvara::ear
