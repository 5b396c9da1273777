/*
 * Gives three end screens one shared opening, which differs only in the data each constructor
 * passes as an Occasion. init() sets up confetti, sounds, background, button and menu from it,
 * builds the patient, and only then lets wakePatient() start the timers and animations that need
 * the face's parts.
 */
#include "Classes/unreached/CuredPatientScreen.h"

#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"
#include "Classes/stages/Cutting_common.h"
#include "engine/Transition.h"

namespace kelvara {

void CuredPatientScreen::init()
{
    if (occasion_.screenName)
        GoogleAnalytics::sendScreen(occasion_.screenName);
    throwConfetti();
    for (const char* sound : occasion_.sounds)
        audio().play(sound);
    // Tests whether a height was given, not its value. Phase_3_Done gives none and so gets no
    // picture.
    if (occasion_.backgroundHeight)
        addSprite("Surgery_Successfully_Done_ipad.jpg", screenCentre).setScaleY(*occasion_.backgroundHeight);
    buildDoneButton(170);
    SettingPanel& menu = SettingPanel::addTo(*this, occasion_.menuZ);
    if (isIphone5)
        menu.placeAt({-140, 175}).setScaleY(0.85);
    else
        menu.placeAt({-140, 250});
    Patient_Face.Build_Face_Rig();
    wakePatient();
}

// The pointers name LivingFace methods, but the calls are virtual and reach FullBodyFace: a first
// Breath_Animation moves the clothes too, and Eye_Close chimes after one second.
void CuredPatientScreen::wakePatient()
{
    after(occasion_.firstSmile, {&Patient_Face, &LivingFace::Ease_Happy});
    Patient_Face.startBlinkTimer();
    Patient_Face.startIdleTimer();
    (Patient_Face.*occasion_.firstSignOfLife)();
    Patient_Face.startBreathTimer();
    after(1.0, {&Patient_Face, &LivingFace::Eye_Close});
}

// The Occasion is copied, but its child is a reference, so the style must outlive the screen.
Stomach_Done::Stomach_Done()
    : Creatable({
          .child = stomachChild,
          .sounds{"i think my patient is good now .mp3", toolCompleteSound},
          .backgroundHeight = 1,
          .menuZ = 500,
          .firstSmile = 0.5,
          .firstSignOfLife = &LivingFace::Eye_Animation,
      })
{
}

void Stomach_Done::init()
{
    // Set before the shared init(), because the face checks this value to decide whether
    // stomachChild's two hair pieces follow its moves.
    Which_Character_Is_Select = stomachPatient;
    level_common = 2;
    CuredPatientScreen::init();
}

void Stomach_Done::onTouchesMoved()
{
    logLine("POSX*%3.f,POSY*%3.f", Touch_Point.x, Touch_Point.y);
}

void Stomach_Done::Scene_Change()
{
    director().replace(fade(1.0, Cutting_common::scene()));
}

phase4_Done::phase4_Done()
    : Creatable({
          .child = liverChild,
          .screenName = "Kelvara : phase4_Done",
          .sounds{"wow the surgery is over .mp3", toolCompleteSound},
          .backgroundHeight = 2.1,
          .menuZ = 50,
          .firstSmile = 1.0,
          .firstSignOfLife = &LivingFace::Breath_Animation,
      })
{
}

Phase_3_Done::Phase_3_Done()
    : Creatable({
          .child = earChild,
          .screenName = "Kelvara : Phase_3_Done",
          .sounds{toolCompleteSound, "aha everything is perfect now .mp3"},
          .menuZ = 500,
          .firstSmile = 1.0,
          .firstSignOfLife = &LivingFace::Breath_Animation,
      })
{
}

void Phase_3_Done::onTouchesMoved()
{
    Touch_Point = toWorld(Touch_Point);
    logTouch();
}

void Phase_3_Done::onTouchesEnded()
{
    logTouch();
}

} // namespace kelvara
