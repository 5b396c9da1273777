#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara {
namespace {

const std::vector<std::string> scenes{"SplashScreen",         "Main_screen_surgry",   "LoadingScene",
                                      "Level_screen_surgery", "Heart_Operation_View", "Cutting_common",
                                      "Heart_Done",           "LoadingScene",         "Level_screen_surgery"};

const std::vector<std::string> voiceLines{
    "aw my patient is in trouble.mp3",
    "there is something wrong with the heart.mp3",
    "let me check the heart beat .mp3",
    "time to check the heart .mp3",
    "time to take an ECG.mp3",
    "i should give him some saline.mp3",
    "drag the light .mp3",
    "let me apply the cotton .mp3",
    "aww need to make a scar with the blade.mp3",
    "let me open the scar with tongs .mp3",
    "let me put on the tongs properly .mp3",
    "cut the artery.mp3",
    "make another cut also .mp3",
    "hmm time to insert a small tube .mp3",
    "let me apply some empty septic cream .mp3",
    "time to stitch the scar precisly .mp3",
    "i shall put on some bandage .mp3",
    "wow the heart surgery was succesful.mp3",
};

TEST(HeartSurgery, IsPlayedFromLaunchBackToTheChoiceEvenWithTheFingerBesideEverything)
{
    for (const Point miss : misses) {
        SCOPED_TRACE(testing::PrintToString(miss));
        Player player;
        player.miss = miss;
        playToChoice(player);
        chooseSurgery(player, Surgery::heart);
        player.wait(4); // hears the doctor out
        for (const auto play :
             {playHeartExamination, playCutting, playOpenHeart, playBandage, playCompletion, playToChoice})
            play(player);

        EXPECT_EQ(player.all("scene"), scenes);
        EXPECT_TRUE(inOrder(player.all("sound"), voiceLines));
        for (const std::string& line : voiceLines)
            EXPECT_EQ(player.count("sound", line), 1) << line;
        expectNothingAmiss(player);
    }
}

} // namespace
} // namespace kelvara
