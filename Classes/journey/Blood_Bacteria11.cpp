/*
 * Hides one object at a random spot and lets the child steer a lens until it is found. Finger
 * moves and lens steps each test the lens against the object, and both lead to findObject, which
 * settles the lens, fires a burst and leaves after 1.5 s.
 */
#include "Classes/journey/Blood_Bacteria11.h"

#include "Classes/journey/Swallowed.h"
#include "Classes/kit/ToolSteps.h"

#include <array>

namespace kelvara {
namespace {

constexpr Point joystickCentre{650, 220};

constexpr std::array<Point, 10> Object_Spots{{
    {106, 804},
    {270, 920},
    {632, 891},
    {120, 706},
    {200, 680},
    {740, 690},
    {148, 244},
    {150, 190},
    {450, 102},
    {550, 220},
}};

// The values of `coin_set`.
constexpr int stillHidden = 1;
constexpr int found = 2;

} // namespace

void Blood_Bacteria11::init()
{
    addSprite("Blood_backgrounds_ipad.png", screenCentre);
    hideObject();
    addSprite("Blood_BACKPART.png", joystickCentre, joystickZ).setScale(0.75);
    buildNavigator({.centre = joystickCentre, .reach = 0.8, .knobScale = {1, 1}});
    audio().play("let's find out whats wrong.mp3");
}

void Blood_Bacteria11::hideObject()
{
    coin_set = stillHidden;
    // The remainder keeps the index within the table, 0 to 9 for ten places; the log counts from
    // 1.
    const std::size_t spot = dice().next() % Object_Spots.size();
    logLine("rndmPos----------- %zu", spot + 1);
    Hidden_Object = addSprite(swallowedPicture(), Object_Spots.at(spot));
}

/// While a finger moves, anywhere, it is enough that the lens brushes the object.
void Blood_Bacteria11::onTouchesMoved()
{
    LensNavigator::onTouchesMoved();
    if (lensBox().meets(Hidden_Object->bounds()))
        findObject();
}

void Blood_Bacteria11::onTouchesEnded()
{
    LensNavigator::onTouchesEnded();
    Tap_Loop_Idle = true;
}

void Blood_Bacteria11::onKnobMoved()
{
    // The knob moves many times during one touch, but the loop may start only once; lifting the
    // finger makes it ready again.
    if (!Tap_Loop_Idle)
        return;
    Tap_Loop_Id = loopWhileHeld("stomach_navigator button tap.mp3");
    Tap_Loop_Idle = false;
}

void Blood_Bacteria11::onLensStep(const Rect& /*before*/)
{
    // Stricter than the test for finger moves: here the object's centre must be inside the lens.
    if (lensBox().contains(Hidden_Object->position()))
        findObject();
}

void Blood_Bacteria11::findObject()
{
    // Both tests can succeed for the same object, so only the first hit may schedule the scene
    // change.
    if (coin_set != stillHidden)
        return;
    logLine("coing is show");
    coin_set = found;
    settleLensOn(Hidden_Object->position());
    after(1.5, &Blood_Bacteria11::replace_Scene);
    Tool_Complete_Burst(*this, Hidden_Object->position(), 5000);
    audio().stop(Tap_Loop_Id);
    check_scale_stomach = true;
}

void Blood_Bacteria11::replace_Scene()
{
    leave();
    audio().play("drag the light .mp3");
}

} // namespace kelvara
