/*
 * Shows the four surgeries and starts the one that is pressed. `init` builds the doctor and the
 * buttons and sets the timers for idling, swelling and music. Each button record carries its
 * resting place and the member function that begins its surgery, so `onTouchesBegan` can find a
 * button and `choose` can schedule its start without knowing which surgery it is. The doctor's
 * idle steps keep themselves going by restarting their own timer.
 */
#include "Classes/shell/Level_screen_surgery.h"

#include "Classes/ear/phase_3.h"
#include "Classes/heart/Heart_Operation_View.h"
#include "Classes/kit/CharacterIdle.h"
#include "Classes/kit/ToolSteps.h"
#include "Classes/liver/phase4_liver_surgery.h"
#include "Classes/shell/FlyIn.h"
#include "Classes/shell/Main_screen_surgry.h"
#include "Classes/shell/demoClass.h"
#include "Classes/stomach/Stomach_Operation_View.h"

#include <algorithm>

namespace kelvara {
namespace {

constexpr unsigned languagePopupTag = 2373;
constexpr int chosen = 254; // the opacity of the pressed button
constexpr Seconds giggleLength = 3.5;
// The plate of a surgery button, less its rounded ends: a longer label is drawn smaller, so that it stays on its card.
constexpr double labelRoom = 234;

Action swellAfter(Seconds delay)
{
    return sequence(wait(delay), scaleTo(0.5, 1.1), scaleTo(0.5, 1));
}

// Takes the scene over from the caller and hands it on to the director inside a one-second
// cross-fade.
void beginSurgery(std::unique_ptr<Scene> examination)
{
    director().replace(crossFade(1.0, std::move(examination)));
    demoClass::KIVPromotion_HideMoreButton();
}

} // namespace

void Level_screen_surgery::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Level_screen_surgery");
    demoClass::KIVPromotion_ShowHomeScreenPopup(false);
    isLevelScreen = true;
    audio().stopAllEffects();

    addBackdrop(*this, "SS_Main_BG.png");
    buildDoctor();
    buildSurgeryButtons();
    buildBackButton();
    useTallLayout();

    every(3.0, &Level_screen_surgery::rand_effect);
    after(1.6, &Level_screen_surgery::Display_full_ad);
    after(0.5, &Level_screen_surgery::play_back_music);
    after(1.5, &Level_screen_surgery::Touch_enable);
}

void Level_screen_surgery::buildDoctor()
{
    Level_Character = add<Character>("level s.json", "level s.atlas").placeAt({373, -850}).setScale(1.6);
    Level_Character->setAnimation(0, "Idle", false);
    every(CharacterIdle::interval, &Level_screen_surgery::lvlChar_Animtion);
    for (const Skeleton::Animation& animation : Level_Character->animations())
        logLine("lvlScrn Animation : %s == Duration : %f", animation.name.c_str(), animation.duration);
}

void Level_screen_surgery::buildSurgeryButtons()
{
    using Self = Level_screen_surgery;
    // The phase numbers follow neither the screen nor the pictures: ear is 3, stomach 1, heart 2
    // and liver 4.
    Ear_Button = addSurgeryButton("SS_FIRST_LEVELS01.png", "Ear Surgery", {575, 1345}, {575, 845}, &Self::Phase_3);
    Stomach_Button =
        addSurgeryButton("SS_THIRD_LEVELS03.png", "Stomach Surgery", {-345, 590}, {155, 590}, &Self::Phase_1);
    Heart_Button = addSurgeryButton("FOURTH_LEVELS04.png", "Heart Surgery", {215, 1345}, {215, 845}, &Self::Phase_2);
    Liver_Button = addSurgeryButton("SS_SECOND_LEVELS02.png", "Liver Surgery", {1110, 600}, {610, 600}, &Self::Phase_4);
}

auto Level_screen_surgery::addSurgeryButton(const char* picture, const char* label, Point start, Point home,
                                            Operation begin) -> SurgeryButton
{
    const TextStyle style{
        .font = "BradBunR.ttf", .size = 40, .colour = {245, 40, 155}, .outlineColour = white, .outlineWidth = 2};
    // Each button starts 500 units from its home, waits 0.8 seconds and flies for 1.0, so it lands
    // after 1.8 seconds and cannot be chosen earlier.
    Sprite& sprite = addSprite(picture, start).run(flyIn(0.8, 1.0, home));
    Label& text = sprite.add<Label>(label, style).placeAt({sprite.size().width / 2, 75});
    // A label 468 wide is drawn at 234 / 468 = 0.5; one narrower than 234 would give more than 1,
    // and the minimum keeps it at its own size.
    text.setScale(std::min(1.0, labelRoom / text.size().width));
    return {sprite, home, begin};
}

void Level_screen_surgery::buildBackButton()
{
    // Each rest is 2, 3 or 4 seconds, drawn once here; the endless action below then repeats the
    // same two.
    const Seconds restBefore = 2 + dice().next() % 3;
    const Seconds restAfter = 2 + dice().next() % 3;
    Back_Button = addSprite("back_button.png", {60, 1232}, 6).run(flyIn(1.0, 0.5, {60, 1096}));
    // Two squeezes of 0.3 seconds and 0.15 to recover make 0.75 seconds of movement; with rests of
    // 2 and 4 seconds a round takes 6.75.
    Back_Button->run(forever(wait(restBefore), repeat(2, sequence(scaleTo(0.15, 0.9, 1), scaleTo(0.15, 1, 0.9))),
                             scaleTo(0.15, 1), wait(restAfter)));
}

void Level_screen_surgery::onTouchesBegan()
{
    // Leaving here also shuts out the back button, so a touch on it cannot replace the scene while
    // a chosen surgery waits to begin.
    if (isShopPopupOpen || Choice_Made)
        return;
    logLine("touch enable...");
    // A surgery button wins over the doctor, who stands behind the buttons; the back button is
    // tested on its own.
    if (const SurgeryButton* button = touchedSurgeryButton())
        choose(*button);
    else if (touches(Level_Character))
        tickleDoctor();
    if (touches(Back_Button))
        pressBack();
}

void Level_screen_surgery::onTouchesEnded()
{
    logLine(" POSX*%3.0f , POSY*%3.0f  ", Touch_Point.x, Touch_Point.y);
}

void Level_screen_surgery::onKeyReleased(Key key)
{
    if (key != Key::back)
        return;
    demoClass::KIVPromotion_ShowHomeScreenPopup(false);
    if (isMultiLanguagePopupOpen) {
        closeLanguagePopup();
    } else {
        audio().stopAllEffects();
        director().replace(Main_screen_surgry::scene());
    }
}

auto Level_screen_surgery::touchedSurgeryButton() const -> const SurgeryButton*
{
    const auto Surgery_Buttons = {&Stomach_Button, &Heart_Button, &Ear_Button, &Liver_Button};
    for (const SurgeryButton* button : Surgery_Buttons) {
        // The comparison is exact, so a button still in flight is passed over. Anything that moved
        // a landed button, even slightly, would make it deaf to touches.
        if (touches(button->sprite) && button->sprite->position() == button->home)
            return button;
    }
    return nullptr;
}

void Level_screen_surgery::choose(const SurgeryButton& button)
{
    Choice_Made = true;
    // Stops a swell that may be running, so that it does not mix with the rocking that follows.
    button.sprite->setOpacity(chosen).stopActions();
    button.sprite->run(ease(backInOut, sequence(rotateTo(0.8, -5), rotateTo(0.8, 5), rotateTo(0.1, 1))));
    // The rocking lasts 1.7 seconds but the surgery begins after 1.0, so its end plays during the
    // cross-fade.
    after(1.0, button.begin);
    Tool_Complete_Burst(*this, button.home, 10);
    audio().play(buttonSound);
}

void Level_screen_surgery::tickleDoctor()
{
    Level_Character->clearTracks().setAnimation(1, "Tap", false);
    // Restarts the idle timer with the giggle's length, so that an idle step does not cut the
    // giggle short.
    restartEvery(CharacterIdle::interval, &Level_screen_surgery::lvlChar_Animtion, giggleLength);
}

void Level_screen_surgery::pressBack()
{
    demoClass::KIVPromotion_HideMoreButton();
    audio().play(buttonSound);
    director().replace(fade(0.5, Main_screen_surgry::scene()));
}

void Level_screen_surgery::closeLanguagePopup()
{
    // Cleared even if no popup is found; otherwise the back key would keep trying to close it and
    // never leave the screen.
    isMultiLanguagePopupOpen = false;
    demoClass::KIVPromotion_ShowMoreButton();
    if (Node* popup = childWithTag(languagePopupTag))
        popup->removeFromParent();
}

void Level_screen_surgery::lvlChar_Animtion()
{
    const Seconds length = CharacterIdle::playNext(Level_Character, Last_Special_Anim);
    // The length differs from one animation to the next, so the timer is set anew after each.
    restartEvery(CharacterIdle::interval, &Level_screen_surgery::lvlChar_Animtion, length);
}

void Level_screen_surgery::rand_effect()
{
    // Each swell takes a second and starts half a second after the one before, so one button grows
    // while the last shrinks. The ear's ends at 2.5 seconds, inside the three-second interval of
    // the timer.
    Stomach_Button.sprite->run(swellAfter(0));
    Heart_Button.sprite->run(swellAfter(0.5));
    Liver_Button.sprite->run(swellAfter(1.0));
    Ear_Button.sprite->run(swellAfter(1.5));
}

void Level_screen_surgery::play_back_music()
{
    audio().playMusic("Surgery_Level_Screen.mp3");
}

void Level_screen_surgery::Touch_enable()
{
    logLine("function call");
}

void Level_screen_surgery::Display_full_ad()
{
    demoClass::KIVPromotion_ShowMoreButton();
}

void Level_screen_surgery::Phase_1()
{
    beginSurgery(Stomach_Operation_View::scene());
}

void Level_screen_surgery::Phase_2()
{
    beginSurgery(Heart_Operation_View::scene());
}

void Level_screen_surgery::Phase_3()
{
    beginSurgery(phase_3::scene());
}

void Level_screen_surgery::Phase_4()
{
    beginSurgery(phase4_liver_surgery::scene());
}

} // namespace kelvara
