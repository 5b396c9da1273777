/*
 * Builds the title screen from sprites that carry their own timed actions, then runs it on timers
 * and touches. Title_Busy holds back the logo, Play_Ready holds back the play button, and
 * buttonsAreMoving, which asks only the share button, holds back the logo, the play button, the
 * share button and both switches. A tap starts its sound and animation at once and leaves what
 * must happen later to a delayed method. Pressing play shuts out a second press and fades to
 * LoadingScene 0.8 s later.
 */
#include "Classes/shell/Main_screen_surgry.h"

#include "Classes/kit/Screenshot.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/kit/ToolSteps.h"
#include "Classes/shell/FlyIn.h"
#include "Classes/shell/LoadingScene.h"
#include "Classes/shell/demoClass.h"

namespace kelvara {
namespace {

constexpr const char* titleVoice = "Kelvara.mp3";
constexpr Seconds titleVoiceLength = 4.0;
constexpr Seconds breathInterval = 4.0;
constexpr Seconds giggleLength = 2.6666;

const char* musicPicture()
{
    return music == 0 ? "Simulator_soundof.png" : "Simulator_soundon.png";
}

const char* voicePicture()
{
    return effects == 0 ? "Simulator_vocaloff.png" : "Simulator_vocalon.png";
}

Action teeterTo(Seconds duration, Degrees angle)
{
    return ease(bounceIn, rotateTo(duration, angle));
}

} // namespace

void Main_screen_surgry::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Main_screen_surgry");
    multi_click = true;
    // The voice starts at 1 s and lasts 4 s, so it ends at 5 s, just when delay_play_btn_action
    // first lets a tap on the logo play it again.
    run(sequence(wait(1.0), SoundAction::create(titleVoice, titleVoiceLength)));

    buildRoom();
    buildLogo();
    buildPlayButton();
    buildSideButtons();
    useTallLayout();

    audio().playMusic("Main_Screen_Sound.mp3");
    after(5.0, &Main_screen_surgry::delay_play_btn_action);
    after(1.0, &Main_screen_surgry::showHomePopup);
    every(breathInterval, &Main_screen_surgry::Breath_Animation, 2.0);
}

void Main_screen_surgry::buildRoom()
{
    addBackdrop(*this, "SS_Main_background.png");
    Title_Character = add<Character>("main s.json", "main s.atlas").placeAt({355, -177}).setAnimation(0, "Idle", true);
    addBackdrop(*this, "SS_paper.png").setAnchor({0, 0.5}).placeAt({0, 460});
    addBackdrop(*this, "ss_note1.png").setAnchor({1, 0.5}).placeAt({768, 696});
    Sprite& lamp = addSprite("Heart_View_Light.png", {-250, shelfY(775)}).setFlippedX().setRotation(-20);
    lamp.addSprite("Heart_View_Light_02.png", {836, -61}, -1).setRotation(4);
    addBackdrop(*this, "ss_phon.png");
}

void Main_screen_surgry::buildLogo()
{
    Title_Logo = addSprite("SS_title.png", {395, 1250}, 2);
    // The logo starts above the 1024-high screen and drops into place. The endless swing below
    // runs beside this and turns only the angle, so neither disturbs the other; one swing takes 2
    // + 3 * 0.8 = 4.4 s.
    Title_Logo->run(ease(bounceInOut, sequence(moveTo(0.5, {395, 896}), scaleTo(0.5, 1.1), scaleTo(0.5, 1))));
    Title_Logo->run(forever(wait(2.0), teeterTo(0.8, -5), teeterTo(0.8, 5), rotateTo(0.8, 0)));
}

void Main_screen_surgry::buildPlayButton()
{
    Play_Button = addSprite("SS_play.png", {370, 160}).setScale(0);
    // The negative y scale shows the button upside down before it turns upright. The entry takes 2
    // + 1 + 3 * 0.8 = 5.4 s, so the loop below, which first waits 6 s, hops only once it is over.
    Play_Button->run(
        sequence(wait(2.0), scaleTo(1.0, 1, -0.3), scaleTo(0.8, 1), scaleTo(0.8, 1, 0.7), scaleTo(0.8, 1)));
    Play_Button->run(forever(wait(6.0), ease(elasticIn, jumpBy(2.5, {}, 20, 3)), teeterTo(0.5, 5), teeterTo(0.5, -5),
                             teeterTo(0.5, 0)));
    Title_Stars = add<ParticleSystem>("ColoredStars.plist").placeAt({360, 160}).setZ(20).stop();
}

void Main_screen_surgry::buildSideButtons()
{
    // The three start to the right of the 768-wide screen. This one finishes last, after 1.5 + 1.0
    // = 2.5 s against 1.8 s and 2.05 s, so its actions alone tell buttonsAreMoving that the flight
    // is still on.
    Title_Share_Button = addSprite("Simulator_share.png", {900, 325}, 5).run(flyIn(1.5, 1.0, {7000000, 325}));
    Sound_Button = addSprite(musicPicture(), {900, 575}, 10).run(flyIn(1.0, 0.8, {700, 575}));
    Vocal_Button = addSprite(voicePicture(), {900, 450}, 10).run(flyIn(1.25, 0.8, {700, 450}));
}

// A touch sets off the first match in this order and nothing else. A busy logo or an unready play
// button is passed over, so the same touch can still reach the doctor.
void Main_screen_surgry::onTouchesBegan()
{
    if (touches(Title_Logo) && !Title_Busy)
        tapLogo();
    else if (touches(Sound_Button))
        toggleMusic();
    else if (touches(Vocal_Button) && !buttonsAreMoving())
        toggleVoices();
    else if (touches(Play_Button) && Play_Ready)
        pressPlay();
    else if (touches(Title_Share_Button) && !buttonsAreMoving())
        pressShare();
    else if (touches(Title_Character))
        tickleDoctor();
}

void Main_screen_surgry::onTouchesEnded()
{
    logLine("%f. %f", Touch_Point.x, Touch_Point.y);
}

void Main_screen_surgry::onKeyReleased(Key key)
{
    if (key != Key::back)
        return;
    logLine("Keyback..1");
    demoClass::getInstance();
}

// Two locks of different length work here: Title_Busy outlasts the 1.2 s bounce by 0.3 s, and
// Title_Voice_Armed stays off for the 4 s of the voice. A second tap after 2 s bounces the logo
// but starts no second voice, so Title_Voice_Id still names the one to stop.
void Main_screen_surgry::tapLogo()
{
    if (buttonsAreMoving())
        return;
    Title_Busy = true;
    Title_Logo->run(ease(bounceOut, sequence(scaleTo(0.3, 1.1), scaleTo(0.3, 1), scaleTo(0.3, 1.1), scaleTo(0.3, 1))));
    if (Title_Voice_Armed) {
        Title_Voice_Armed = false;
        Title_Voice_Id = audio().play(titleVoice);
        after(titleVoiceLength, &Main_screen_surgry::title_sound_action_call);
    }
    after(1.5, &Main_screen_surgry::delay_title_action);
}

void Main_screen_surgry::toggleMusic()
{
    if (buttonsAreMoving())
        return;
    audio().play(buttonSound);
    // The flag has to change before the picture and the volume are set, because both are taken
    // from it.
    music = music == 1 ? 0 : 1;
    Sound_Button->setPicture(musicPicture());
    audio().setMusicVolume(music);
}

void Main_screen_surgry::toggleVoices()
{
    audio().play(buttonSound);
    effects = effects == 1 ? 0 : 1;
    Vocal_Button->setPicture(voicePicture());
    audio().setEffectsVolume(effects);
}

void Main_screen_surgry::pressPlay()
{
    if (buttonsAreMoving())
        return;
    // Only the timer of init sets this again, and it has already run, so a second press during the
    // 0.8 s wait cannot ask for another change of scene.
    Play_Ready = false;
    cancel(&Main_screen_surgry::showHomePopup);
    cancel(&Main_screen_surgry::EnabledKeyBack);
    Key_Listener.enabled = false;
    Title_Stars->restart();
    Play_Voice_Id = audio().play("play button.mp3");
    audio().play("level.mp3");
    after(1.5, &Main_screen_surgry::play_sound_action_call);
    Play_Button->run(jumpBy(0.5, {}, 10, 2));
    after(0.8, &Main_screen_surgry::delay_level_screen);
}

void Main_screen_surgry::pressShare()
{
    audio().play(buttonSound);
    Share();
}

void Main_screen_surgry::tickleDoctor()
{
    // Clearing track 0 stops the idle loop, and Breath_Animation has to bring it back. Its timer
    // therefore restarts with the giggle's length as first delay: a tickle at 10 s gives breaths
    // at about 12.7 s and 16.7 s.
    restartEvery(breathInterval, &Main_screen_surgry::Breath_Animation, giggleLength);
    Title_Character->clearTrack(0).setAnimation(1, "Tap", false);
    audio().play("mainChartap.mp3");
}

void Main_screen_surgry::Share()
{
    if (buttonsAreMoving())
        return;
    demoClass::KIVPromotion_HideMoreButton();
    after(2.0, &Main_screen_surgry::ShowMore1);
    // These steps add up to 2 s, the same time the host's button stays hidden, and
    // buttonsAreMoving turns away another Share for as long.
    Title_Share_Button->run(sequence(scaleTo(0.5, 0.9), scaleTo(0.5, 1), wait(1.0)));
    audio().play("Other button.mp3");

    showButtons(false);
    // The picture is taken without the squash of the tall layout, which the next line puts back.
    // The buttons must be hidden before this call and shown again after it.
    shareScreenshot(setScale(1));
    useTallLayout();
    showButtons(true);
}

void Main_screen_surgry::showButtons(bool visible)
{
    for (Sprite& button : {Play_Button, Title_Share_Button, Sound_Button, Vocal_Button})
        button.setVisible(visible);
}

void Main_screen_surgry::showHomePopup()
{
    demoClass::KIVPromotion_ShowHomeScreenPopup(true);
    demoClass::KIVPromotion_ShowMoreButton();
}

void Main_screen_surgry::ShowMore1()
{
    demoClass::KIVPromotion_ShowMoreButton();
}

void Main_screen_surgry::Breath_Animation()
{
    logLine("====== Breath Expression ====== ");
    Title_Character->setAnimation(0, "Idle", true).queueAnimation(1, "Idle_EB", false);
}

void Main_screen_surgry::delay_play_btn_action()
{
    Play_Ready = true;
    Title_Busy = false;
}

void Main_screen_surgry::title_sound_action_call()
{
    Title_Voice_Armed = true;
    audio().stop(Title_Voice_Id);
}

void Main_screen_surgry::play_sound_action_call()
{
    audio().stop(Play_Voice_Id);
}

void Main_screen_surgry::delay_level_screen()
{
    director().replace(fade(0.5, LoadingScene::createScene()));
}

} // namespace kelvara
