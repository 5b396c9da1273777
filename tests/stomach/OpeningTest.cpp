/*
 * Plays the opening of the stomach: the scalpel is placed and cuts, the tweezers take out what was
 * swallowed, and the cream closes the cut before the needle appears. The fixture opens the screen
 * at a vertical scale of 0.8, and cutOpen brings a test to the tweezers' turn. Besides sounds and
 * positions, one test reads the pixels of the pictures to see what covers what. The swallowed
 * object comes from the global rndmObject, which has to be set before the screen opens.
 */
#include "Classes/stomach/StomachOperation_KeyView.h"
#include "tests/stomach/Places.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include "platform/images/Bitmap.h"

namespace kelvara::stomach {
namespace {

constexpr const char* coin = "stomuch_coin.png";
constexpr const char* key = "StomachOperation_keyView_kEY.png";
constexpr const char* cutLine = "StomachOperation_keyView_firstCut.png";
constexpr const char* cutDone = "remove the object from the stomach now .mp3";
constexpr const char* tray = "StomachOperation_keyView_Tray.png";
constexpr const char* tube = "StomachOperation_keyView_Tube_Panel.png";

/// How opaque a drawn picture is at a point of the layer; it must be drawn at its own size and unturned.
int alphaAt(const images::Bitmap& picture, Rect box, Point point)
{
    // Layer heights grow upwards while bitmap rows count down from the top, hence the subtraction.
    // In a box with its left edge at 50 and its top at 200, the point (60.5, 190.5) is column 10,
    // row 9. The point must lie inside the box.
    return picture.at(static_cast<int>(point.x - box.x), static_cast<int>(box.top() - point.y)).alpha;
}

class StomachOpening : public testing::Test {
protected:
    StomachOpening() { open(); }

    // Kept apart from the constructor so that a test can start the screen again with another
    // object.
    void open() { player.open<StomachOperation_KeyView>().setScaleY(0.8); }

    void cutOpen()
    {
        play(player, scalpel);
        play(player, stroke);
    }

    Player player;
};

TEST_F(StomachOpening, TheCutFollowsAFastStrokeAndNeverShrinks)
{
    play(player, scalpel);
    EXPECT_TRUE(player.sees("Indication_Hand.png"));

    player.press({580, 620});
    player.move(onScreen({580, 540}));
    // Sliding back up must not take anything from the cut, which stays at 0.45 of 180, that is 81.
    player.slideTo({580, 600});
    player.wait(0.3);
    EXPECT_EQ(player.count("sound", "cutter.mp3"), 4);
    EXPECT_NEAR(player.boxOf(cutLine).height, 0.45 * 180, 0.01);
    EXPECT_FALSE(player.sees("Indication_Hand.png"));

    player.move(onScreen({580, 420})); // outruns the scalpel
    // The count has not moved yet: the scalpel catches up during the slide and the wait below, and
    // the other four sounds come then.
    EXPECT_EQ(player.count("sound", "cutter.mp3"), 4);

    player.slideTo(stroke.to);
    player.wait(0.3);
    EXPECT_EQ(player.count("sound", "cutter.mp3"), 8);
    EXPECT_EQ(player.count("sound", cutDone), 1);
    // The cut hangs from its upper end, which stays at 655 while it grows downwards.
    EXPECT_NEAR(player.boxOf(cutLine).top(), 655, 0.01);
}

TEST_F(StomachOpening, OneTouchMayPlaceTheScalpelAndCut)
{
    player.press(scalpel.from);
    // The last point lies far from the cut, yet the scalpel must be found on the shelf right after
    // the lift, so it had stopped following the finger.
    for (const Point point : {scalpel.to, stroke.from, stroke.to, Point{100, 900}})
        player.slideTo(point);
    player.lift();

    EXPECT_TRUE(player.heard(cutDone));
    EXPECT_THAT(placeOf(player, "opera_Opration_Scalpel_Panel 02.png"), IsNear(125, 102.4));
}

TEST_F(StomachOpening, WhatWasSwallowedLandsInTheDishWhichLeavesTheCreamTubeInSight)
{
    const images::Bitmap dish = images::load(builtAssets() / tray).value();
    for (const auto& [swallowed, picture] : {std::pair{1, coin}, {2, key}}) {
        // Set before the screen is opened again, so that each round has its own object.
        rndmObject = swallowed;
        open();
        cutOpen();
        jump(player, tweezers);

        player.wait(3.5);
        // The same player records both rounds, so the count equals the object's number: 1 after
        // the coin and 2 after the key.
        EXPECT_EQ(player.count("sound", "key put in plate.mp3"), swallowed);
        const Rect dishBox = player.boxOf(tray);
        // Stops the test here if the object is outside the box, because alphaAt would then read
        // beyond the bitmap.
        ASSERT_TRUE(dishBox.contains(placeOf(player, picture)));
        EXPECT_EQ(alphaAt(dish, dishBox, placeOf(player, picture)), 255) << picture << " lands beside the dish";
        player.wait(1);
        EXPECT_FALSE(player.sees(picture) || player.sees(tray));
    }

    // Where the parked cream tube stands under the dish, no more than the dish's shadow may lie on it.
    open();
    cutOpen();
    jump(player, tweezers);
    player.wait(2);
    const Rect dishBox = player.boxOf(tray);
    const Rect tubeBox = player.boxOf(tube);
    const images::Bitmap cream = images::load(builtAssets() / tube).value();
    int covered = 0;
    for (int x = 0; x < cream.width; ++x) {
        for (int y = 0; y < cream.height; ++y) {
            // The centre of the cream's pixel in the layer: half a unit in from its left edge and
            // half a unit down from its top.
            const Point point{tubeBox.x + x + 0.5, tubeBox.top() - y - 0.5};
            // Looks at fully opaque pixels of the tube alone and takes a dish alpha of up to 80
            // out of 255 as shadow. The box is tested before alphaAt is called, which keeps the
            // reading within the dish's bitmap.
            if (cream.at(x, y).alpha == 255 && dishBox.contains(point) && alphaAt(dish, dishBox, point) > 80)
                ++covered;
        }
    }
    EXPECT_EQ(covered, 0);
}

TEST_F(StomachOpening, NoBrightArmLiesOnTheDimmedTweezers)
{
    constexpr const char* upperArm = "StomachOperation_keyView_moveTweezer_01upr.png";
    EXPECT_FALSE(player.sees(upperArm));
    cutOpen();
    EXPECT_TRUE(player.sees(upperArm));
    jump(player, tweezers);
    // Long enough for the tweezers to have done their work, after which neither upper arm may be
    // drawn, closed or open.
    player.wait(4.5);
    EXPECT_FALSE(player.sees(upperArm) || player.sees("StomachOperation_keyView_OpenTweezer_Panel_Open_02upr.png"));
}

TEST_F(StomachOpening, NoToolAnswersBeforeItsTurnOrAfterIt)
{
    play(player, tweezers);
    play(player, cream);
    EXPECT_THAT(player.all("sound"), IsEmpty());

    cutOpen();
    jump(player, tweezers);
    player.wait(3.5);
    for (const Move& move : {cream, scalpel, tweezers})
        player.tap(move.from);
    // One pick of the scalpel and one of the tweezers. The early attempts, the stroke and the
    // three late taps add nothing, and the cream is not yet due after 3.5 s.
    EXPECT_EQ(player.count("sound", "tap button.mp3"), 2);
}

TEST_F(StomachOpening, AToolLetGoHalfwayReturnsAndWorksTheNextTime)
{
    const auto expectToReturn = [&](const Move& move, std::string_view picture, Point home) {
        player.drag(move.from, {150, 300});
        player.wait(0.2);
        EXPECT_THAT(placeOf(player, picture), IsNear(home.x, home.y)) << picture;
    };

    expectToReturn(scalpel, "opera_Opration_Scalpel_Panel 02.png", {125, 102.4});
    cutOpen();
    expectToReturn(tweezers, "StomachOperation_keyView_moveTweezer_01.png", {390, 122.4});
    jump(player, tweezers);
    // The object and its dish must be gone before the cream can be picked up.
    player.wait(4);
    expectToReturn(cream, "StomachOperation_keyView_Tube_Panel.png", {620, 112.4});
    play(player, cream);
    player.wait(1.2);
    EXPECT_FALSE(player.sees(cutLine));

    player.wait(2);
    EXPECT_FALSE(player.sees("StomachOperation_keyView_Stomach_01.png"));
    // The needle on the shelf shows that the bandage stage has taken over from the opened stomach.
    EXPECT_TRUE(player.sees("opera_needleThread_01_Panel.png"));
}

} // namespace
} // namespace kelvara::stomach
