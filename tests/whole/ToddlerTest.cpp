#include "tests/whole/Toddler.h"
#include "tests/support/Checks.h"

namespace kelvara {
namespace {

/// KELVARA_TODDLERS=1000 mashes more surgeries than the usual few.
unsigned toddlers()
{
    const char* wanted = std::getenv("KELVARA_TODDLERS");
    return wanted ? static_cast<unsigned>(std::atoi(wanted)) : 48;
}

class Toddlers : public testing::TestWithParam<unsigned> {};

TEST_P(Toddlers, CannotBreakASurgery)
{
    const unsigned seed = GetParam();
    const Surgery surgery = surgeries.at(seed % surgeries.size());
    Player player({.seed = seed});
    Toddler toddler(player, seed);

    // Each toddler tires after another number of bursts, so that the careful player takes over in every scene.
    for (unsigned burst = 0; burst <= seed / 4 * 7 % 40 && player.scene() != "Heart_Done"; ++burst) {
        toddler.letPlay(surgery);
        toddler.mash();
    }

    player.tap({760, 1000}); // a cancelled touch is never heard of; the end of any other lets go for it
    player.wait(5);
    EXPECT_THAT(player.recorder.loops(), IsEmpty()) << "in " << player.scene();
    if (!finishSurgery(player, surgery)) {
        const std::string picture = testing::TempDir() + "stuck-" + std::to_string(seed) + ".png";
        player.screenshot(picture);
        FAIL() << "stuck in " << player.scene() << ": see " << picture;
    }
    expectNothingAmiss(player);
}

INSTANTIATE_TEST_SUITE_P(Seeded, Toddlers, testing::Range(0U, toddlers()));

} // namespace
} // namespace kelvara
