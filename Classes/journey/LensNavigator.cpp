#include "Classes/journey/LensNavigator.h"

#include <array>

namespace kelvara {
namespace {

constexpr double lensSpeed = 5;
/// The dusk is a small, soft picture: at the size at which it is shown it would weigh as much as a whole scene.
constexpr double overlayEnlargement = 4;

struct Heading {
    const char* name;
    Point direction;
};

/// The outer cells of a three by three grid over the joystick. On a border the earlier one wins.
constexpr std::array<Heading, 8> headings{{
    {"N", {0, 1}},
    {"S", {0, -1}},
    {"W", {-1, 0}},
    {"E", {1, 0}},
    {"NE", {1, 1}},
    {"NW", {-1, 1}},
    {"SW", {-1, -1}},
    {"SE", {1, -1}},
}};

} // namespace

void LensNavigator::buildNavigator(const Joystick& joystick)
{
    const auto addScaled = [this](std::string_view file, Point position, int z, Point scale = roundScale) -> Sprite& {
        return addSprite(file, position, z).setScale(scale.x, scale.y);
    };
    Lens_Overlay = addScaled("Blood_backgrounds_iphone0 (2).png", screenCentre, 0, roundScale * overlayEnlargement);
    Journey_Lens = addScaled("Blood_Round.png", screenCentre, 0);
    const Sprite& Joystick_Base = addScaled("phase4_machine_01.png", joystick.centre, joystickZ);
    Joystick_Knob = addScaled("phase4_machine_02.png", joystick.centre, joystickZ, joystick.knobScale);

    Joystick_Centre = joystick.centre;
    Joystick_Radius = Joystick_Base.size().width / 2 * joystick.reach;
    every(0, &LensNavigator::flying);
}

void LensNavigator::onTouchesBegan()
{
    if (!touches(Joystick_Knob))
        return;
    loopWhileHeld("Joystick.m4a");
    onKnobTaken();
    Knob_Held = true;
}

void LensNavigator::onTouchesMoved()
{
    const Point offset = Touch_Point - Joystick_Centre;
    const bool withinReach = offset.x * offset.x + offset.y * offset.y < Joystick_Radius * Joystick_Radius;
    if (!Knob_Held || !withinReach)
        return;
    onKnobMoved();
    Joystick_Knob->placeAt(Touch_Point);
    steer(offset);
}

void LensNavigator::onTouchesEnded()
{
    if (Knob_Held)
        audio().stopAllEffects();
    heldLoops.clear();
    Knob_Held = false;
    Joystick_Knob->placeAt(Joystick_Centre);
    Lens_Velocity = {};
}

/// In the middle cell the lens keeps its course.
void LensNavigator::steer(Point offset)
{
    const double side = 2 * Joystick_Radius / 3;
    for (const auto& [name, direction] : headings) {
        const Rect cell{(direction.x - 0.5) * side, (direction.y - 0.5) * side, side, side};
        if (cell.contains(offset)) {
            Lens_Velocity = direction * lensSpeed;
            logLine("%s", name);
            return;
        }
    }
}

void LensNavigator::flying()
{
    if (!Search_Active || !Knob_Held || Lens_Velocity == Point{})
        return;
    const Rect before = lensBox();
    const Point next = Journey_Lens->position() + Lens_Velocity;
    const Size window = director().windowSize();
    if (Rect{0, 0, window.width, window.height}.contains(next)) {
        Journey_Lens->placeAt(next);
        Lens_Overlay->placeAt(next);
    }
    onLensStep(before);
}

void LensNavigator::settleLensOn(Point place)
{
    Search_Active = false;
    Journey_Lens->run(moveTo(0.4, place));
    Lens_Overlay->run(moveTo(0.4, place));
}

EffectId LensNavigator::loopWhileHeld(std::string_view file)
{
    return heldLoops.emplace_back(audio().loop(file));
}

void LensNavigator::leave()
{
    // A finger that is still on the knob will lift when this scene is no longer there to hear it.
    for (const EffectId loop : heldLoops)
        audio().stop(loop);
    director().pop();
}

} // namespace kelvara
