#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// What both journeys through the body share: a lens in the dusk, and a joystick that steers it in eight directions.
/// A journey lays out what there is to find, and looks for it whenever the lens has taken a step.
class LensNavigator : public SceneLayer {
protected:
    /// The journeys are not squashed as a whole, so each round thing is squashed by itself.
    static constexpr Point roundScale{1.15, 0.92};
    static constexpr int joystickZ = 50;

    struct Joystick {
        Point centre;
        double reach; // how far the knob follows the finger, as a share of half the base's picture
        Point knobScale;
    };

    /// Covers all that was added before with the dusk, and starts the per-frame step.
    void buildNavigator(const Joystick& joystick);

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    /// Any finger that lifts lets the knob go.
    void onTouchesEnded() override;

    virtual void onKnobTaken() {}
    virtual void onKnobMoved() {}
    /// Every frame in which the lens is steered, also when the window's edge holds it back.
    virtual void onLensStep(const Rect& before) = 0;

    Rect lensBox() const { return Journey_Lens->bounds(); }
    /// Takes the lens away from the joystick for good, and glides it there.
    void settleLensOn(Point place);
    /// A sound that lasts until the knob is let go or the journey is left.
    EffectId loopWhileHeld(std::string_view file);
    /// Back to the examination.
    void leave();

private:
    void steer(Point offset);
    void flying();

    Ref<Sprite> Journey_Lens;
    Ref<Sprite> Lens_Overlay;
    Ref<Sprite> Joystick_Knob;
    Point Joystick_Centre;
    double Joystick_Radius = 0;
    Point Lens_Velocity; // units a frame
    bool Knob_Held = false;
    bool Search_Active = true;
    std::vector<EffectId> heldLoops;
};

} // namespace kelvara
