#pragma once

#include "Classes/ear/EarTools.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"

#include <span>

namespace kelvara {

/// The ear treatment: the ear from very near, with five troubles and a tool for each. Suction drains the water, the
/// laser clears the pimples, cream heals the cuts, tweezers carry the germs to a tray and spray washes off the dust.
class phase3_EarView final : public Creatable<phase3_EarView> {
private:
    enum Tool : std::size_t { water, laser, cream, tweezers, spray };
    enum class ToolState { locked, ready, inHand, done };

    /// A pimple, a cut or a speck of dust.
    struct Spot {
        Ref<Sprite> sprite;
        bool done = false;
    };

    /// A germ has a sprite for each place where it can be.
    struct Germ {
        Ref<Sprite> crawling, held, inTray;
        Ref<Sprite> ring;
        bool done = false;
    };

    static constexpr Point trayParked{-300, 275};

    // phase3_EarView.cpp: the scene, and the pattern of its tools.

    void init() override;
    void buildTools();
    void buildSpots();
    void buildGerms();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    const EarTool& traits() const { return earTools[tool]; }
    Sprite& panel() const { return Tool_Panel[tool]; }
    Sprite& inHand() const { return In_Hand[tool]; }
    std::span<Spot> spots();

    void arm(Tool next);
    void pick();
    void followFinger();
    void putBack();
    void showMarks();
    void hideMarks();
    void finish();
    void putAway();

    void tool_hintAction();
    void laser_vocal();
    void phase_complete();
    void level_redirect() {}

    // EarTreatments.cpp: what each tool does to the ear.

    void treat();
    void drainFluid();
    void Watertool_action();

    void treatSpots(void (phase3_EarView::*cure)(std::size_t));
    bool reaches(std::size_t spot) const;
    bool allSpotsDone();
    void laserPimple(std::size_t pimple);
    void creamCut(std::size_t cut);
    void sprayDust(std::size_t speck);

    void useTweezers();
    void pluck(Germ& germ);
    void dropInTray(Germ& germ);
    void openGrip();
    void releaseGerm();
    void event_complete();

    Tool tool = water; // those before it are done, those after it locked
    ToolState Tool_State = ToolState::locked;
    int Ear_Step = 0; // 2 once the water is put away, and so on to 6
    EffectId Laser_Loop_Id = 0;
    Germ* Tweezer_Grip = nullptr;

    std::array<Ref<Sprite>, earTools.size()> Tool_Panel, In_Hand;
    Ref<Sprite> Tweezer_Upper, Tray, Tool_Probe;
    Ref<InstructionPicture> Tool_Hint_Image;

    Ref<Sprite> Fluid;
    std::array<Spot, 2> Pimples;
    std::array<Spot, 3> Cuts, Dust;
    std::array<Germ, 2> Germs;
    std::array<Ref<Sprite>, 3> Cream_Smears;
    std::array<Ref<Sprite>, 3> Target_Markers; // on the pimples, later on the cuts

    std::array<Ref<HintAnimation>, 10> Hint_Layers;
    std::array<Ref<ParticleSetup>, 10> Particle_Layers;
};

} // namespace kelvara
