#pragma once

#include "Classes/kit/Examination.h"

#include <array>

namespace kelvara {

/// The liver examination: gel on the belly, the sonography that leads to the journey, a tissue to wipe the gel off, the
/// oxygen mask, and the lamp that leads to the cutting stage. A tool on the shelf can be picked unless it is dimmed.
class phase4_liver_surgery final : public Creatable<phase4_liver_surgery, Examination> {
public:
    phase4_liver_surgery() : Creatable(liverFace) {}

private:
    enum Tool { gel, sonography, tissue, oxygen, lamp, toolCount };
    /// The gel and the tissue finish a while after they leave the hand.
    enum class Progress { open, finishing, finished };
    enum class LampState { free, placed, pickedAgain };

    void init() override;
    void buildGel();
    void buildSonography();
    void buildTissue();
    void buildOxygen();
    Sprite& addHitBox(Point position, double scale, int z = 5);

    void update(Seconds elapsed) override;
    void idel_sound_call();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    /// The tool's picture in hand stops sliding home from an earlier try, or it would vanish in the middle of its work.
    void pick(Tool tool, Sprite& inHand, Point target);
    /// Takes the tool out of the hand, and says whether it was there.
    bool letGo(Tool tool);
    void putInstructionAway();
    Rect middleOfGel() const;
    void delay_action_tools();

    void dragGel();
    void placeGel();
    void releaseGel();
    void gel_animation();
    void finishGel();

    void dragSonography();
    void placeSonography();
    void releaseSonography();
    void delay_joystick_call();
    void finishSonography();

    void dragTissue();
    void wipe();
    void releaseTissue();
    void finishTissue();

    void pickOxygen();
    void dragOxygen();
    void placeOxygen();
    void releaseOxygen();
    void sound_call();

    void pickLamp();
    void dragLamp();
    void placeLamp();
    void releaseLamp();
    void light_delay_call();
    void light_set_delay_call();

    Ref<Sprite> Gel_Panel, Gel_Tube, Gel_Tube_Placed, Gel_Drop, Gel_Spread, Gel_Target;
    Ref<Sprite> Sonography_Panel, Sonography_Machine, Sonography_Probe;
    Ref<Sprite> Tissue_Panel, Tissue_In_Hand, Tissue_Box;
    Ref<Sprite> Oxygen_Panel, Oxygen_Mask, Oxygen_Probe, Mouth_Target;
    Ref<Sprite> Lamp_Probe, Lamp_Target;
    Ref<ParticleSystem> Complete_Particle;

    std::array<bool, toolCount> Tool_Drag_Flags{};
    Progress Gel_Done = Progress::open;
    Progress Tissue_Done = Progress::open;
    int Wipe_Count = 0;
    LampState Lamp_State = LampState::free;
    bool Lamp_Armed = false;
    bool Lamp_Burst_Done = false;
    bool Lamp_Return_Guard = false; // it is sliding home

    int Idle_Frames = 0;
    std::size_t Idle_Voice_Cycle = 0;
    bool Gel_Line_Said = false;
    bool Sonography_Line_Said = false;
    bool Tissue_Line_Said = false;
    bool Oxygen_Line_Said = false;
    bool Lamp_Line_Said = false;
    bool Tissue_Sound_Playing = false;
    bool Oxygen_Loop_Started = false;
    EffectId Intro_Voice_Id = 0;
    EffectId Tissue_Sound_Id = 0;
    EffectId Oxygen_Sound_Id = 0;
};

} // namespace kelvara
