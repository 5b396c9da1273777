/*
 * Plays the stomach examination, in which injection, cuff, saline and navigator must be used in
 * that order before the journey starts, and the lamp once it is over. The fixture's helpers each
 * finish one step and wait long enough for the next tool to answer. The tests check tools used too
 * early, let go halfway, tapped too often or pulled too far. A global flag, check_scale_stomach,
 * outlives the screens, so two tests set it beforehand to imitate an earlier surgery.
 */
#include "Classes/stomach/Stomach_Operation_View.h"
#include "tests/stomach/Places.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara::stomach {
namespace {

constexpr const char* prompt = "time for the injection.mp3";
constexpr const char* ring = "Indication.png";

class StomachExamination : public testing::Test {
protected:
    StomachExamination() { player.open<Stomach_Operation_View>(); }

    void inject()
    {
        play(player, injection);
        player.tap(plunger);
        // The cuff answers after this pause.
        player.wait(1);
    }

    void takeBloodPressure()
    {
        play(player, cuff);
        // The saline's turn comes after three squeezes, not fewer.
        for (int squeeze = 0; squeeze < 3; ++squeeze)
            player.tap(pump);
        player.wait(1.7);
    }

    void giveSaline()
    {
        play(player, saline);
        player.wait(3);
    }

    /// Lets the tool go on the way, and expects to find it back on the shelf.
    void expectToReturn(const Move& move, std::string_view panel, std::string_view inHand, Point home)
    {
        SCOPED_TRACE(panel);
        player.press(move.from);
        // At a height of 260 even the saline is still in hand. Pulled further up it slips from the
        // finger, and the checks below would fail.
        player.slideTo({200, 260});
        // While held, a tool is drawn with another picture and the one on the shelf is hidden, so
        // both are looked at.
        EXPECT_TRUE(player.sees(inHand) && player.sees(ring));
        EXPECT_FALSE(player.sees(panel) || player.sees("Simulator_menu.png"));

        player.lift();
        player.wait(0.4);
        EXPECT_FALSE(player.sees(inHand) || player.sees(ring));
        EXPECT_TRUE(player.sees("Simulator_menu.png"));
        EXPECT_THAT(placeOf(player, panel), IsNear(home.x, home.y));
    }

    Player player;
};

TEST_F(StomachExamination, AsksForTheInjectionUnlessItIsAlreadyTaken)
{
    // The test sets neither value, so opening the screen has to have done it.
    EXPECT_EQ(Which_Character_Is_Select, stomachPatient);
    EXPECT_EQ(level_common, 2);
    player.wait(4.9);
    EXPECT_FALSE(player.heard(prompt));
    player.wait(0.2);
    EXPECT_TRUE(player.heard(prompt));

    player.open<Stomach_Operation_View>();
    // Taking the injection at once must silence the prompt due after about 5 s. The count of 1
    // below is the prompt of the first screen.
    player.tap(injection.from);
    player.wait(6);
    EXPECT_EQ(player.count("sound", prompt), 1);
}

TEST_F(StomachExamination, NoToolAnswersBeforeItsTurn)
{
    check_scale_stomach = true; // left over from an earlier surgery
    for (const Move& move : {cuff, saline, navigator, lamp})
        play(player, move);
    player.tap(plunger);
    player.tap(pump);

    // The prompt is in the list because the attempts run past the fifth second. Any tool that
    // answered would have added a sound of its own.
    EXPECT_THAT(player.all("sound"), ElementsAre("this patient is in lot of trouble.mp3", prompt));
}

TEST_F(StomachExamination, AToolLetGoHalfwayReturnsAndWorksTheNextTime)
{
    expectToReturn(injection, "Stomach_View_Panel_01.png", "Injection_01.png", {100, 142.4});
    inject();
    expectToReturn(cuff, "Stomach_View_Panel_02.png", "Blood-_presure.png", {300, 117.4});
    takeBloodPressure();
    // The saline's centre rests at -202.6, more than 300 below the point where the finger takes
    // it.
    expectToReturn(saline, "Heart_View_Panel_Tube_hand.png", "Heart_View_Move_Tube_hand.png", {495, -202.6});
    giveSaline();
    expectToReturn(navigator, "Stomach_View_panel_Tool_04.png", "Stomach_View_Move_Tool_04.png", {650, 22.4});
    play(player, navigator);

    EXPECT_TRUE(player.waitForScene("Blood_Bacteria11", 1.1));
}

TEST_F(StomachExamination, TheInjectionTakesOneTapAndThePumpThree)
{
    play(player, injection);
    for (int tap = 0; tap < 3; ++tap)
        player.tap(plunger);
    player.wait(0.6);
    EXPECT_EQ(player.count("sound", "injection.mp3"), 1);
    EXPECT_TRUE(player.sees("Injection_04.png"));
    player.wait(0.2);

    play(player, cuff);
    player.tap(pump);
    player.tap(pump);
    player.wait(3);
    // Two squeezes are not enough however long one waits. Of the two taps that follow, the first
    // completes the three and the second must count for nothing.
    EXPECT_TRUE(player.sees(ring));
    EXPECT_FALSE(player.heard("give some saline.mp3"));

    player.tap(pump);
    player.tap(pump);
    player.wait(1.6);
    EXPECT_EQ(player.count("sound", "blood pressure check.mp3"), 3);
    EXPECT_EQ(player.count("sound", "give some saline.mp3"), 1);
}

TEST_F(StomachExamination, TheSalineSlipsFromAFingerThatPullsItTooHigh)
{
    inject();
    takeBloodPressure();

    player.press(saline.from);
    player.slideTo({100, 200});
    player.slideTo({100, 500});
    EXPECT_FALSE(player.sees("Heart_View_Move_Tube_hand.png"));

    // The finger has not been lifted since the tube slipped, so passing over the arm must not
    // bring it back or start the saline.
    player.slideTo(saline.to);
    player.hover(1.1);
    EXPECT_FALSE(player.heard("saline.mp3"));
}

TEST_F(StomachExamination, TheSalineHangsOnTheArmEvenIfItSlippedAMomentBefore)
{
    inject();
    takeBloodPressure();

    jump(player, {saline.from, {100, 500}});
    // Follows without a wait, so the tube is picked up again while it may still be on its way back
    // to the shelf.
    jump(player, saline);
    player.wait(0.5);
    const Rect tube = player.boxOf("Heart_View_Move_Tube_hand.png");
    // Follows one spot of the picture, 90% of the way across its box and 70% of the way up, which
    // has to meet the arm.
    EXPECT_THAT((Point{tube.x + 0.9 * tube.width, tube.y + 0.7 * tube.height}), IsNear(703, 215));
}

TEST_F(StomachExamination, TheLampAnswersOneSecondAfterTheJourney)
{
    check_scale_stomach = true;
    playStomachExamination(player);
    ASSERT_EQ(player.scene(), "Blood_Bacteria11");
    // The flag from the earlier surgery must be cleared by now, or the lamp could answer before
    // this journey has been made.
    EXPECT_FALSE(check_scale_stomach);
    playStomachJourney(player);

    player.tap(lamp.from);
    player.wait(0.8);
    EXPECT_FALSE(player.heard("light off.mp3") || player.heard("need to check properly .mp3"));

    player.wait(0.3);
    EXPECT_TRUE(player.heard("need to check properly .mp3"));
    play(player, lamp);
    EXPECT_TRUE(player.waitForScene("Cutting_common", 2.1));
}

} // namespace
} // namespace kelvara::stomach
