#include "Classes/kit/ParticleSetup.h"

#include "Classes/kit/ToolSteps.h"

namespace kelvara {
namespace {

constexpr int aboveEverything = 1215752192;

} // namespace

void ParticleSetup::ResetParticle(bool atTopCentre, Point point, Seconds delay)
{
    topCentreBurst = atTopCentre;
    burstPoint = point;
    after(delay, &ParticleSetup::ResetTimer);
}

void ParticleSetup::EventParticle(bool atTopCentre, Point point, Seconds delay)
{
    topCentreBurst = atTopCentre;
    burstPoint = point;
    after(delay, &ParticleSetup::event_complete);
}

void ParticleSetup::ResetTimer()
{
    if (topCentreBurst) {
        audio().stopAllEffects();
        Tool_Complete_Burst(*this, {384, 1024}, 9990);
    } else {
        Tool_Complete_Burst(*this, burstPoint, aboveEverything);
    }
}

void ParticleSetup::event_complete()
{
    audio().play(toolCompleteSound);
    add<ParticleSystem>("pop.plist").placeAt(burstPoint).setZ(aboveEverything);
}

} // namespace kelvara
