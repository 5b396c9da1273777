// kelvara-bench: plays all four surgeries through the real window and mixer, as fast as they draw, and prints what
// that costs. What needs a fresh process is measured by running this program again with the name of a part.

#include "desktop/MainLoop.h"
#include "desktop/Memory.h"
#include "platform/sdl/Mixer.h"
#include "tests/support/Routes.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace {

using namespace kelvara;
using Milliseconds = double;

constexpr Milliseconds frameBudget = 1000.0 / 60;
constexpr ViewAttributes gameAttributes{8, 8, 8, 8, 24, 8};

Milliseconds timeOf(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<Milliseconds, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double quantile(std::vector<double> values, double share)
{
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

rusage usage()
{
    rusage used{};
    getrusage(RUSAGE_SELF, &used);
    return used;
}

double peakMebibytes()
{
    return static_cast<double>(usage().ru_maxrss) / 1024;
}

Milliseconds processorTime()
{
    const rusage used = usage();
    return static_cast<double>(used.ru_utime.tv_sec + used.ru_stime.tv_sec) * 1000 +
           static_cast<double>(used.ru_utime.tv_usec + used.ru_stime.tv_usec) / 1000;
}

struct CountingWindow : sdl::Window {
    using Window::Window;

    void present(const Frame& frame) override
    {
        ++framesDrawn;
        Window::present(frame);
    }

    int framesDrawn = 0;
};

/// What the platform made ready, and how long each took.
using Preparations = std::vector<std::pair<std::string, Seconds>>;

/// The platform's log, which keeps only what was prepared since it was last emptied.
struct PreparationLog final : Log {
    void write(std::string_view /*tag*/, std::string_view /*line*/) override {}
    void assetMissing(std::string_view /*name*/) override {}
    void sceneShown(std::string_view /*name*/) override {}
    void prepared(std::string_view what, Seconds took) override { preparations.emplace_back(what, took); }

    Preparations preparations;
};

/// The game as the desktop program runs it, with a scripted player.
struct RealGame {
    PreparationLog log;
    CountingWindow window{log, {.waitForDisplay = false}};
    std::unique_ptr<Speaker> speaker = sdl::openSpeaker(log);
    Player player{{.screen = &window, .speaker = speaker.get()}};
};

/// Draws quads that are already worked out: the least that any program would have to do.
void drawWithSdlAlone(const sdl::Window& window, const std::vector<sdl::Geometry>& quads)
{
    SDL_RenderClear(window.renderer());
    for (const sdl::Geometry& quad : quads)
        quad.draw(window.renderer());
    SDL_RenderPresent(window.renderer());
}

/// A frame of play that took longer than a frame lasts, and what it did besides drawing.
struct LateFrame {
    Milliseconds whole;
    Milliseconds stepping;
    std::string scene; // that ran, or that a transition was leaving
    bool inTransition;
    std::string nextScene; // that the transition was bringing, once known
    int framesSinceChange;
    Preparations preparations;

    void print() const
    {
        const std::string where = inTransition ? "the change from " + scene + " to " + nextScene : scene;
        std::printf("  late frame %.1f ms (stepping %.1f ms) in %s, %d frames after the change:", whole, stepping,
                    where.c_str(), framesSinceChange);
        const char* separator = "";
        for (const auto& [what, took] : preparations) {
            std::printf("%s %s in %.1f ms", separator, what.c_str(), 1000 * took);
            separator = ";";
        }
        std::printf("%s\n", preparations.empty() ? " nothing prepared" : "");
    }
};

/// Plays each frame and keeps its times.
class FrameMeter {
public:
    explicit FrameMeter(RealGame& game) : game_(game) {}

    void playFrame(Engine& engine)
    {
        const Scene* const sceneBefore = engine.director.runningScene();
        game_.log.preparations.clear();
        Frame frame;
        const Milliseconds stepping = timeOf([&] {
            engine.step();
            frame = engine.director.compose();
        });
        const Milliseconds whole = stepping + timeOf([&] { game_.window.present(frame); });

        const bool sceneChanged = engine.director.runningScene() != sceneBefore;
        (sceneChanged ? building_ : playing_).push_back(whole);
        noteScene();
        if (!sceneChanged && whole > frameBudget)
            late_.push_back({whole,
                             stepping,
                             lastScene_,
                             engine.director.inTransition(),
                             {},
                             framesSinceChange_ + 1,
                             game_.log.preparations});
        if (!engine.director.inTransition())
            steppingByScene_[game_.player.scene()].push_back(stepping);
        if (playing_.size() % 4 == 0 && frame.sheets.size() == 1)
            compareWithSdlAlone(frame, whole);
        game_.player.recorder.forgetEvents();

        // Pictures are decoded in the background, so a new scene gets the real time that it would have in play.
        framesSinceChange_ = sceneChanged ? 0 : framesSinceChange_ + 1;
        if (framesSinceChange_ < 30)
            std::this_thread::sleep_for(std::chrono::duration<Milliseconds, std::milli>(frameBudget - whole));
    }

    void report() const
    {
        std::pair<Milliseconds, std::string> heaviest;
        for (const auto& [scene, times] : steppingByScene_)
            heaviest = std::max(heaviest, {quantile(times, 0.5), scene});
        const auto late = std::ranges::count_if(playing_, [](Milliseconds time) { return time > frameBudget; });

        std::printf("stepping and walking the tree  %.3f ms = %.2f%% of a frame (median in %s)\n", heaviest.first,
                    100 * heaviest.first / frameBudget, heaviest.second.c_str());
        std::printf("a whole frame                  %.2f times SDL alone (%.2f ms against %.2f ms)\n",
                    whole_ / sdlAlone_, whole_ / compared_, sdlAlone_ / compared_);
        std::printf(
            "frames of play                 median %.1f ms, 99.9%% %.1f ms, longest %.1f ms; %td of %zu over %.1f ms\n",
            quantile(playing_, 0.5), quantile(playing_, 0.999), quantile(playing_, 1), late, playing_.size(),
            frameBudget);
        std::printf("frames that build a scene      longest %.1f ms of %zu\n", quantile(building_, 1),
                    building_.size());
        for (const LateFrame& frame : late_)
            frame.print();
    }

private:
    /// Keeps the name of the scene that runs, and gives it to the late frames of the transition that brought it.
    void noteScene()
    {
        const std::string scene = game_.player.scene();
        if (scene.empty() || scene == lastScene_)
            return;
        for (LateFrame& frame : late_) {
            if (frame.inTransition && frame.nextScene.empty())
                frame.nextScene = scene;
        }
        lastScene_ = scene;
    }

    void compareWithSdlAlone(const Frame& frame, Milliseconds whole)
    {
        const auto quads = game_.window.geometryOf(frame.sheets.front(), frame.size, game_.window.frameSize());
        sdlAlone_ += timeOf([&] { drawWithSdlAlone(game_.window, quads); });
        whole_ += whole;
        ++compared_;
    }

    RealGame& game_;
    std::map<std::string, std::vector<Milliseconds>> steppingByScene_;
    std::vector<Milliseconds> playing_;
    std::vector<Milliseconds> building_;
    std::vector<LateFrame> late_;
    std::string lastScene_;
    Milliseconds whole_ = 0;
    Milliseconds sdlAlone_ = 0;
    int compared_ = 0;
    int framesSinceChange_ = 0;
};

bool playAllSurgeries(RealGame& game)
{
    SDL_RendererInfo renderer{};
    SDL_GetRendererInfo(game.window.renderer(), &renderer);
    const Size size = game.window.frameSize();
    std::printf("renderer %s, %.0f x %.0f pixels\n", renderer.name, size.width, size.height);

    FrameMeter meter(game);
    game.player.game().draw(); // the first frame has a figure of its own
    game.player.playFrame = std::bind_front(&FrameMeter::playFrame, &meter);
    const bool finished =
        std::ranges::all_of(surgeries, [&](Surgery each) { return finishSurgery(game.player, each); });
    game.player.playFrame = &Engine::step;
    meter.report();
    return finished;
}

void stayMinimised(RealGame& game)
{
    constexpr Uint32 duration = 5000;
    SDL_Event minimise{.window = {SDL_WINDOWEVENT, 0, 0, SDL_WINDOWEVENT_MINIMIZED, 0, 0, 0, 0, 0}};
    SDL_PushEvent(&minimise);
    const std::jthread closer([] {
        SDL_Delay(duration);
        SDL_Event close{.type = SDL_QUIT};
        SDL_PushEvent(&close);
    });

    desktop::DesktopHost host(game.log);
    const int framesBefore = game.window.framesDrawn;
    const Milliseconds before = processorTime();
    desktop::playUntilClosed(game.player.game(), game.window, host);
    std::printf("minimised                      %d frames drawn, %.2f%% of a core\n",
                game.window.framesDrawn - framesBefore, 100 * (processorTime() - before) / duration);
}

// The parts that run in a process of their own. Each prints its peak memory as soon as its first frame is up.

void reportFirstFrame()
{
    std::printf("%f\n", peakMebibytes());
    std::fflush(stdout);
}

void showEmptyWindow()
{
    PreparationLog log;
    sdl::Window window(log, {.waitForDisplay = false});
    window.setAttributes(gameAttributes);
    window.open({});
    drawWithSdlAlone(window, {});
    reportFirstFrame();
}

void showFirstFrame()
{
    const RealGame game;
    game.player.game().draw();
    reportFirstFrame();
}

struct Start {
    std::vector<Milliseconds> times;
    double mebibytes = 0;

    void measure(const char* part)
    {
        const std::string command = "exec \"" + std::filesystem::read_symlink("/proc/self/exe").string() + "\" " + part;
        std::FILE* child = nullptr;
        times.push_back(timeOf([&] {
            child = popen(command.c_str(), "r");
            if (!child || std::fscanf(child, "%lf", &mebibytes) != 1)
                throw std::runtime_error(std::string("cannot measure ") + part);
        }));
        pclose(child);
    }
};

bool measureAll()
{
    Start empty;
    Start first;
    for (int round = 0; round < 15; ++round) {
        empty.measure("empty-window");
        first.measure("first-frame");
    }

    RealGame game;
    const bool finished = playAllSurgeries(game);
    const Milliseconds gameTime = quantile(first.times, 0.5);
    const Milliseconds emptyTime = quantile(empty.times, 0.5);
    std::printf("first frame                    %.2f times an empty window's (%.0f ms against %.0f ms)\n",
                gameTime / emptyTime, gameTime, emptyTime);
    std::printf("peak memory                    %.0f MiB over an empty window's %.0f MiB\n",
                peakMebibytes() - empty.mebibytes, empty.mebibytes);
    stayMinimised(game);
    return finished;
}

} // namespace

int main(int count, char** arguments)
try {
    const std::string_view part = count > 1 ? arguments[1] : "";
    if (part == "empty-window") {
        showEmptyWindow();
        return 0;
    }
    desktop::prepareHeapForPictures();
    if (part == "first-frame")
        showFirstFrame();
    else if (!measureAll())
        throw std::runtime_error("a surgery could not be finished");
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kelvara-bench: %s\n", error.what());
    return 1;
}
