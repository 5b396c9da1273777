/*
 * Plays the whole liver surgery from the choice of surgeries back to that choice, and checks the
 * scenes, voice lines and log it leaves. The routes must run in the order of the stages, as each
 * picks up where the last one ended. One test repeats the run with the finger off target, the
 * other with the same player to see that no nodes pile up.
 */
#include "Classes/journey/Damage_Spots.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

const std::vector<std::string> voiceLines{
    "aww i know this patient needs a lever surgery.mp3",
    "time to put some gel .mp3",
    "aww need to do a sonography .mp3",
    "oh he has problem here .mp3",
    "wipe off the gel .mp3",
    "let me put the oxygen mask .mp3",
    "drag the light .mp3",
    "let me apply the cotton .mp3",
    "aww need to make a scar with the blade.mp3",
    "let me open the scar with tongs .mp3",
    "aww i know this patient needs a lever surgery.mp3",
    "i should use the laser light .mp3",
    "need to put the empty septic cream .mp3",
    "time to stitch the scar precisly .mp3",
};

/// From the choice back to the choice, in one pass of each route.
void playAndCheckSurgery(Player& player)
{
    player.recorder.forgetEvents();
    chooseSurgery(player, Surgery::liver);
    playLiverExamination(player);
    playLiverJourney(player);
    // The first call ended at the sonography, which led to the journey; this one goes on with the
    // tissue.
    playLiverExamination(player);
    playCutting(player);
    playLiverOperation(player);
    playBandage(player);
    playCompletion(player);
    playToChoice(player);

    EXPECT_THAT(player.all("scene"),
                ElementsAre("phase4_liver_surgery", "Blood_Bacteria1", "phase4_liver_surgery", "Cutting_common",
                            "Heart_Done", "LoadingScene", "Level_screen_surgery"));
    EXPECT_TRUE(inOrder(player.all("sound"), voiceLines));
    // Each spot must log its case exactly once, so a spot creamed twice fails as well as one left
    // out.
    for (std::size_t spot = 0; spot < Damage_Spots.size(); ++spot)
        EXPECT_EQ(player.count("log", "Case " + std::to_string(spot) + " ::"), 1) << "cream on spot " << spot;
    expectNothingAmiss(player);
}

TEST(LiverSurgery, IsPlayedWholeAlsoBesideEveryToolAndTarget)
{
    for (const Point miss : misses) {
        SCOPED_TRACE(testing::PrintToString(miss));
        Player player;
        player.miss = miss;
        playToChoice(player);
        playAndCheckSurgery(player);
    }
}

TEST(LiverSurgery, ASecondOneGoesAsTheFirstAndLeavesNothingBehind)
{
    Player player;
    playToChoice(player);
    playAndCheckSurgery(player);
    // Counted at the choice after a full run, so that both counts are taken in the same place.
    const int nodes = Node::liveCount();

    playAndCheckSurgery(player);
    EXPECT_EQ(Node::liveCount(), nodes);
}

} // namespace
} // namespace kelvara
