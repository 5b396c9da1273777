#pragma once

#include "Classes/journey/Damage_Spots.h"
#include "Classes/journey/LensNavigator.h"
#include "engine/ParticleSystem.h"

#include <bitset>

namespace kelvara {

/// The liver's journey: each of the nine sore spots that the lens passes over lights a star on the bar at the top.
/// With the last one the examination underneath goes on with the tissue.
class Blood_Bacteria1 final : public Creatable<Blood_Bacteria1, LensNavigator> {
private:
    void init() override;
    void buildLiver();
    void buildProgressBar();

    void onTouchesEnded() override;
    void onKnobTaken() override;
    void onLensStep(const Rect& before) override;

    void countSpot(std::size_t spot);
    void completeSearch();
    void replace_scene() { leave(); }

    Ref<ProgressBar> Progress_Bar;
    Ref<ParticleSystem> Complete_Particle;
    std::bitset<Damage_Spots.size()> Spot_Found;
    int Progress_Value = 0;
    bool Problem_Line_Said = false;
    bool Spots_Complete = false;
};

} // namespace kelvara
