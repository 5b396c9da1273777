#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"

namespace kelvara {

/// Opens the sleeping patient's tummy: a swab cleans it, the scalpel draws one line down it, and two clamps hold it
/// open. Behind the picture wait the operation stages of all three surgeries, each in a holder at scale 0, where it
/// neither shows nor finds a tool under any touch; the second clamp zooms in the one that this patient needs.
class Cutting_common final : public Creatable<Cutting_common> {
private:
    /// A pair of scissors that holds one side of the wound.
    struct Clamp {
        Point home;
        Point ring;
        Rect target;
        Point placed;
        Degrees placedRotation;
        Ref<Sprite> sprite{};
    };

    void init() override;
    void buildOperationStages();
    void buildPicture();
    void Sound_Play();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    bool picks(const Sprite& tool) const;
    void sendHome(Sprite& tool, Seconds duration, Point home);

    void pickSwab();
    void dragSwab();
    void rub();
    void releaseSwab();
    void tools_delay_call();

    void pickScalpel();
    void dragScalpel();
    void placeScalpel();
    void releaseScalpel();

    void cut();
    void passCheckpointsAbove(double y);
    void restartCutter();
    void openWound();

    void pickClamp(const Clamp& clamp, bool& dragging);
    /// True when the clamp has reached its side of the wound.
    bool dragClamp(const Clamp& clamp);
    void placeClamp(const Clamp& clamp);
    void placeFirstClamp();
    void placeSecondClamp();

    void revealOperation();
    void zoomInto(Layer& holder, double speed, Seconds delay);
    void Sound_Play_Heart_Operation_Start();
    void Particle_Show();

    struct {
        Ref<Layer> heart, stomach, liver;
    } Stage_Holder;
    Ref<Layer> Content_Layer;
    Ref<SettingPanel> Menu_Panel;
    Ref<HintAnimation> Hint_Layer;
    Ref<InstructionPicture> Tool_Hint_Image;

    Ref<Sprite> Cotton_Swab, Cotton_Target, Swab_Mark;
    Ref<Sprite> Scalpel_Panel, Placed_Scalpel, Incision_Marker, Cut_Line_Sprite, Open_Wound;
    Clamp Scissors_1{{500, shelfY(230)}, {340, 630}, {330, 650, 30, 30}, {290, 630}, 91};
    Clamp Scissors_2{{675, shelfY(230)}, {400, 630}, {390, 650, 30, 30}, {455, 610}, -86};

    EffectId Rub_Sound_Id = 0;
    EffectId Cutter_Sound_Id = 0;
    std::size_t checkpointsPassed_ = 0;
    bool Cotton_Dragging = false;
    bool Scalpel_Dragging = false;
    bool Scissors1_Dragging = false;
    bool Scissors2_Dragging = false;
    bool Cut_Enabled = false;
    bool Scalpel_Touch_Began = false; // on the placed scalpel, and has not moved across it yet
};

} // namespace kelvara
