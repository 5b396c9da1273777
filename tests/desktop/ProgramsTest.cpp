/*
 * Runs the built programs through the shell and checks exit status and printed text, then tests
 * two pieces of the desktop host within this process: the exit prompt and the pacing of steps. The
 * shell tests find the programs beside the built assets. Settings, logs and pictures go to
 * temporary folders.
 */
#include "desktop/DesktopHost.h"
#include "desktop/Pacer.h"
#include "tests/desktop/Command.h"
#include "tests/support/Checks.h"

#include <fstream>

namespace kelvara {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

const fs::path buildFolder = builtAssets().parent_path();
const std::string game = quoted(buildFolder / "kelvara");
const std::string drive = quoted(buildFolder / "kelvara-drive");

TEST(Program, SaysWhatIsWrongAndFails)
{
    const TemporaryFolder bare;
    // The lone copy has no assets beside it, which the fourth case needs.
    fs::copy(buildFolder / "kelvara", bare.path());
    const struct {
        std::string line;
        int status;
        const char* says;
    } cases[]{
        {game + " --help", 0, "--fullscreen"},
        {game + " --fulscreen", 2, "unknown option --fulscreen"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=/nowhere " + game, 1, "no display"},
        {quoted(bare.path() / "kelvara"), 1, "no assets in"},
        {"printf 'wait 1\\nmove 3 x\\n' | " + drive, 2, "line 2: move 3 x"},
        {drive + " --seed", 2, "usage"},
    };
    for (const auto& [line, status, says] : cases) {
        const Outcome outcome = runCommand(line);
        EXPECT_EQ(outcome.status, status) << line;
        EXPECT_THAT(outcome.output, HasSubstr(says));
    }
}

TEST(Program, RunsInstalledFromAnyFolderWithoutSoundAndKeepsItsSettings)
{
    const TemporaryFolder prefix;
    const std::string here = quoted(prefix.path());
    ASSERT_EQ(runCommand("cmake --install " + quoted(buildFolder) + " --prefix " + here).status, 0);

    // It is asked to close as soon as the title screen runs.
    const Outcome outcome = runCommand(
        "cd / && : >" + here + "/log; XDG_DATA_HOME=" + here + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=none " + here +
        "/bin/kelvara --verbose 2>" + here + "/log & until grep -q 'scene: Main' " + here +
        "/log || ! kill -0 $!; do sleep 0.1; done; kill $!; wait $! && cat " + here + "/log");
    // The line ends in wait && cat, so a zero status means that the program itself ended with
    // zero, and the log reaches the output in that case alone. The log file is made beforehand so
    // that grep has something to read, and kill -0 ends the polling if the program dies early.
    EXPECT_EQ(outcome.status, 0);
    EXPECT_THAT(outcome.output, HasSubstr("Playing silently"));
    EXPECT_THAT(outcome.output, HasSubstr("host: sendScreen Kelvara : Main_screen_surgry"));
    EXPECT_THAT(outcome.output, Not(HasSubstr("missing")));
    EXPECT_TRUE(fs::exists(prefix.path() / "kelvara/settings.json"));

    // The sound library complains about a damaged tune on the standard error stream; only --verbose lets it out.
    std::ofstream(prefix.path() / "share/kelvara/Main_Screen_Sound.mp3") << "not a tune";
    const struct {
        const char* option;
        bool says;
    } runs[]{{"--verbose", true}, {"", false}};
    for (const auto& [option, says] : runs) {
        // The file's return is the sign that the program is running, so the one left by the run
        // before must go first.
        fs::remove(prefix.path() / "kelvara/settings.json");
        const Outcome damaged =
            runCommand("cd / && XDG_DATA_HOME=" + here + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + here +
                       "/bin/kelvara " + option + " & until [ -e " + here +
                       "/kelvara/settings.json ] || ! kill -0 $!; do sleep 0.1; done; sleep 1; "
                       "kill $!; wait $!");
        EXPECT_EQ(damaged.status, 0);
        EXPECT_EQ(damaged.output.find("Main_Screen_Sound.mp3") != std::string::npos, says) << damaged.output;
        // Without --verbose even the standard error stream must stay empty, since runCommand
        // catches both.
        EXPECT_EQ(damaged.output.empty(), !says) << damaged.output;
    }
}

TEST(Program, FillsTheScreenWhenAskedEvenWithoutAWindowManager)
{
    const TemporaryFolder folder;
    const Outcome outcome =
        runCommand("xvfb-run --auto-servernum --server-args='-screen 0 1280x800x24' sh -c 'XDG_DATA_HOME=" +
                   folder.path().string() + " SDL_AUDIODRIVER=dummy " + game +
                   " --fullscreen & xdotool search --sync --onlyvisible --name ^Kelvara$ getwindowgeometry; kill $!'");
    // The window must measure as much as the virtual screen.
    EXPECT_THAT(outcome.output, HasSubstr("Geometry: 1280x800"));
}

TEST(Drive, PrintsEachEventWithItsTimeAndRepeatsItself)
{
    const TemporaryFolder folder;
    // The name of the picture differs between the two runs, but the program answers a shot with a
    // bare ok, so the outputs can be compared whole.
    const auto play = [&](const char* shot) {
        return runCommand("printf 'wait 6\\ndown 370 230\\nup 370 230 0\\nwait 3\\nstats\\nshot " +
                          (folder.path() / shot).string() + "\\n' | " + drive + " --seed 7");
    };
    const Outcome first = play("a.png");
    EXPECT_EQ(first.status, 0);
    for (const char* line :
         {"0.000 scene SplashScreen\n", "0.500 music Main_Screen_Sound.mp3\n", "6.000 ok\n",
          "6.000 sound play button.mp3\n", "7.300 scene LoadingScene\n", "9.033 stats depth=1 nodes="})
        EXPECT_THAT(first.output, HasSubstr(line));

    EXPECT_EQ(play("b.png").output, first.output);
    EXPECT_EQ(runCommand("cd " + quoted(folder.path()) + " && cmp a.png b.png").status, 0);
}

TEST(ExitPrompt, CoversTheTitleUntilItIsAnsweredOrTheBackKeyIsPressedAgain)
{
    constexpr Point playButton{370, 160};
    headless::Recorder log;
    desktop::DesktopHost host(log);
    Player player({.host = &host});
    const auto pressBack = [&] {
        player.back();
        player.wait(0.5);
    };
    player.wait(6);

    // While the prompt is open, a tap on the play button beneath must not get through.
    pressBack();
    player.tap(playButton);
    EXPECT_FALSE(player.heard("play button.mp3"));
    player.tap(player.sightings("exit_stay.png").at(0).box.centre());
    EXPECT_FALSE(player.sees("Leave the game?"));

    // The first press opens the prompt and the second closes it, without asking the host to exit.
    pressBack();
    pressBack();
    EXPECT_FALSE(player.sees("Leave the game?") || host.wantsToExit());

    pressBack();
    player.tap(player.sightings("exit_leave.png").at(0).box.centre());
    EXPECT_TRUE(host.wantsToExit());
    expectNothingAmiss(player);
}

TEST(Pacer, StepsSixtyTimesASecondOnAnyDisplayAndDoesNotRaceAfterAStall)
{
    for (const int rate : {30, 50, 60, 75, 144, 240}) {
        desktop::Pacer pacer(1.0 / 60);
        int steps = 0;
        for (int frame = 0; frame < 10 * rate; ++frame) {
            // Frame times swing by 2 ms about the mean: at 60 Hz they are 14.7 and 18.7 ms, yet
            // after two frames each must yield exactly one step.
            const int due = pacer.stepsAfter(1.0 / rate + (frame % 2 == 0 ? -0.002 : 0.002));
            EXPECT_TRUE(rate != 60 || frame < 2 || due == 1) << "jitter must not show";
            steps += due;
        }
        // Ten seconds of frames at 60 steps a second make 600.
        EXPECT_NEAR(steps, 600, 1) << rate << " Hz";
        // Thirty seconds would be 1800 steps; the pacer must drop nearly all of them.
        EXPECT_LE(pacer.stepsAfter(30), 6);
    }
}

} // namespace
} // namespace kelvara
