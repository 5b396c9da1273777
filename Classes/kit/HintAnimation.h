#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// Shows a child what to do next: a ring that pulses where the tool belongs, and a hand that shows a stroke.
/// Some scenes also use the ring's box as their drop area, so that area breathes with it.
class HintAnimation final : public Creatable<HintAnimation, GameLayer> {
public:
    Ref<Sprite> Round_Hint_Sprite;

    void RoundHint(Point target, Seconds delay = 0);
    void HideRoundHint();
    /// Hides hand and ring.
    void HideHint();

    /// The hand strokes again and again, a little to the right of the two points.
    void OneWayHintAnimation(Seconds delay, Point from, Point to, unsigned times, Seconds stroke);
    void TwoWayHintAnimation(Seconds delay, Point from, Point to, unsigned times, Seconds stroke);
    void BlinkHint(Point place);
    void BlinkHint(Point place, Seconds delay);

private:
    void init() override;
    Sprite& takeHand(Point place);

    Ref<Sprite> Hint_Hand_Sprite;
    Degrees Hint_Rotation = 0;
};

} // namespace kelvara
