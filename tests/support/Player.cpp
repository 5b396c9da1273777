/*
 * Drives a real Engine frame by frame: touches, keys and waits come down to step(), which
 * dispatches input, moves the recorder's clock on by a sixtieth of a second and plays one frame.
 * Gestures work in layer units and go through onScreen to the single events, while sightings
 * brings the composed picture back into layer units. The game keeps state in globals, so a Player
 * saves them before launch and restores them at its end; two Players alive at once would share
 * them.
 */
#include "tests/support/Player.h"

#include "Classes/shell/GameApplication.h"
#include "Classes/shell/GameState.h"
#include "Classes/shell/demoClass.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace kelvara {
namespace {

namespace fs = std::filesystem;

constexpr double framesPerSecond = 60;

long framesIn(Seconds duration)
{
    // Rounds to the nearest frame: 1.05 seconds are 63 frames, and less than half a frame is none.
    return std::lround(duration * framesPerSecond);
}

/// Returns what puts the variables back to their present values.
template <class... Variables>
std::function<void()> restorerOf(Variables&... variables)
{
    // The tie holds references and the tuple copies, so the variables must outlive the returned
    // function, as globals do.
    return [all = std::tie(variables...), saved = std::tuple(variables...)]() mutable { all = saved; };
}

std::function<void()> gameStateRestorer()
{
    // Only the variables named here are put back; a global left out would carry its value into the
    // next Player of the same process.
    return restorerOf(isIphone5, isIphone6, isIphone, I5_Width, I5_Height, checkwinsize, BtnScaleY, My_ScreenSize,
                      Which_Character_Is_Select, level_common, level_liver_comp, check_scale_stomach, coin_set,
                      rndmObject, music, effects, isSoundOn, ScalePixels, IsScaleWithAnimation, LanguageID,
                      towerPositions, isLanguageByDevice, multi_click, isMainScreen, isLevelScreen,
                      isMultiLanguagePopupOpen, isShopPopupOpen, hint_phase_3, spray_particle, event_particle);
}

} // namespace

fs::path builtAssets()
{
    // The link leads to the running binary, so the assets are found whatever the working directory
    // is.
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

// The initialiser list saves the globals before the body launches the game, so the saved values
// are those from before this game touched them.
Player::Player(const Launch& launch) : screen_(launch.frame), restoreGameState_(gameStateRestorer())
{
    engine_ =
        std::make_unique<Engine>(Platform{.screen = launch.screen ? *launch.screen : screen_,
                                          .speaker = launch.speaker ? *launch.speaker : recorder,
                                          .host = launch.host ? *launch.host : recorder,
                                          .log = recorder,
                                          .resources = launch.resources.empty() ? builtAssets() : launch.resources,
                                          .data = launch.data.empty() ? folder_.path() : launch.data,
                                          .language = launch.language,
                                          .seed = launch.seed});
    engine_->launch(appInit());
}

Player::~Player()
{
    // The engine goes first, so that whatever its end writes to the globals is undone as well.
    engine_.reset();
    restoreGameState_();
}

void Player::open(std::unique_ptr<Scene> scene)
{
    director().replace(std::move(scene));
    // The template overload reads the running scene straight after this, so the new one has to be
    // in place without a step.
    director().endFrame();
}

void Player::step()
{
    engine_->input.dispatch(); // so that what a touch causes bears the time of the touch
    recorder.advance(1 / framesPerSecond);
    playFrame(*engine_);
}

void Player::wait(Seconds duration)
{
    // The pace scales the pause: at 0.5, one second is 30 frames.
    for (long frame = framesIn(pace * duration); frame > 0; --frame)
        step();
}

bool Player::waitUntil(const std::function<bool()>& condition, Seconds patience)
{
    // Patience is not scaled by the pace, and a condition that already holds costs no frame.
    for (long frame = framesIn(patience); frame > 0 && !condition(); --frame)
        step();
    return condition();
}

bool Player::waitForScene(std::string_view name, Seconds patience)
{
    return waitUntil([&] { return scene() == name; }, patience);
}

void Player::touch(TouchPhase phase, Touch touch)
{
    if (onTouch)
        onTouch(phase, touch);
    engine_->input.touch(phase, touch);
    step();
}

void Player::down(Point point, int finger)
{
    touch(TouchPhase::began, {finger, point});
}

void Player::move(Point point, int finger)
{
    touch(TouchPhase::moved, {finger, point});
}

void Player::up(Point point, int finger)
{
    touch(TouchPhase::ended, {finger, point});
}

void Player::cancel(Point point, int finger)
{
    touch(TouchPhase::cancelled, {finger, point});
}

void Player::back()
{
    engine_->input.releaseKey(Key::back);
    step();
}

void Player::background()
{
    engine_->enterBackground();
    step();
}

void Player::foreground()
{
    engine_->enterForeground();
    step();
}

void Player::banner(const std::string& text)
{
    ScaleMyView(text);
    step();
}

void Player::press(Point point)
{
    // The finger is remembered in layer units with the miss already added, so later gestures must
    // not add it to this value again.
    finger_ = point + miss;
    down(onScreen(finger_));
}

void Player::slideTo(Point point)
{
    const Point from = finger_;
    const Point way = point + miss - from;
    // A way of 95 units at speed 10 takes 10 moves of 9.5 each. The lower bound makes even a way
    // of no length send one move.
    const int moves = std::max(1, static_cast<int>(std::ceil(std::hypot(way.x, way.y) / fingerSpeed)));
    for (int i = 1; i <= moves; ++i) {
        finger_ = from + way * (static_cast<double>(i) / moves);
        move(onScreen(finger_));
    }
}

void Player::hover(Seconds duration)
{
    // Even frames lie one unit to the right and odd ones on the spot; the count ends at 1, so the
    // finger finishes where it was.
    for (long frame = framesIn(pace * duration); frame > 0; --frame)
        move(onScreen(finger_ + Point{frame % 2 == 0 ? 1.0 : 0.0, 0}));
}

void Player::lift()
{
    up(onScreen(finger_));
}

void Player::tap(Point point)
{
    press(point);
    lift();
}

void Player::drag(Point from, Point to)
{
    press(from);
    slideTo(to);
    hover(1.05);
    lift();
}

std::string Player::scene() const
{
    return director().runningScene()->name();
}

std::vector<Sighting> Player::sightings(std::string_view picture) const
{
    // Undoes onScreen: 1.25 * y - 128 equals (y - 102.4) / 0.8, so a screen y of 640 becomes 672.
    const Transform screenToLayer = Transform::placing({0, -128}, 0, {1, 1.25});
    std::vector<Sighting> found;
    for (const Sheet& sheet : director().compose().sheets) {
        for (const Quad& quad : sheet.quads) {
            if (quad.picture && quad.picture->name() == picture)
                found.push_back({(screenToLayer * quad.toScreen).boxAround(quad.source.size()), quad.tint.alpha});
        }
    }
    return found;
}

std::vector<std::string> Player::all(std::string_view kind) const
{
    return recorder.texts(kind);
}

int Player::count(std::string_view kind, std::string_view text) const
{
    const auto matches = [&](const headless::Event& event) { return event.kind == kind && event.text == text; };
    return static_cast<int>(std::ranges::count_if(recorder.events(), matches));
}

bool Player::screenshot(const fs::path& file) const
{
    return platform().screen.save(director().compose(), {768, 1280}, file);
}

} // namespace kelvara
