#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// Fires a burst with its chime some time after it is asked to, so that a scene needs no timer of its own for it.
/// Each request is honoured at its own time and place, however many are pending.
class ParticleSetup final : public Creatable<ParticleSetup, GameLayer> {
public:
    /// The tool-complete burst: at the point, or alone at the top of the screen.
    void ResetParticle(bool atTopCentre, Point point, Seconds delay);
    /// The small pop of one treated spot. It always goes to the point.
    void EventParticle(bool atTopCentre, Point point, Seconds delay);

private:
    void init() override {}
    void ResetTimer(bool atTopCentre, Point point);
    void event_complete(Point point);
};

} // namespace kelvara
