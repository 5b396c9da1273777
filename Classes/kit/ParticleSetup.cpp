/*
 * Turns each request into a timer of its own, which fires the burst or the pop later.
 */
#include "Classes/kit/ParticleSetup.h"

#include "Classes/kit/ToolSteps.h"

namespace kelvara {
namespace {

constexpr int aboveEverything = 1215752192;

} // namespace

void ParticleSetup::ResetParticle(bool atTopCentre, Point point, Seconds delay)
{
    // The arguments are copied into the callback, so pending requests cannot overwrite one
    // another.
    after(delay, [=, this] { ResetTimer(atTopCentre, point); });
}

void ParticleSetup::EventParticle(bool /*atTopCentre*/, Point point, Seconds delay)
{
    after(delay, [=, this] { event_complete(point); });
}

void ParticleSetup::ResetTimer(bool atTopCentre, Point point)
{
    if (atTopCentre) {
        // Stopping the effects must come before the burst, or it would silence the burst's own
        // chime.
        audio().stopAllEffects();
        Tool_Complete_Burst(*this, {384, 1024}, 9990);
    } else {
        Tool_Complete_Burst(*this, point, aboveEverything);
    }
}

void ParticleSetup::event_complete(Point point)
{
    audio().play(toolCompleteSound);
    add<ParticleSystem>("pop.plist").placeAt(point).setZ(aboveEverything);
}

} // namespace kelvara
