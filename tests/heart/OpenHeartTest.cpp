#include "Classes/heart/Heart_Operation_Start_View.h"
#include "tests/support/Checks.h"

namespace kelvara {
namespace {

constexpr Point firstClamp{80, 112.4};
constexpr Point secondClamp{230, 112.4};
constexpr Point scissors{390, 107.4};
constexpr Point tube{540, 112.4};
constexpr Point cream{660, 112.4};
constexpr Point artery{380, 720};
constexpr Point handles{480, 700};

constexpr const char* ring = "Indication.png";
constexpr const char* cutMark = "Heart_View_Start_Heart_pipe_cut_siger_part.png";
constexpr const char* closingLine = "time to stitch the scar precisly .mp3";

struct OpenHeart : testing::Test {
    /// In one move, so that the time of the landing is known.
    void put(Point from, Point to = artery)
    {
        player.press(from);
        player.move(onScreen(to));
        player.up(onScreen(to));
    }

    void clampAndCutOnce()
    {
        put(firstClamp);
        put(secondClamp);
        put(scissors);
        player.tap(handles);
        player.wait(0.6);
    }

    void mendArtery()
    {
        clampAndCutOnce();
        put(scissors);
        player.tap(handles);
        player.wait(0.6);
        put(tube);
    }

    Player player;
    Node& stage = player.open<Heart_Operation_Start_View>().setScaleY(0.8);
};

TEST_F(OpenHeart, AtScaleZeroItIsSilentWhateverIsTouched)
{
    stage.setScale(0);
    put(firstClamp);
    player.wait(5);
    EXPECT_THAT(player.all("sound"), IsEmpty());
    EXPECT_THAT(player.all("log"), Contains("p 384.000000, 512.000000"));
}

TEST_F(OpenHeart, OnlyTheNextToolCanBeTakenAndADroppedOneReturnsToTheShelf)
{
    const std::pair<Point, const char*> tools[] = {{firstClamp, "opera_Scissors.png"},
                                                   {secondClamp, "opera_Scissors.png"},
                                                   {scissors, "Heart_View_Scissors_Panel.png"},
                                                   {scissors, "Heart_View_Scissors_Panel.png"},
                                                   {tube, "Heart_View_Start_pipe.png"},
                                                   {cream, "StomachOperation_keyView_Tube_Panel.png"},
                                                   {cream, "StomachOperation_keyView_Tube_Panel.png"}};
    for (const auto& [home, picture] : tools) {
        SCOPED_TRACE(picture);
        const int taps = player.count("sound", tapSound);
        for (const Point tool : {firstClamp, secondClamp, scissors, tube, cream})
            put(tool, {100, 350});
        player.wait(0.4);
        EXPECT_EQ(player.count("sound", tapSound), taps + 1);
        EXPECT_FALSE(player.sees(ring));
        EXPECT_THAT(placeOf(player, picture), IsNear(home.x, home.y));

        put(home);
        player.tap(handles);
        player.wait(3.6);
    }
    EXPECT_TRUE(player.heard(closingLine));
}

TEST_F(OpenHeart, ACutWaitsForItsTapWhichTheHiddenScissorsDoNotTake)
{
    clampAndCutOnce();
    EXPECT_EQ(player.sightings(cutMark).size(), 1U);

    put(scissors, handles - Point{20, 50});
    player.wait(2);
    EXPECT_EQ(player.count("sound", "Scissor cut.mp3"), 2);
    EXPECT_TRUE(player.sees(ring));
    player.tap(handles);
    EXPECT_EQ(player.sightings(cutMark).size(), 2U);

    player.wait(0.6);
    EXPECT_FALSE(player.sees(cutMark));
    EXPECT_TRUE(player.sees("Heart_View_Start_Heart_pipe_Cut.png"));
}

TEST_F(OpenHeart, EachSeamNeedsItsOwnPickAndTheStageClosesAfterTheSecond)
{
    mendArtery();
    player.drag(cream, {405, 781});
    player.wait(2.5);
    EXPECT_EQ(player.count("loop", "cream.mp3"), 1);

    put(cream);
    player.wait(3.4);
    EXPECT_FALSE(player.heard(closingLine));
    player.wait(1.2);
    EXPECT_TRUE(player.heard(closingLine));
    EXPECT_FALSE(player.sees("Heart_View_Start_Heart.png"));
    expectNothingAmiss(player);
}

TEST_F(OpenHeart, AQuickSecondSeamLeavesNoCreamSoundPlayingAndEarnsItsOwnBurst)
{
    mendArtery();
    const int chimes = player.count("sound", toolCompleteSound);
    put(cream);
    player.wait(0.5);
    put(artery); // the tube lies hidden where it landed
    EXPECT_EQ(player.count("loop", "cream.mp3"), 2);
    EXPECT_THAT(player.recorder.loops(), ElementsAre("cream.mp3"));
    player.wait(2);
    EXPECT_THAT(player.recorder.loops(), IsEmpty());
    player.wait(0.6);
    EXPECT_EQ(player.count("sound", toolCompleteSound), chimes + 2) << "one for each seam";
}

} // namespace
} // namespace kelvara
