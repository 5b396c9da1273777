#pragma once

#include "Classes/kit/InstrumentExamination.h"

namespace kelvara {

/// The first scene of the stomach surgery. The patient gets an injection, has his blood pressure taken and is put on
/// saline; then the navigator goes down his throat to look for what he has swallowed, and the lamp is pulled down.
class Stomach_Operation_View final : public Creatable<Stomach_Operation_View, InstrumentExamination> {
public:
    Stomach_Operation_View();

private:
    enum : Tool { injection, cuff, navigator, saline };
    enum class InjectionState { unused, placed, tapped };

    void init() override;
    void buildInjection();
    void buildCuff();
    void buildNavigator();
    void buildSaline();
    void Sound_Delay_Play();
    void Heart_Sound_Play();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    void grabInjection();
    void dragInjection();
    void placeInjection();
    void pressPlunger();
    void Tool1_Complete();

    void dragCuff();
    void placeCuff();
    void squeezePump();
    void Tool2_Complete();

    void dragSaline();
    void dropSaline();
    void placeSaline();
    void Tool4_Complete();

    void dragNavigator();
    void placeNavigator();
    void Push_Class();
    void Tool3_Complete();

    /// The tool is let go short of the ring, and its shelf picture takes its place again.
    void putBack(Tool tool, Sprite& inHand, Sprite& panel, Point home);
    /// The tool has done its work, and goes back to the shelf dimmed.
    void retire(Sprite& inHand, Sprite& panel, Point home);

    Ref<Sprite> Injection_Panel, Injection_Tool;
    Ref<Sprite> Pressure_Panel, Pressure_Cuff, Pressure_Needle;
    Ref<Sprite> Navigator_Panel, Navigator_Tool;
    Ref<Sprite> Saline_Panel, Saline_Tube, Arm_Bandage;

    EffectId Injection_Sound_Id = 0;
    EffectId Pressure_Sound_Id = 0;
    EffectId Navigator_Sound_Id = 0;
    EffectId Saline_Sound_Id = 0;

    InjectionState Injection_State = InjectionState::unused;
    bool Injection_Tap_Armed = false;
    bool Pump_Armed = false;
    std::size_t Pump_Count = 0; // the squeezes so far
};

} // namespace kelvara
