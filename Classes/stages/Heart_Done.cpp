#include "Classes/stages/Heart_Done.h"

#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"
#include "Classes/shell/LoadingScene.h"

#include <array>

namespace kelvara {
namespace {

struct Praise {
    int patient;
    const char* voiceLine;
};

constexpr auto Done_Voice_Table = std::to_array<Praise>({
    {stomachPatient, "i think my patient is good now .mp3"},
    {heartPatient, "wow the heart surgery was succesful.mp3"},
    {2, "wow the surgery is over .mp3"}, // no surgery has this number
    {earOrLiverPatient, "aha everything is perfect now .mp3"},
});

void Done_Particle_Sound()
{
    audio().play("level_comlete_Particle_sound.mp3");
}

} // namespace

void Heart_Done::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Heart_Done");
    celebrate();
    buildMenu();
    addBackdrop(*this, "Surgery_Successfully_Done_ipad.png");
    buildCharacter();
    Done_Button = addSprite("Done_Button.png", {384, 170 - layoutUnit}, 10);
    useTallLayout();
}

void Heart_Done::celebrate()
{
    add<ParticleSystem>("PhaseCompleteParticle.plist")
        .placeAt(screenCentre)
        .setZ(30)
        .run(sequence(wait(0.5), call(Done_Particle_Sound)));

    logLine("%d", Which_Character_Is_Select);
    for (const Praise& praise : Done_Voice_Table) {
        if (praise.patient == Which_Character_Is_Select)
            audio().play(praise.voiceLine);
    }
}

void Heart_Done::buildMenu()
{
    SettingPanel::addTo(*this, 50).Home_Item().run(sequence(wait(2.0), Tool_Pulse(1.1, 1)));
}

void Heart_Done::buildCharacter()
{
    Done_Character = add<Character>("level s.json", "level s.atlas")
                         .placeAt({366, -288})
                         .setZ(5)
                         .setScale(1.25)
                         .setAnimation(0, "Idle", false);
    every(CharacterIdle::interval, &Heart_Done::doneChar_Animtion);
}

void Heart_Done::doneChar_Animtion()
{
    restartEvery(CharacterIdle::interval, &Heart_Done::doneChar_Animtion, idle_.playNext(Done_Character));
}

void Heart_Done::onTouchesBegan()
{
    if (!touches(Done_Button))
        return;
    audio().play(buttonSound);
    after(0.5, &Heart_Done::replace_Scene);
}

void Heart_Done::onTouchesMoved()
{
    logLine("ccp(POSX*%2.0f,POSY*%2.0f)", Touch_Point.x, Touch_Point.y);
}

void Heart_Done::replace_Scene()
{
    director().replace(LoadingScene::createScene());
}

} // namespace kelvara
