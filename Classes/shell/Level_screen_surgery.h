#pragma once

#include "Classes/shell/SceneLayer.h"
#include "engine/Character.h"

namespace kelvara {

/// The surgery choice, where every surgery begins and ends: four organ buttons fly in over a waiting doctor.
/// The first press of a button that has landed decides, and no touch is answered after it.
class Level_screen_surgery final : public Creatable<Level_screen_surgery> {
private:
    using Operation = void (Level_screen_surgery::*)();

    struct SurgeryButton {
        Ref<Sprite> sprite;
        Point home;
        Operation begin = nullptr;
    };

    void init() override;
    void buildDoctor();
    void buildSurgeryButtons();
    SurgeryButton addSurgeryButton(const char* picture, const char* label, Point start, Point home, Operation begin);
    void buildBackButton();

    void onTouchesBegan() override;
    void onTouchesEnded() override;
    void onKeyReleased(Key key) override;
    const SurgeryButton* touchedSurgeryButton() const;
    void choose(const SurgeryButton& button);
    void tickleDoctor();
    void pressBack();
    void closeLanguagePopup();

    void lvlChar_Animtion();
    /// A swell that passes from button to button.
    void rand_effect();
    void play_back_music();
    void Touch_enable();
    void Display_full_ad();
    void Phase_1();
    void Phase_2();
    void Phase_3();
    void Phase_4();

    Ref<Character> Level_Character;
    unsigned Last_Special_Anim = 0;
    SurgeryButton Stomach_Button, Heart_Button, Ear_Button, Liver_Button;
    Ref<Sprite> Back_Button;
    bool Choice_Made = false;
};

} // namespace kelvara
