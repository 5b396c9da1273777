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

/// Every finished step is rewarded with stars and a chime, however soon the child takes the next tool.
TEST(Rewards, EveryStepChimesAtTheOrdinaryPaceAndAtAQuickOne)
{
    struct Expected {
        Surgery surgery;
        int chimes; // from the choice to the completion screen
    };
    constexpr Expected surgeries[] = {
        {Surgery::stomach, 17}, {Surgery::heart, 21}, {Surgery::ear, 16}, {Surgery::liver, 15}};
    for (const auto& [surgery, chimes] : surgeries) {
        for (const double pace : {1.0, 0.25}) {
            SCOPED_TRACE(testing::Message() << "surgery " << static_cast<int>(surgery) << " at pace " << pace);
            Player player;
            player.pace = pace;
            playToChoice(player);
            chooseSurgery(player, surgery);
            player.recorder.forgetEvents(); // the choice's own chimes
            ASSERT_TRUE(finishSurgery(player, surgery));

            EXPECT_EQ(player.count("sound", toolCompleteSound), chimes);
            if (surgery == Surgery::ear) {
                EXPECT_EQ(chimesBefore(player, "phase3_EarView"), 4) << "one for each tool of the examination";
            }
        }
    }
}

} // namespace
} // namespace kelvara
