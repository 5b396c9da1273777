#pragma once

#include "Classes/shell/SceneLayer.h"
#include "engine/Character.h"
#include "engine/ParticleSystem.h"

namespace kelvara {

/// The title screen: the logo over a doctor at her desk, the play button, and a switch each for music and voices.
/// The doctor can be tickled at once; the switches answer after 2.5 s, the logo and the play button after 5 s.
class Main_screen_surgry final : public Creatable<Main_screen_surgry> {
public:
    /// Saves a picture of the screen without its buttons. The share button rests where no finger reaches it.
    void Share();
    void Play_back_music() {}

private:
    void init() override;
    void buildRoom();
    void buildLogo();
    void buildPlayButton();
    void buildSideButtons();

    void onTouchesBegan() override;
    void onTouchesEnded() override;
    void onKeyReleased(Key key) override;
    bool buttonsAreMoving() const { return Title_Share_Button->hasActions(); }
    void tapLogo();
    void toggleMusic();
    void toggleVoices();
    void pressPlay();
    void pressShare();
    void tickleDoctor();
    void showButtons(bool visible);

    void showHomePopup();
    void ShowMore1();
    void Breath_Animation();
    void delay_play_btn_action();
    void delay_title_action() { Title_Busy = false; }
    void title_sound_action_call();
    void play_sound_action_call();
    void delay_level_screen();

    Ref<Character> Title_Character;
    Ref<ParticleSystem> Title_Stars;
    Ref<Sprite> Title_Logo, Play_Button, Title_Share_Button, Sound_Button, Vocal_Button;
    EffectId Title_Voice_Id = 0;
    EffectId Play_Voice_Id = 0;
    bool Title_Busy = true;
    bool Title_Voice_Armed = true;
    bool Play_Ready = false;
};

} // namespace kelvara
