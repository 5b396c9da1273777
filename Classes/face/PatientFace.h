#pragma once

#include "Classes/face/FaceStyle.h"

namespace kelvara {

/// The patient of an examination, in close-up. His scene builds him, starts his timers, and tells him of the finger
/// and of each tool that reaches him.
class PatientFace final : public LivingFace {
public:
    PatientFace(SceneLayer& host, const FaceStyle& style) : LivingFace(host, style.temperament), style_(style) {}

    /// Adds the gown and the face to the scene.
    void Build_Face_Rig();
    /// The hair over the left ear, which the shaver takes off.
    using FaceRig::hair2;

    void Random_Expression_Call() override;
    void Move_Animation() override;
    void Right_Eye_Expression() override;
    void Left_Rotate_Animation() override;
    void Eye_Close() override;

private:
    const FaceStyle& style_;
    Ref<Sprite> gown_;
};

} // namespace kelvara
