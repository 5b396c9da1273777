#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"

#include <array>

namespace kelvara {

/// Ends the heart, stomach and liver surgeries alike: four stitches close the wound from the top down, and a bandage
/// rolls over it. It is never a scene of its own; an operation stage holds it and zooms it in.
class Bandage_Common_View final : public Creatable<Bandage_Common_View> {
private:
    void init() override;
    void buildPicture();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    bool picks(const Sprite& panel) const;
    void emptyHand();

    std::size_t stitchesMade() const;
    void pulseNeedle();
    void pickNeedle();
    void dragNeedle();
    void sew(std::size_t number);
    void releaseNeedle();
    void Tool1_Complete();
    void Tool_Stop();

    void pickBandage();
    void dragBandage();
    void unroll();
    void releaseBandage();
    void Tool2_Complete();

    Ref<Layer> Content_Layer;
    Ref<SettingPanel> Menu_Panel;
    Ref<HintAnimation> Hint_Layer;
    Ref<InstructionPicture> Tool_Hint_Image;
    Ref<Sprite> Open_Wound, Closed_Wound;
    Ref<Sprite> Needle_Panel, Needle;
    Ref<Sprite> Bandage_Panel, Bandage_Roll, Bandage_Strip;

    struct {
        bool needle = false;
        bool bandage = false;
    } Tool_Drag_Flags;
    std::array<bool, 4> Stitch_Armed{true, false, false, false};
    EffectId Bandage_Sound_Id = 0;
};

} // namespace kelvara
