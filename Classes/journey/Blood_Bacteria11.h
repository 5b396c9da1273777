#pragma once

#include "Classes/journey/LensNavigator.h"

namespace kelvara {

/// The stomach's journey: the swallowed coin or key lies at one of ten places. Once the lens has found it, the
/// examination underneath goes on with the lamp.
class Blood_Bacteria11 final : public Creatable<Blood_Bacteria11, LensNavigator> {
private:
    void init() override;
    void hideObject();

    void onTouchesMoved() override;
    void onTouchesEnded() override;
    void onKnobMoved() override;
    void onLensStep(const Rect& before) override;

    void findObject();
    void replace_Scene();

    Ref<Sprite> Hidden_Object;
    EffectId Tap_Loop_Id = 0;
    bool Tap_Loop_Idle = true;
};

} // namespace kelvara
