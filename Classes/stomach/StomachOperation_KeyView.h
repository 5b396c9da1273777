#pragma once

#include "Classes/kit/HintAnimation.h"
#include "Classes/stages/OperationStage.h"

namespace kelvara {

/// The stomach's operation: one stroke of the scalpel opens it, the tweezers carry the swallowed coin or key to a
/// tray, and cream closes it again. A tool can be picked only while it is fully opaque.
class StomachOperation_KeyView final : public Creatable<StomachOperation_KeyView, OperationStage> {
private:
    void init() override;
    void buildStomach();
    void buildScalpel();
    void buildTweezers();
    void buildCream();
    void buildHints();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    bool canPick(const Sprite& tool) const;
    Sprite& pick(Sprite& tool, bool& dragging, std::string_view instruction, Point target);
    void putBack(Sprite& tool, bool& dragging, Point home);

    void dragScalpel();
    void cut();
    void passCheckpoint();
    void finishCut();

    void dragTweezers();
    void pluck();
    void Tweezer_Open_Textures();
    void Tweezer_Close_Textures();
    /// Grips the object and pulls it out, while the tray comes in.
    void Processing_Tool2();
    /// Turns round and drops it on the tray.
    void Processing_Tool2_Step2();
    /// The tweezers go home, and the cream is next.
    void Processing_Tool2_Step3();

    void dragTube();
    void spreadCream();
    void Tube_Opacity_Less();
    void Scene_Replace();

    /// The reward over the stomach, some time after a step.
    void Particle_Show(Seconds delay);

    Ref<HintAnimation> Hint_Layer;
    Ref<Sprite> Swipe_Hand, Incision_Marker, Tool_Probe;
    Ref<Sprite> Scalpel_Panel, Placed_Scalpel, Cut_Line_Sprite;
    Ref<Sprite> Tweezers, Tweezers_Upper, Swallowed_Object, Object_Tray;
    Ref<Sprite> Tube_Panel, Moving_Tube, Cream_Spread;

    bool Scalpel_Dragging = false;
    bool Tweezers_Dragging = false;
    bool Tube_Dragging = false;
    bool Swipe_Hand_Shown = false;
    std::size_t checkpointsPassed = 0;
    EffectId Cutter_Sound_Id = 0;
};

} // namespace kelvara
