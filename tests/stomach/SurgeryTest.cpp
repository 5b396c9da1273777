/*
 * Plays the whole stomach surgery by touch, from the choice screen round to the choice screen,
 * once for each offset in misses. Each run goes round twice with the same Player, so the second
 * surgery starts from whatever the first left behind. Scene, voice lines and leftovers are checked
 * at the end of each round.
 */
#include "Classes/shell/GameState.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

const std::vector<std::string> voiceLines{
    "this patient is in lot of trouble.mp3",
    "let's check the blood pressure .mp3",
    "give some saline.mp3",
    "let's find out whats wrong.mp3",
    "drag the light .mp3",
    "need to check properly .mp3",
    "let me apply the cotton .mp3",
    "aww need to make a scar with the blade.mp3",
    "let me open the scar with tongs .mp3",
    "it's time for the surgery .mp3",
    "remove the object from the stomach now .mp3",
    "time to stitch the scar precisly .mp3",
    "i shall put on some bandage .mp3",
    "i think my patient is good now .mp3",
};

class StomachSurgery : public testing::TestWithParam<Point> {};

TEST_P(StomachSurgery, IsPlayedFromTheChoiceBackToTheChoiceWithTheCoinAndWithTheKey)
{
    Player player;
    player.miss = GetParam();
    playToChoice(player);

    for (const int swallowed : {1, 2}) {
        rndmObject = swallowed;
        chooseSurgery(player, Surgery::stomach);
        // The examination stands twice because the journey interrupts it: the first pass ends at
        // the journey, the second at the cutting.
        for (const auto play : {playStomachExamination, playStomachJourney, playStomachExamination, playCutting,
                                playStomachOpening, playBandage, playCompletion, playToChoice})
            play(player);

        ASSERT_EQ(player.scene(), "Level_screen_surgery");
        EXPECT_TRUE(inOrder(player.all("sound"), voiceLines));
        expectNothingAmiss(player);
        // Without this the second round could pass on the voice lines of the first.
        player.recorder.forgetEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(Misses, StomachSurgery, testing::ValuesIn(misses));

} // namespace
} // namespace kelvara
