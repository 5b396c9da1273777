/*
 * Plays the whole ear surgery from the launch back to the choice, once for each offset of a clumsy
 * finger and once letting go of each tool before finishing its work. Both tests share one check of
 * scenes, voice lines and germs, and differ in the function that plays the two operating scenes.
 */
#include "tests/ear/EarGestures.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

namespace kelvara::ear {
namespace {

const std::vector<std::string> voiceLines{
    "aww i know this patient has some problem in the ear.mp3",
    "aww need to shave some hair .mp3",
    "aw time to put some ear drops .mp3",
    "i can see whats wrong here .mp3",
    "i need to put some laser light .mp3",
    "apply some empty septic cream .mp3",
    "aw some germs here.mp3",
    "aww need to kill them .mp3",
    "let me spray some empty septic solution .mp3",
    "aha everything is perfect now .mp3",
};

/// From the launch back to the choice; `operate` plays the two ear scenes.
void expectWholeSurgery(Point miss, void (*operate)(Player&))
{
    SCOPED_TRACE(testing::PrintToString(miss));
    Player player;
    player.miss = miss;
    playToChoice(player);
    chooseSurgery(player, Surgery::ear);
    player.wait(4); // hears the doctor out
    // A plain function pointer, so the lambdas given to it can capture nothing.
    operate(player);
    player.waitForScene("Heart_Done");
    playCompletion(player);
    playToChoice(player);

    EXPECT_TRUE(inOrder(player.all("scene"), {"phase_3", "phase3_EarView", "Heart_Done", "Level_screen_surgery"}));
    EXPECT_TRUE(inOrder(player.all("sound"), voiceLines));
    // However often a tool is taken again, its line must not be repeated.
    for (const std::string& line : voiceLines)
        EXPECT_EQ(player.count("sound", line), 1) << line;
    EXPECT_EQ(player.count("sound", "germs put in plate.mp3"), 2);
    expectNothingAmiss(player);
}

void letGoHalfway(Player& player, const Gesture& tool)
{
    SCOPED_TRACE(tool.panel);
    ASSERT_TRUE(waitForTurn(player, tool));
    // Noted before the press, while the tool still lies in its place, to compare with after it is
    // let go.
    const Point home = player.sightings(tool.panel).front().box.centre();
    player.press(tool.grip);
    player.slideTo(tool.grip + Point{0, 100});
    EXPECT_TRUE(player.sees("Indication.png"));
    // Tools are told apart by address, so the caller must pass the shared object and not a copy.
    if (&tool == &tweezers) {
        // A germ is caught here so that lifting the finger drops it.
        chase(player, germs[0]);
        EXPECT_TRUE(player.heard("plucker.mp3"));
    }
    player.lift();
    player.wait(0.3);

    EXPECT_THAT(player.sightings(tool.panel).at(0).box.centre(), IsNear(home.x, home.y));
    EXPECT_FALSE(player.sees("Indication.png"));
}

TEST(EarSurgery, IsPlayedBackToTheChoiceEvenWithTheFingerBesideEverything)
{
    for (const Point miss : misses) {
        expectWholeSurgery(miss, [](Player& player) {
            playEarExamination(player);
            playEarTreatment(player);
        });
    }
}

TEST(EarSurgery, IsFinishedByAChildWhoLetsGoOfEveryToolAndDropsAGerm)
{
    expectWholeSurgery({}, [](Player& player) {
        for (const Gesture* tool :
             {&shaver, &torch, &dropper, &endoscope, &suction, &laser, &cream, &tweezers, &spray}) {
            letGoHalfway(player, *tool);
            use(player, *tool);
        }
    });
}

} // namespace
} // namespace kelvara::ear
