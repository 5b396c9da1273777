#pragma once

#include "Classes/journey/Damage_Spots.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/stages/OperationStage.h"

#include <array>
#include <bitset>

namespace kelvara {

/// The liver's operation: the laser turns each of the nine germs into a graze, and then the cream heals each graze.
/// After every spot the tool goes back to the shelf.
///
/// Tools are picked in the stage's own space but dragged and aimed in the screen's, which the tall layout squashes. The
/// laser reaches the top spots only thanks to the margins of their pictures.
class liver_surgery_phase44 final : public Creatable<liver_surgery_phase44, OperationStage> {
private:
    static constexpr std::size_t spotCount = Damage_Spots.size();
    using Marks = std::array<Ref<Sprite>, spotCount>;
    using Rings = std::array<Ref<HintAnimation>, spotCount>;

    void init() override;
    Rings addRings();
    Marks addMarks(std::string_view file, bool visible);
    void buildTools();

    void update(Seconds elapsed) override;
    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;
    static void showRings(const Rings& rings, bool visible);

    void pickLaser();
    void dragLaser();
    void laser(std::size_t spot);
    void returnLaser();
    void leser_voice_call();
    void leser_delay();
    void finishLaser();
    void tool1_compl_call();

    void pickTube();
    void dragTube();
    void cream(std::size_t spot);
    void returnTube();
    void cream_delay();
    void finishCream();
    void tool2_compl_call();
    void replace_scene();

    Marks Damage_Marks, Healed_Marks;
    Rings Laser_Hint_Layers, Cream_Hint_Layers;
    Ref<Sprite> Laser_Panel, Laser_Tool, Laser_Beam;
    Ref<Sprite> Tube_Panel, Moving_Tube, Tool_Probe, Cream_Spread;
    Ref<ParticleSystem> Complete_Particle, Laser_Particle;

    std::bitset<spotCount> Spot_Lasered, Spot_Creamed, Cream_Queued;
    bool Laser_Dragging = false;
    bool Tube_Dragging = false;
    bool All_Lasered = false;
    bool All_Creamed = false;
    bool Stage_Done = false;

    bool Laser_Line_Said = false;
    bool Cream_Line_Said = false;
    bool Laser_Firing = false;
    EffectId Laser_Sound_Id = 0;
};

} // namespace kelvara
