#include "Classes/shell/GameApplication.h"
#include "engine/Character.h"
#include "engine/ParticleSystem.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include <malloc.h>

#include <array>
#include <fstream>
#include <memory>

namespace kelvara {
namespace {

namespace fs = std::filesystem;

struct Release {
    void operator()(void* block) const { ::operator delete(block); }
};

/// malloc keeps a few freed blocks of each small size aside for the thread that freed them and counts them as in use;
/// how many depends on what the program freed last, so the count drifts by tens of kilobytes as play goes on. Filling
/// every one of those caches to the brim before each measure makes them weigh the same every time.
std::size_t bytesInUse()
{
    constexpr std::size_t largestCached = 1032;
    constexpr std::size_t step = 16;
    constexpr int blocksPerSize = 16; // more than any cache holds; the rest go back to the heap as free
    for (std::size_t size = 24; size <= largestCached; size += step) {
        std::array<std::unique_ptr<void, Release>, blocksPerSize> blocks;
        for (auto& block : blocks)
            block.reset(::operator new(size));
    }
    return mallinfo2().uordblks;
}

TEST(LongPlay, TwentySurgeriesLeaveNoMoreBehindThanFour)
{
    Player player;
    const auto playAllFour = [&] {
        for (const Surgery surgery : surgeries)
            EXPECT_TRUE(finishSurgery(player, surgery));
        expectNothingAmiss(player);
        player.recorder.forgetEvents();
        return std::pair(Node::liveCount(), static_cast<double>(bytesInUse()));
    };
    const auto [nodes, bytes] = playAllFour();
    for (int round = 2; round < 5; ++round)
        playAllFour();
    const auto [nodesLater, bytesLater] = playAllFour();

    EXPECT_EQ(nodesLater, nodes);
    EXPECT_NEAR(bytesLater, bytes, 4 * 1024) << "something is kept from each surgery";
    std::printf("%d nodes; %.0f bytes after four surgeries, %.0f after twenty\n", nodes, bytes, bytesLater);
}

/// Cut short, or with a few bytes overwritten by others that look as if they belonged.
std::string damaged(std::string text, Random& random)
{
    constexpr std::string_view noise = "0123456789e-.,\"[]{}<>/ \xff";
    if (random.next() % 4 == 0)
        return text.substr(0, random.next() % text.size());
    for (unsigned count = random.next() % 4 + 1; count > 0; --count)
        text[random.next() % text.size()] = noise[random.next() % noise.size()];
    return text;
}

TEST(LongPlay, DamagedParticleCharacterLanguageAndSettingsFilesNeverCrashIt)
{
    const TemporaryFolder folder;
    {
        const Player firstLaunch({.data = folder.path()});
    }
    std::map<fs::path, std::string> texts{{"settings.json", contentOf(folder.path() / "settings.json")}};
    for (const fs::path& file : fs::directory_iterator(builtAssets())) {
        if (file.extension() == ".plist" || file.extension() == ".json" || file.extension() == ".atlas")
            texts[file.filename()] = contentOf(file);
        else
            fs::create_symlink(file, folder.path() / file.filename());
    }

    Random random(1);
    for (int round = 0; round < 60; ++round) {
        for (const auto& [name, text] : texts)
            std::ofstream(folder.path() / name) << (random.next() % 3 == 0 ? text : damaged(text, random));
        Player player({.resources = folder.path(), .data = folder.path()});
        KivMultiLanguageString("Play");
        for (const auto& [name, text] : texts) {
            Scene& scene = *director().runningScene();
            if (name.extension() == ".plist")
                scene.add<ParticleSystem>(name.string()).placeAt({384, 512});
            else if (name.extension() == ".atlas")
                scene.add<Character>(name.stem().string() + ".json", name.string())
                    .setAnimation(0, "Tap", true)
                    .bounds();
        }
        player.playFrame = [](Engine& game) {
            game.step();
            game.draw();
        };
        EXPECT_TRUE(player.waitForScene("Main_screen_surgry"));
    }
}

} // namespace
} // namespace kelvara
