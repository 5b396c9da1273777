#pragma once

#include "Classes/face/PatientFace.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"

namespace kelvara {

/// The room in which every surgery begins: the patient in his chair, watching the finger, and the lamp above him.
class Examination : public SceneLayer {
protected:
    static constexpr Point lampHome{900, 1220};

    explicit Examination(const FaceStyle& style) : Patient_Face(*this, style) {}

    /// The wall and the chair, in the tall layout.
    void buildRoom();
    void buildLamp();
    /// The patient's eyes go after the finger, and he stops fidgeting.
    void followFinger();
    /// His face comes to rest, and the fidgeting starts again.
    void loseFinger();

    PatientFace Patient_Face;
    Ref<SettingPanel> Menu_Panel;
    Ref<HintAnimation> Hint_Layer;
    Ref<InstructionPicture> Tool_Hint_Image;
    Ref<Sprite> Lamp, Lamp_Beam, Lamp_Pick_Zone;
};

} // namespace kelvara
