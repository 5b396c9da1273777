#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

struct FaceStyle {};

inline const FaceStyle heartFace;
inline const FaceStyle liverFace;
inline const FaceStyle earFace;
inline const FaceStyle stomachFace;

/// The patient's living face in an examination. Its timers are its scene's own.
class PatientFace {
public:
    PatientFace(SceneLayer&, const FaceStyle&) {}

    /// Adds the gown and the face to the scene.
    void Build_Face_Rig() {}
    /// The hair over the left ear, which the shaver takes off.
    Sprite& hair2() const { return hair2_; }

    void startBlinkTimer() {}
    void cancelBlinkTimer() {}
    void startIdleTimer() {}
    void cancelIdleTimer() {}
    void restartIdleTimer() {}

    void Eye_Animation() {}
    void Breath_Animation() {}
    void Move_Animation() {}
    void Stop_Animation() {}
    void Normal_Expression() {}
    void Sad_Expression() {}
    void Cry_Expression() {}
    void Hurt_Expression() {}

private:
    mutable Sprite hair2_;
};

} // namespace kelvara
