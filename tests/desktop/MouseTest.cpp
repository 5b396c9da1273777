/*
 * Plays the surgery twice, first headless and then in the built program under a virtual display,
 * and compares the two. The headless run yields a script of mouse gestures for each scene and the
 * list of scene names; a helper gets the script folder and the names, and the program's output
 * must begin with that list.
 */
#include "tests/desktop/Command.h"
#include "tests/support/Checks.h"
#include "tests/support/Routes.h"

#include <fstream>

namespace kelvara {
namespace {

namespace fs = std::filesystem;

/// Plays the heart surgery without a window and writes each scene's touches down for xdotool. Returns the scenes.
std::vector<std::string> recordGestures(const fs::path& folder)
{
    Player player;
    std::size_t scene = 0;
    std::ofstream script(folder / "0.xdo");
    Seconds written = 0;
    const auto waitUntilNow = [&] {
        // The exchange returns the time of the previous entry and stores the present one, so
        // touches at 1 s and 1.25 s give pauses of 1 and 0.25.
        script << "sleep " << player.now() - std::exchange(written, player.now()) << '\n';
    };

    player.onTouch = [&](TouchPhase phase, Touch touch) {
        waitUntilNow();
        // Game units, 768 by 1024 with y upwards, become pixels, 480 by 800 with y downwards:
        // (384, 256) turns into 240 600.
        script << "mousemove " << std::lround(touch.position.x * 480 / 768) << ' '
               << std::lround(800 - touch.position.y * 800 / 1024) << '\n';
        if (phase != TouchPhase::moved)
            script << (phase == TouchPhase::began ? "mousedown 1\n" : "mouseup 1\n");
    };
    player.playFrame = [&, running = player.scene()](Engine& game) mutable {
        game.step();
        if (game.director.inTransition() || player.scene() == running)
            return;
        running = player.scene();
        // This last pause must go into the old script before the next one opens; the new script's
        // first pause then counts from here.
        waitUntilNow();
        script << "mouseup 1\nsleep 0.3\n";
        script = std::ofstream(folder / (std::to_string(++scene) + ".xdo"));
    };
    finishSurgery(player, Surgery::heart);
    return player.all("scene");
}

int loudestSample(const fs::path& file)
{
    std::vector<std::int16_t> samples(fs::file_size(file) / sizeof(std::int16_t));
    std::ifstream(file, std::ios::binary)
        .read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(std::span(samples).size_bytes()));
    int loudest = 0;
    for (const int sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    return loudest;
}

TEST(RealWindow, TheHeartSurgeryIsPlayedWithTheMouseAndItsSoundDoesNotClip)
{
    const TemporaryFolder folder;
    const std::vector<std::string> scenes = recordGestures(folder.path());
    std::string line = "xvfb-run --auto-servernum --server-args='-screen 0 480x800x24' " +
                       quoted(fs::path(KELVARA_TESTS_DIR) / "desktop/play-with-mouse") + ' ' +
                       quoted(builtAssets().parent_path() / "kelvara") + ' ' + quoted(folder.path());
    std::string shown;
    for (const std::string& scene : scenes) {
        // The last scene is expected in the output but not handed to the helper.
        line += &scene == &scenes.back() ? "" : ' ' + scene;
        shown += scene + '\n';
    }

    // The graphics driver keeps memory until the process ends, which is none of the game's leaks.
    const Outcome outcome = runCommand("ASAN_OPTIONS=detect_leaks=0 " + line);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, testing::StartsWith(shown));
    EXPECT_THAT(loudestSample(folder.path() / "mix.raw"), testing::AllOf(testing::Gt(5000), testing::Lt(32767)));
}

} // namespace
} // namespace kelvara
