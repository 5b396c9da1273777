/*
 * Runs every hint with the same two sprites, a hand and a ring, built once and parked off the
 * screen. Each new hint stops the sprite's old actions, places it and starts fresh ones, so a
 * later call replaces an earlier one.
 */
#include "Classes/kit/HintAnimation.h"

namespace kelvara {
namespace {

// Moving the sprite away matters as much as making it transparent, because scenes test the ring's
// box, which would otherwise stay on the target.
void park(Sprite& sprite)
{
    sprite.stopActions().placeAt({10000, 100000}).setOpacity(0);
}

Action ringPulse(Point small, Point large)
{
    return forever(scaleTo(0.5, small.x, small.y), wait(0.01), scaleTo(0.5, large.x, large.y), wait(0.01));
}

Action blinking()
{
    return forever(fadeIn(0.5), wait(0.5), fadeOut(0.3), wait(0.2));
}

} // namespace

void HintAnimation::init()
{
    Hint_Hand_Sprite = addSprite("Indication_Hand.png", {1000000, 1000000}).setOpacity(0);
    Round_Hint_Sprite = addSprite("Indication.png", {1000000, 1000000}).setOpacity(0);
}

void HintAnimation::RoundHint(Point target, Seconds delay)
{
    Sprite& ring = Round_Hint_Sprite->stopActions().setZ(100000).show();
    ring.placeAt(target).setScale(1, isIphone5 ? 0.85 : 1).setRotation(Hint_Rotation);
    // Only the fade waits for the delay. The pulse below runs beside it from the start, so the box
    // already breathes while the ring is still unseen.
    ring.run(sequence(wait(delay), fadeIn(0.01)));
    ring.run(isIphone5 ? ringPulse({0.25, 0.2}, {1, 0.85}) : ringPulse({0.3, 0.3}, {0.8, 0.8}));
}

void HintAnimation::HideRoundHint()
{
    park(Round_Hint_Sprite);
}

void HintAnimation::HideHint()
{
    park(Hint_Hand_Sprite);
    park(Round_Hint_Sprite);
}

void HintAnimation::OneWayHintAnimation(Seconds delay, Point from, Point to, unsigned times, Seconds stroke)
{
    constexpr Point aside{50, 0};
    // The hand vanishes before it warps back, so the return is not seen. A stroke from x 300 to x
    // 400 is drawn from 350 to 450.
    Action once = sequence(moveTo(stroke, to + aside), vanish(), warpTo(from + aside), wait(0.2), appear());
    takeHand(from + aside).run(sequence(wait(delay), appear(), fadeIn(0), repeat(times, std::move(once))));
}

void HintAnimation::TwoWayHintAnimation(Seconds delay, Point from, Point to, unsigned times, Seconds stroke)
{
    Action once = sequence(moveTo(stroke, to), moveTo(stroke, from));
    takeHand(from).show().run(sequence(wait(delay), fadeIn(0), repeat(times, std::move(once))));
}

void HintAnimation::BlinkHint(Point place)
{
    takeHand(place).show().run(blinking());
}

void HintAnimation::BlinkHint(Point place, Seconds delay)
{
    BlinkHint(place);
    // The blinking is already running, so a scale of 0 keeps the hand unseen until the delay ends
    // and it jumps to full size.
    Hint_Hand_Sprite->setScale(0).run(sequence(wait(delay), scaleTo(0, 1)));
}

Sprite& HintAnimation::takeHand(Point place)
{
    return Hint_Hand_Sprite->stopActions().setRotation(Hint_Rotation).placeAt(place);
}

} // namespace kelvara
