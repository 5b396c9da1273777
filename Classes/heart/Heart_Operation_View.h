#pragma once

#include "Classes/kit/InstrumentExamination.h"

namespace kelvara {

/// The heart surgery's first scene. The child listens with the stethoscope, looks through the x-ray plate, takes an ECG
/// and puts a saline drip on the arm; each instrument works for a while before the next lights up. Then comes the lamp.
class Heart_Operation_View final : public Creatable<Heart_Operation_View, InstrumentExamination> {
public:
    Heart_Operation_View();

private:
    enum : Tool { stethoscope, xray, ecg, saline };

    void init() override;
    void buildInstruments();
    void buildFindings();
    void Sound_Delay_Play();
    void Heart_Sound_Play();
    void Character_Scale_In_Out();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    void pick(Tool tool, Sprite& panel, std::string_view instruction, Point target);
    void place(Tool tool, void (Heart_Operation_View::*complete)());
    void reward(Point place, std::string_view nextLine);

    void pickStethoscope();
    void dragStethoscope();
    void placeStethoscope();
    void releaseStethoscope();
    void Tool1_Complete();

    void dragXray();
    void placeXray();
    void releaseXray();
    void Tool2_Complete();

    void dragEcg();
    void placeEcg();
    void releaseEcg();
    void Heart_Bit_Update();
    void Tool3_Complete();

    void dragSaline();
    void placeSaline();
    void releaseSaline();
    void Tool4_Complete();

    Ref<Sprite> Stethoscope_Tool, Stethoscope_In_Hand, Beat_Picture;
    Ref<Sprite> Xray_Plate, Xray_Heart;
    Ref<Sprite> Ecg_Tool, Ecg_In_Hand, Ecg_Monitor, Ecg_Trace;
    Ref<Sprite> Saline_Tool, Saline_In_Hand, Arm_Bandage;
    EffectId Heart_Beat_Loop_Id = 0;
    EffectId Xray_Loop_Id = 0;
    EffectId Ecg_Loop_Id = 0;
};

} // namespace kelvara
