#pragma once

#include "engine/Engine.h"
#include "platform/headless/HeadlessScreen.h"
#include "platform/headless/Recorder.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>

namespace kelvara {

using namespace engine;

/// From the space of a layer in the tall layout to the screen.
constexpr Point onScreen(Point point)
{
    return {point.x, 0.8 * point.y + 102.4};
}

/// And back.
constexpr Point inLayer(Point screen)
{
    return {screen.x, (screen.y - 102.4) / 0.8};
}

/// A picture that is being drawn.
struct Sighting {
    Rect box; // in the space of a layer in the tall layout
    int opacity;
};

/// How a player's game starts.
struct Launch {
    unsigned seed = 1;
    std::filesystem::path resources{}; // the assets built beside the program
    std::filesystem::path data{};      // a fresh temporary folder
    Size frame{768, 1280};
    std::string language = "en";
    // Real parts in place of the headless ones.
    Screen* screen = nullptr;
    Speaker* speaker = nullptr;
    Host* host = nullptr;
};

/// Launches the real game on a virtual clock and plays it through the real input path, with a fresh game state.
class Player {
public:
    explicit Player(const Launch& launch = {});
    ~Player();

    /// Skips to a scene.
    void open(std::unique_ptr<Scene> scene);
    /// Skips to a new scene of this layer class, and returns the layer.
    template <class GameScene>
    GameScene& open()
    {
        open(GameScene::scene());
        return dynamic_cast<GameScene&>(*director().runningScene()->childWithTag(0));
    }

    // Time.

    void step();
    void wait(Seconds duration);
    bool waitUntil(const std::function<bool()>& condition, Seconds patience = 20);
    /// Until that scene runs and takes input.
    bool waitForScene(std::string_view name, Seconds patience = 20);
    Seconds now() const { return recorder.now(); }

    // Single events, on the screen. Each takes one frame.

    void down(Point point, int finger = 0);
    void move(Point point, int finger = 0);
    void up(Point point, int finger = 0);
    void cancel(Point point, int finger = 0);
    void back();
    void background();
    void foreground();
    void banner(const std::string& text);

    // Gestures of one finger, in the space of a layer in the tall layout. Each lands `miss` beside its aim.

    void press(Point point);
    /// At `fingerSpeed`, one move a frame.
    void slideTo(Point point);
    /// Stays where it is, trembling as a real finger does.
    void hover(Seconds duration);
    void lift();
    void tap(Point point);
    /// Hovers at the end for one pulse of the ring before it lets go.
    void drag(Point from, Point to);

    // What a player would notice.

    /// Empty during a transition.
    std::string scene() const;
    /// From back to front.
    std::vector<Sighting> sightings(std::string_view picture) const;
    bool sees(std::string_view picture) const { return !sightings(picture).empty(); }
    /// The box of a picture that is being drawn.
    Rect boxOf(std::string_view picture) const { return sightings(picture).at(0).box; }
    /// The texts of all events of one kind so far; `headless::Event` lists the kinds.
    std::vector<std::string> all(std::string_view kind) const;
    int count(std::string_view kind, std::string_view text) const;
    bool heard(std::string_view file) const { return count("sound", file) + count("loop", file) > 0; }
    bool screenshot(const std::filesystem::path& file) const;

    Engine& game() const { return *engine_; }

    Point miss;
    /// How long the pauses of `wait` and `hover` last: 1 as asked, less for a quicker child.
    double pace = 1;
    /// How far the finger of `slideTo` goes between two moves, in units; a quick flick passes more at once.
    double fingerSpeed = 10;
    /// Runs in place of the game's step, which it must take; for those who draw or measure each frame.
    std::function<void(Engine&)> playFrame = &Engine::step;
    /// Sees each touch on its way to the game.
    std::function<void(TouchPhase, Touch)> onTouch;
    headless::Recorder recorder;

private:
    void touch(TouchPhase phase, Touch touch);

    TemporaryFolder folder_;
    headless::HeadlessScreen screen_;
    std::function<void()> restoreGameState_;
    std::unique_ptr<Engine> engine_;
    Point finger_;
};

/// The packaged assets in the build folder of the running program.
std::filesystem::path builtAssets();

} // namespace kelvara
