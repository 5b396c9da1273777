/*
 * Covers a change of scene with one picture that shrinks and grows again. The incoming scene stays
 * hidden until the halfway point, where the two scenes swap behind the closed iris.
 */
#include "Classes/shell/TransitionRoundFade.h"

#include "Classes/shell/SceneLayer.h"

namespace kelvara {
namespace {

constexpr unsigned irisTag = 0xFADEFADE;
constexpr double wideOpen = 17; // the scale at which the hole is larger than the screen

} // namespace

std::unique_ptr<TransitionRoundFade> TransitionRoundFade::create(Seconds duration, std::unique_ptr<Scene> scene,
                                                                 Colour colour)
{
    auto transition = std::make_unique<TransitionRoundFade>();
    // A failed set-up destroys the transition here, so callers have to check for null.
    return transition->initWithDuration(duration, std::move(scene), colour) ? std::move(transition) : nullptr;
}

bool TransitionRoundFade::initWithDuration(Seconds duration, std::unique_ptr<Scene> scene, Colour colour)
{
    if (!setUp(duration, std::move(scene)))
        return false;
    colour_ = {colour.red, colour.green, colour.blue, 0};
    return true;
}

void TransitionRoundFade::onEnter()
{
    incoming().hide();
    Sprite& Round_Fade_Iris = addSprite("TransitionRoundFade.png", screenCentre, 2).setScale(wideOpen).setTag(irisTag);
    // Each half gets half the duration: with 1 s, the hole shrinks from scale 17 to 1 in 0.5 s,
    // the scenes swap, and it opens for another 0.5 s before finish.
    Round_Fade_Iris.run(sequence(scaleTo(duration() / 2, 1), call([this] { hideOutShowIn(); }),
                                 scaleTo(duration() / 2, wideOpen), call([this] { finish(); })));
}

void TransitionRoundFade::onExit()
{
    childWithTag(irisTag)->removeFromParent();
}

} // namespace kelvara
