#pragma once

#include "Classes/unreached/FullBodyStyle.h"

namespace kelvara {

/// A cured patient, standing. The body joins in when the face breathes or looks aside, and an idle moment brings
/// nothing worse than a smile.
class FullBodyFace final : public LivingFace {
public:
    FullBodyFace(SceneLayer& host, const FullBodyStyle& style) : LivingFace(host, style.temperament), style_(style) {}

    /// Adds the body, its clothes and the face to the scene.
    void Build_Face_Rig();
    void startBreathTimer();

    void Breath_Animation() override;
    void Random_Expression_Call() override;
    void Move_Animation() override;

    void Yad_Exp_Left() override;
    void Yad_Exp_Right() override;
    void Yad_Exp_Texture_Change() override;

    void Right_Eye_Expression() override;
    void Left_Side_Animation() override;
    void Right_Rotate_Animation() override;
    void Left_Rotate_Animation() override;
    /// Only a chime: these eyes stay open.
    void Eye_Close() override;

private:
    const FullBodyStyle& style_;
    Ref<Sprite> body, pants, shirt;
    const Callback Breath_Timer{this, &LivingFace::Breath_Animation};
};

} // namespace kelvara
