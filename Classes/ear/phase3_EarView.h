#pragma once

#include "Classes/ear/EarTools.h"
#include "Classes/kit/HintAnimation.h"
#include "Classes/kit/ParticleSetup.h"

#include <optional>
#include <span>

namespace kelvara {

/// The ear treatment: the ear from very near, with five troubles and a tool for each. Suction drains the water, the
/// laser clears the pimples, cream heals the cuts, tweezers carry the germs to a tray and spray washes off the dust.
class phase3_EarView final : public Creatable<phase3_EarView> {
private:
    enum Tool : std::size_t { water, laser, cream, tweezers, spray };
    enum class ToolState { locked, ready, inHand, done };
    enum class GermState { crawling, held, inTray };

    /// The pimples, the cuts or the specks of dust.
    struct Spots {
        std::span<Ref<Sprite>> sprites;
        std::span<bool> done;
    };

    using SpritePerTool = std::array<Ref<Sprite>*, earTools.size()>;

    static constexpr Point trayParked{-300, 275};

    // phase3_EarView.cpp: the scene, and the pattern of its tools.

    void init() override;
    void buildPanels();
    void buildGerms();
    void buildSpots();
    void buildToolsInHand();
    void buildTray();

    void onTouchesBegan() override;
    void onTouchesMoved() override;
    void onTouchesEnded() override;

    const EarTool& traits() const { return earTools[tool]; }
    Sprite& panel() const { return *panels[tool]; }
    Sprite& inHand() const { return *toolsInHand[tool]; }
    /// What the present tool treats; none for the water and the tweezers.
    Spots spots();

    void arm(Tool next);
    void pick();
    void followFinger();
    void putBack();
    void showMarks();
    void hideMarks();
    void fallSilent();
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
    void pluck(std::size_t germ);
    void dropInTray(std::size_t germ);
    void releaseGerm();
    void openGrip();
    void event_complete();

    Tool tool = water; // those before it are done, those after it locked
    ToolState Tool_State = ToolState::locked;
    int Ear_Step = 0; // 2 once the water is put away, and so on to 6
    EffectId Laser_Loop_Id = 0;
    std::optional<std::size_t> Tweezer_Grip; // the germ that is held
    std::array<bool, 2> Pimple_Done{};
    std::array<bool, 3> Cut_Done{}, Dust_Done{};
    std::array<GermState, 2> Germ_State{};

    Ref<Sprite> Water_Panel, Laser_Panel, Cream_Panel, Tweezer_Panel, Spray_Panel;
    Ref<Sprite> Water_In_Hand, Laser_In_Hand, Tube_In_Hand, Tweezer_In_Hand, Spray_In_Hand;
    const SpritePerTool panels{&Water_Panel, &Laser_Panel, &Cream_Panel, &Tweezer_Panel, &Spray_Panel};
    const SpritePerTool toolsInHand{&Water_In_Hand, &Laser_In_Hand, &Tube_In_Hand, &Tweezer_In_Hand, &Spray_In_Hand};
    Ref<Sprite> Tweezer_Upper, Tray, Tool_Probe;
    Ref<InstructionPicture> Tool_Hint_Image;

    Ref<Sprite> Fluid;
    std::array<Ref<Sprite>, 2> Pimples;
    std::array<Ref<Sprite>, 3> Cuts, Cream_Smears, Dust;
    std::array<Ref<Sprite>, 3> Target_Markers;                // on the pimples, later on the cuts
    std::array<Ref<Sprite>, 2> Germs, Held_Germs, Tray_Germs; // a germ has a sprite for each place where it can be
    std::array<Ref<Sprite>, 2> Germ_Rings;

    std::array<Ref<HintAnimation>, 10> Hint_Layers;
    std::array<Ref<ParticleSetup>, 10> Particle_Layers;
};

} // namespace kelvara
