#include "Classes/kit/ToolSteps.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include <algorithm>

namespace kelvara {
namespace {

/// The chimes heard before that scene came.
long chimesBefore(const Player& player, std::string_view scene)
{
    const auto& events = player.recorder.events();
    const auto came =
        std::ranges::find_if(events, [&](const auto& event) { return event.kind == "scene" && event.text == scene; });
    return std::count_if(events.begin(), came,
                         [](const auto& event) { return event.kind == "sound" && event.text == toolCompleteSound; });
}

struct Expected {
    Surgery surgery;
    int chimes; // from the choice to the completion screen
};
constexpr Expected everySurgery[] = {
    {Surgery::stomach, 17}, {Surgery::heart, 21}, {Surgery::ear, 16}, {Surgery::liver, 15}};

/// Plays one surgery from the choice to the completion screen, and keeps only what was heard on that way.
void playFromTheChoice(Player& player, Surgery surgery)
{
    playToChoice(player);
    chooseSurgery(player, surgery);
    player.recorder.forgetEvents(); // the choice's own chimes
    ASSERT_TRUE(finishSurgery(player, surgery));
}

/// Every finished step is rewarded with stars and a chime, however soon the child takes the next tool.
TEST(Rewards, EveryStepChimesAtTheOrdinaryPaceAndAtAQuickOne)
{
    for (const auto& [surgery, chimes] : everySurgery) {
        for (const double pace : {1.0, 0.25}) {
            SCOPED_TRACE(testing::Message() << "surgery " << static_cast<int>(surgery) << " at pace " << pace);
            Player player;
            player.pace = pace;
            playFromTheChoice(player, surgery);

            EXPECT_EQ(player.count("sound", toolCompleteSound), chimes);
            if (surgery == Surgery::ear) {
                EXPECT_EQ(chimesBefore(player, "phase3_EarView"), 4) << "one for each tool of the examination";
            }
        }
    }
}

/// A quick finger passes more between two touch events, and still earns every reward and every instruction.
TEST(Rewards, EveryStepChimesHoweverQuickTheFinger)
{
    constexpr std::string_view scarLine = "let me open the scar with tongs .mp3";
    for (const auto& [surgery, chimes] : everySurgery) {
        for (const double speed : {12.0, 24.0, 36.0, 60.0}) {
            SCOPED_TRACE(testing::Message()
                         << "surgery " << static_cast<int>(surgery) << " at " << speed << " units a frame");
            Player player;
            player.fingerSpeed = speed;
            playFromTheChoice(player, surgery);

            EXPECT_EQ(player.count("sound", toolCompleteSound), chimes);
            EXPECT_EQ(player.count("sound", scarLine), surgery == Surgery::ear ? 0 : 1);
        }
    }
}

} // namespace
} // namespace kelvara
