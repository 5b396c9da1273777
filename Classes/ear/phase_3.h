#pragma once

#include "Classes/kit/Examination.h"

namespace kelvara {

/// The ear examination. The shaver uncovers the patient's left ear, the torch lights it, the dropper gives it three
/// drops and the endoscope looks inside, which leads to the ear treatment.
class phase_3 final : public Creatable<phase_3, Examination> {
public:
    phase_3() : Creatable(earFace) {}

private:
    struct Tool {
        Point home;
        Ref<Sprite> Tool_Panel{};
        Ref<Sprite> Tool_Hint_Image{};
    };

    void init() override;
    void buildTools();
    void buildInstructions();
    void sound_delay();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    void arm(Tool& tool, Action beckoning);
    void pick(Tool& tool);
    void putBack(Tool& tool);
    /// The tool has reached the ear: it leaves the hand and cannot be picked again.
    void land();

    void dragShaver();
    void shave();
    void EnableTorchTool();

    void dragTorch();
    void lightEar();

    void dragDropper();
    void placeDropper();
    void drop_move();
    void allaction_part();

    void dragEndoscope();
    void placeEndoscope();

    /// The reward at the left ear, some time after a step.
    void phase_3_partical(Seconds delay);
    void redirect_earview();

    Tool shaver{{100, shelfY(240)}};
    Tool torch{{300, shelfY(235)}};
    Tool dropper{{490, shelfY(240)}};
    Tool endoscope{{670, shelfY(130)}};
    Tool* armed = nullptr; // the one tool that can be picked
    Tool* inHand = nullptr;

    Ref<Sprite> Scope_Picture, Drop_Picture;
    Ref<Sprite> Shaver_Probe, Drops_Target;
    Ref<Sprite> Torch_Target; // later the endoscope's probe
    Ref<ParticleSystem> Hair_Particle;
};

} // namespace kelvara
