/*
 * Plays the cutting stage in its order: the swab cleans, the scalpel is placed and drawn down the
 * line, and two clamps open the wound to show the patient's organ. The Cutting fixture opens the
 * stage without choosing a patient, and its helpers bring a test to the step it needs. Further
 * tests cover tools touched out of turn, tools let go early, and cuts made in pieces or in a few
 * large moves. Most steps can be reached only through the ones before, so the order of the helpers
 * matters.
 */
#include "Classes/stages/Cutting_common.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

constexpr const char* swab = "opera_Cotton.png";
constexpr const char* scalpel = "opera_Opration_Scalpel_Panel 02.png";
constexpr const char* clamp = "opera_Scissors.png";
constexpr const char* wound = "opera_Opration_Cut.png";
constexpr const char* homeButton = "Simulator_menu.png";
constexpr const char* openItLine = "let me open the scar with tongs .mp3";

class Cutting : public testing::Test {
protected:
    // The player is declared further down, but members are built before the constructor's body
    // runs, so it is ready here.
    Cutting() { player.open<Cutting_common>(); }

    void clean()
    {
        player.drag({100, 122}, {354, 765});
        // Gives the cleaning time to finish, as playCutting does, before the scalpel is reached
        // for.
        player.wait(3);
    }

    // Leaves the scalpel ready for the cut, which the tests then take up at x = 472 although the
    // finger let go at 300.
    void placeScalpel() { player.drag({310, 102}, {300, 780}); }

    /// A tool let go halfway shows its instruction until then, and slides back to where it can be picked again.
    void expectReturnsHome(const char* picture, Point home, const char* instruction)
    {
        SCOPED_TRACE(instruction);
        player.press(home);
        player.slideTo({600, 400});
        // These checks come before the lift, since the instruction goes and the home button
        // returns once the finger is off.
        EXPECT_TRUE(player.sees(instruction));
        EXPECT_FALSE(player.sees(homeButton));
        player.lift();
        player.wait(0.3);
        EXPECT_THAT(placeOf(player, picture), IsNear(home.x, home.y));
        EXPECT_FALSE(player.sees(instruction) || player.sees("Indication.png"));
        EXPECT_TRUE(player.sees(homeButton));
    }

    Player player;
};

TEST(CuttingReveal, ZoomsInThePatientsOrganWhereverTheFingerLands)
{
    struct Case {
        int patient;
        const char* voiceLine;
        const char* organ;
    };
    const std::array cases{
        Case{heartPatient, "let me put on the tongs properly .mp3", "Heart_View_Start_Heart.png"},
        Case{stomachPatient, "it's time for the surgery .mp3", "StomachOperation_keyView_Stomach_01.png"},
        Case{earOrLiverPatient, "aww i know this patient needs a lever surgery.mp3", "phase4_Liver.png"},
    };
    for (std::size_t run = 0; run < misses.size(); ++run) {
        // Pairs each miss with the next patient in turn: runs 0, 1 and 2 take heart, stomach and
        // liver, and run 3 takes heart again. Fewer than three misses would leave a patient
        // untested.
        const Case& expected = cases[run % cases.size()];
        SCOPED_TRACE(run);
        Player player;
        player.miss = misses[run];
        Which_Character_Is_Select = expected.patient;
        player.open<Cutting_common>();
        playCutting(player);

        EXPECT_TRUE(inOrder(player.all("sound"),
                            {"let me apply the cotton .mp3", "aww need to make a scar with the blade.mp3", "cutter.mp3",
                             openItLine, "scissor pick.mp3", "scissor pick.mp3", expected.voiceLine}));
        EXPECT_EQ(player.count("sound", toolCompleteSound), 4);
        EXPECT_FALSE(player.sees("bgpart_02.png"));
        // Comparing addresses makes the expectation true for this run's own case and false for the
        // other two, so a wrong organ fails as well as a missing one.
        for (const Case& each : cases)
            EXPECT_EQ(player.sees(each.organ), &each == &expected) << each.organ;
        expectNothingAmiss(player);
    }
}

// Relies on the fixture leaving the patient unset. The wound still opens, but no organ view takes
// over from it.
TEST_F(Cutting, RevealsNothingForAnUnknownPatient)
{
    playCutting(player);
    EXPECT_TRUE(player.sees(wound) && player.sees(homeButton));
    // The route lets the clamps go at x = 340 and 400, so they have since moved outwards, by 50
    // and 55, to hold the wound open.
    EXPECT_THAT(player.sightings(clamp)[0].box.centre(), IsNear(290, 630));
    EXPECT_THAT(player.sightings(clamp)[1].box.centre(), IsNear(455, 610));
}

TEST_F(Cutting, LockedToolsAndHiddenStagesAnswerNoTouch)
{
    // Thirteen drags, from x = 220, 265 and so on to 760, sweep the shelf to the right of the
    // swab, which lies at 100.
    for (double x = 220; x < 768; x += 45)
        player.drag({x, 110}, {370, 800});
    player.drag({384, 512}, {370, 800});
    EXPECT_THAT(player.all("sound"), ElementsAre("let me apply the cotton .mp3"));

    player.tap({100, 112}); // the first tools of the hidden heart and stomach stages lie under the swab
    EXPECT_EQ(player.count("sound", tapSound), 1);
}

TEST_F(Cutting, ToolsLetGoHalfwayReturnToTheShelf)
{
    // Each tool is tried when its turn has come, and the step is then done properly so that the
    // next one unlocks.
    expectReturnsHome(swab, {100, 122.4}, "Hint_Cotton_img.png");
    clean();
    expectReturnsHome(scalpel, {310, 102.4}, "Hint_Common_img_2.png");
    placeScalpel();
    player.drag({472, 780}, {472, 400});
    expectReturnsHome(clamp, {500, 102.4}, "Hint_Common_img_3.png");
    playCutting(player);
    // Two and not three: the clamp that was let go halfway makes no such sound, so it belongs to
    // the placing and not to the pick.
    EXPECT_EQ(player.count("sound", "scissor pick.mp3"), 2);
}

TEST_F(Cutting, ACutCanBeLeftAndTakenUpAgain)
{
    clean();
    placeScalpel();
    EXPECT_TRUE(player.waitUntil([&] { return player.sees("Indication_Hand.png"); }, 0.3));

    player.drag({472, 780}, {472, 600});
    EXPECT_FALSE(player.sees("Indication_Hand.png") || player.sees(wound));
    player.drag({472, 600}, {472, 700});
    EXPECT_THAT(placeOf(player, scalpel), IsNear(472, 690));
    // The cut keeps 216 of its 360 although the scalpel has gone back up to 690, so moving back
    // never shortens it.
    EXPECT_NEAR(player.sightings("Opration_Cuting_common_part.png").at(0).box.height, 0.6 * 360, 0.01);

    // Taken up at the height where the scalpel was left, but 122 to the left of it.
    player.drag({350, 700}, {350, 430}); // a child follows the dashed line, not the handle, and wobbles
    EXPECT_TRUE(player.sees(wound));
    EXPECT_EQ(player.count("sound", openItLine), 1);
}

/// However few moves a quick finger makes along the line, the wound opens with its voice line and one burst.
TEST(CuttingFast, AStrokeOfFewMovesOpensTheWoundWithItsVoiceLineAndBurst)
{
    struct Case {
        const char* name;
        double start;                // where the finger takes the scalpel, after a slow cut to there if it is low
        std::vector<double> heights; // of the moves after that
    };
    const std::array cases{
        Case{"60 units a move", 780, {720, 660, 600, 540, 480, 420}},
        Case{"100 units a move, the last below the scalpel's floor", 780, {690, 590, 490, 385}},
        Case{"resumed low down", 600, {500, 400}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Player player;
        player.open<Cutting_common>();
        player.drag({100, 122}, {354, 765});
        player.wait(3);
        player.drag({310, 102}, {300, 780});
        if (each.start < 780)
            player.drag({472, 780}, {472, each.start});
        // Counted after the preparation, so that chimes from the swab and the scalpel are left out
        // of the difference.
        const int chimesBefore = player.count("sound", toolCompleteSound);

        player.press({472, each.start});
        // Each height is one single move with no points between, so the scalpel has to cover gaps
        // of up to 105 units, as from 490 to 385.
        for (const double y : each.heights)
            player.move(onScreen({472, y}));
        player.lift();
        player.wait(0.5);

        EXPECT_TRUE(player.sees(wound));
        EXPECT_EQ(player.count("sound", openItLine), 1);
        EXPECT_EQ(player.count("sound", toolCompleteSound) - chimesBefore, 1);
    }
}

} // namespace
} // namespace kelvara
