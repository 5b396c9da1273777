#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// Fires a burst with its chime some time after it is asked to, so that a scene needs no timer of its own for it.
/// Requests do not queue: a second one only changes where the pending burst goes.
class ParticleSetup final : public Creatable<ParticleSetup, GameLayer> {
public:
    /// The tool-complete burst: at the point, or alone at the top of the screen.
    void ResetParticle(bool atTopCentre, Point point, Seconds delay);
    /// The small pop of one treated spot.
    void EventParticle(bool atTopCentre, Point point, Seconds delay);

private:
    void init() override {}
    void ResetTimer();
    void event_complete();

    bool topCentreBurst = false;
    Point burstPoint;
};

} // namespace kelvara
