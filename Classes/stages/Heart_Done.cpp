/*
 * Builds the reward screen, speaks a line chosen by the patient's number and keeps the character
 * moving. init() starts the confetti and the voice before it adds the pictures; from then on
 * doneChar_Animtion reschedules itself, using the length of the animation it has just started.
 */
#include "Classes/stages/Heart_Done.h"

#include "Classes/kit/CharacterIdle.h"
#include "Classes/kit/SettingPanel.h"
#include "Classes/kit/ToolSteps.h"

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

constexpr const char* doneParticleSound = "level_comlete_Particle_sound.mp3";

void Done_Particle_Sound()
{
    audio().play(doneParticleSound);
}

} // namespace

void Heart_Done::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Heart_Done");
    celebrate();
    buildMenu();
    addBackdrop(*this, "Surgery_Successfully_Done_ipad.png");
    buildCharacter();
    buildDoneButton(170 - layoutUnit);
    useTallLayout();
    audio().prepare(doneParticleSound); // it sounds while this screen fades in; read last, while the pictures decode
}

void Heart_Done::celebrate()
{
    throwConfetti().run(sequence(wait(0.5), call(Done_Particle_Sound)));

    logLine("%d", Which_Character_Is_Select);
    // A number that is not in the table leaves the screen without a spoken line; the confetti and
    // its sound come regardless.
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
    // The first idle animation does not loop; the timer below starts what follows it.
    Done_Character = add<Character>("level s.json", "level s.atlas")
                         .placeAt({366, -288})
                         .setZ(5)
                         .setScale(1.25)
                         .setAnimation(0, "Idle", false);
    every(CharacterIdle::interval, &Heart_Done::doneChar_Animtion);
}

void Heart_Done::doneChar_Animtion()
{
    const Seconds length = CharacterIdle::playNext(Done_Character, Last_Special_Pick);
    // The timer is set anew on each call, because the animations may differ in length and a fixed
    // beat would not follow them.
    restartEvery(CharacterIdle::interval, &Heart_Done::doneChar_Animtion, length);
}

} // namespace kelvara
