/*
 * Plays the bandage stage, where a needle makes four stitches and a bandage then covers the wound.
 * One test follows the whole route to the completion screen, one looks at each stitch by itself,
 * and one drops the tools on the way. Sounds are counted to tell a tool that answered from one
 * that was not due, so an extra pick in a test changes the expected numbers.
 */
#include "Classes/stages/Bandage_Common_View.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

constexpr Point needleHome{250, 112.4};
constexpr Point bandageHome{475, 102.4};

void openBandageStage(Player& player)
{
    player.open<Bandage_Common_View>().setScaleY(0.8);
}

TEST(Bandage, FourStitchesAndTheBandageLeadToTheCompletionScreen)
{
    // Each miss gets a new player, so that the sound counts start from nothing, and it is set
    // before the first touch.
    for (const Point miss : misses) {
        Player player;
        player.miss = miss;
        openBandageStage(player);
        playBandage(player);

        EXPECT_EQ(player.scene(), "Heart_Done");
        EXPECT_EQ(player.count("sound", "stitches.mp3"), 4);
        // One for each of the four stitches and one for the bandage.
        EXPECT_EQ(player.count("sound", toolCompleteSound), 5);
        EXPECT_TRUE(
            inOrder(player.all("sound"), {"i shall put on some bandage .mp3", "bandage.mp3", toolCompleteSound}));
        expectNothingAmiss(player);
    }
}

TEST(Bandage, EachPickMakesOneStitchFromTheTopDown)
{
    Player player;
    openBandageStage(player);
    player.drag(needleHome, {370, 530}); // the lower stitches are not due yet
    EXPECT_FALSE(player.heard("stitches.mp3"));
    EXPECT_THAT(player.sightings("opera_Opration_Cut.png"), testing::SizeIs(1));

    int made = 0;
    // The rings from the top down, in the order in which the stitches fall due.
    for (const double ringY : {725, 665, 600, 530}) {
        player.tap(bandageHome);
        player.press(needleHome);
        player.wait(0.1);
        EXPECT_THAT(placeOf(player, "Indication.png"), IsNear(370, ringY));
        player.move(onScreen({370, ringY}));
        player.lift();
        player.tap(needleHome); // too early: it is still sewing
        player.wait(1.1);

        // The needle dragged too low at the start accounts for the 1, and each round adds one
        // pick, giving 2, 3, 4 and 5. The tap on the bandage and the early tap on the needle must
        // add nothing.
        EXPECT_EQ(player.count("sound", tapSound), 1 + ++made);
        EXPECT_TRUE(player.sees("opera_Opration_Close_" + std::to_string(made) + ".png"));
        EXPECT_FALSE(player.sees("opera_Opration_Cut.png"));
    }
    // With all four stitches made the needle no longer answers, so the count stays at 5.
    player.tap(needleHome);
    EXPECT_EQ(player.count("sound", tapSound), 5);
}

TEST(Bandage, ToolsLetGoHalfwayReturnToTheShelf)
{
    Player player;
    openBandageStage(player);
    player.drag(needleHome, {600, 500});
    player.wait(0.3);
    EXPECT_THAT(placeOf(player, "opera_needleThread_03.png"), IsNear(needleHome.x, needleHome.y));

    // The way up to 725 crosses the lower rings at 530, 600 and 665, so the same drag serves
    // whichever stitch is due.
    for (int stitch = 0; stitch < 4; ++stitch)
        player.drag(needleHome, {370, 725});
    player.drag(bandageHome, {600, 500});
    player.wait(0.3);
    EXPECT_THAT(placeOf(player, "opea_Bandage_01_Panel.png"), IsNear(bandageHome.x, bandageHome.y));
    EXPECT_FALSE(player.sees("opera_Bandage_02.png") || player.sees("Indication.png"));
    EXPECT_TRUE(player.sees("Simulator_menu.png"));

    // The stitches are already made, so it is the route's last drag, the one with the bandage,
    // that finishes the stage.
    playBandage(player);
    EXPECT_EQ(player.scene(), "Heart_Done");
}

} // namespace
} // namespace kelvara
