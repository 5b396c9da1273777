/*
 * Alternates a careful player with random mashing on one shared game. Play is cut off by an
 * exception thrown from the frame callback, which can land in mid-gesture, and the finger then on
 * the screen becomes finger 0 of the mashing. Mashing sends its touches straight to the game's
 * input and ends by lifting the fingers and levelling the scene, so that careful play can resume.
 * Each random choice draws from one generator, so the order of the draws is part of what a seed
 * reproduces.
 */
#include "tests/whole/Toddler.h"

#include <cmath>

namespace kelvara {
namespace {

// Carries nothing: it only unwinds playScene from whatever depth the frame callback was reached
// at.
struct Snatched {};

constexpr Point homeButton = onScreen({60, 1096});

/// The routes aim at a screen without a banner, so it is taken from each scene that the careful player meets.
void stepWithoutBanner(Engine& game)
{
    game.step();
    game.director.runningScene()->setScaleY(1);
}

} // namespace

void Toddler::letPlay(Surgery surgery)
{
    // Now and then long enough to get through a whole scene, or the later ones would seldom be mashed.
    const Seconds until = player_.now() + random_.between(0, chance(0.75) ? 5 : 40);
    // Mirrors the player's touch into finger 0, so that mash can drag or lift it where the player
    // left off.
    player_.onTouch = [this](TouchPhase phase, Touch touch) {
        fingers_[0] = {phase == TouchPhase::began || phase == TouchPhase::moved, touch.position, touch.position};
    };
    player_.playFrame = [&](Engine& game) {
        stepWithoutBanner(game);
        if (player_.now() >= until || player_.scene() == "Heart_Done")
            throw Snatched{};
    };
    try {
        // Left only by the throw above.
        for (;; player_.step())
            playScene(player_, surgery);
    } catch (const Snatched&) {
        player_.onTouch = nullptr;
        player_.playFrame = stepWithoutBanner;
    }
}

void Toddler::mash()
{
    player_.playFrame = &Engine::step;
    for (const Seconds until = player_.now() + random_.between(0.2, 4); player_.now() < until; player_.step()) {
        for (int number = 0; number < 3; ++number)
            useFinger(number);
        meddle();
    }

    // Meddling may have left the game in the background.
    player_.foreground();
    for (int number = 0; number < 3; ++number) {
        if (fingers_.at(number).down)
            send(chance(0.2) ? TouchPhase::cancelled : TouchPhase::ended, number);
    }
    player_.playFrame = stepWithoutBanner;
    // One frame takes the banner's scaling off before the player aims again.
    player_.step();
}

/// A child goes for what it sees, and misses.
Point Toddler::somewhere()
{
    const Frame frame = director().compose();
    if (chance(0.25) || frame.sheets.empty())
        return {random_.between(-20, 788), random_.between(-20, 1044)};
    if (chance(0.3))
        return {random_.between(0, 768), random_.between(120, 260)}; // the shelf
    const std::vector<Quad>& quads = frame.sheets.back().quads;
    const Quad& quad = quads[random_.next() % quads.size()];
    return quad.toScreen(quad.source.size().centre()) + Point{random_.between(-60, 60), random_.between(-60, 60)};
}

void Toddler::useFinger(int number)
{
    Finger& finger = fingers_.at(number);
    if (!finger.down) {
        if (!chance(0.08))
            return;
        const Point place = somewhere();
        const Point fromHome = place - homeButton;
        if (std::hypot(fromHome.x, fromHome.y) < 90 && chance(0.9))
            return; // or few surgeries would get far
        finger = {true, place, place};
        send(TouchPhase::began, number);
    } else if (chance(finger.speed == 0 ? 0.2 : 0.03)) {
        // A finger has no speed until its first goal, so many touches end as taps; a dragging one
        // lifts far less often.
        send(chance(0.1) ? TouchPhase::cancelled : TouchPhase::ended, number);
    } else if (finger.place == finger.goal) {
        finger.goal = somewhere();
        finger.speed = random_.between(5, chance(0.2) ? 400 : 60);
    } else {
        const Point way = finger.goal - finger.place;
        const double distance = std::hypot(way.x, way.y);
        // The last stride lands exactly on the goal, which the equality test above relies on: at
        // speed 40, a distance of 100 shrinks to 60, 20, then 0.
        finger.place = distance <= finger.speed ? finger.goal : finger.place + way * (finger.speed / distance);
        send(TouchPhase::moved, number);
    }
}

void Toddler::send(TouchPhase phase, int number)
{
    Finger& finger = fingers_.at(number);
    finger.down = phase == TouchPhase::began || phase == TouchPhase::moved;
    player_.game().input.touch(phase, {number, finger.place});
}

void Toddler::meddle()
{
    if (chance(0.002))
        player_.back();
    // A paused game returns after about ten frames on average, or pauses would eat up the burst.
    if (chance(director().isPaused() ? 0.1 : 0.002))
        director().isPaused() ? player_.foreground() : player_.background();
    if (chance(0.002))
        player_.banner(std::array{"89", "79", "0", "100", "banner", "-5"}.at(random_.next() % 6));
}

} // namespace kelvara
