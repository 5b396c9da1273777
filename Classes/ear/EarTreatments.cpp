#include "Classes/ear/phase3_EarView.h"
#include "Classes/kit/SoundAction.h"

#include <algorithm>

// What each tool of the ear treatment does to the ear.

namespace kelvara {
namespace {

constexpr const char* praise = "hmm good .mp3";
constexpr std::size_t praisedSpot = 1;

// Each spot pops on a particle layer of its own, since a layer keeps only one request.
constexpr std::array<std::size_t, 2> pimpleLayers{2, 1};
constexpr std::array<std::size_t, 3> cutLayers{4, 1, 2};

constexpr Point Pop_Marker{150, 270};

} // namespace

void phase3_EarView::treat()
{
    switch (tool) {
    case water: return drainFluid();
    case laser: return treatSpots(&phase3_EarView::laserPimple);
    case cream: return treatSpots(&phase3_EarView::creamCut);
    case tweezers: return useTweezers();
    case spray: return treatSpots(&phase3_EarView::sprayDust);
    }
}

// The water

void phase3_EarView::drainFluid()
{
    if (!Tool_Probe->bounds().meets(Fluid->bounds()))
        return;
    Tool_Hint_Image->close();
    hideMarks();
    inHand().placeAt({350, 400});
    Fluid->run(together(frames(0.35, {"EarView_water_1.png", "EarView_water_2.png", "EarView_water_3.png"}),
                        sequence(wait(1.2), vanish()), SoundAction::create("water suck.mp3", 1.5)));
    finish();
    after(2.0, &phase3_EarView::Watertool_action);
}

void phase3_EarView::Watertool_action()
{
    putAway();
}

// Pimples, cuts and dust

void phase3_EarView::treatSpots(void (phase3_EarView::*cure)(std::size_t))
{
    for (std::size_t k = 0; k < spots().size(); ++k) {
        if (spots()[k].done || !reaches(k))
            continue;
        spots()[k].done = true;
        Hint_Layers[k]->HideRoundHint();
        (this->*cure)(k);
    }
    if (allSpotsDone()) {
        finish();
        putAway();
    }
}

bool phase3_EarView::reaches(std::size_t spot) const
{
    const Rect probe = Tool_Probe->bounds();
    return tool == spray ? probe.contains(Dust[spot].sprite->position()) : probe.meets(Target_Markers[spot]->bounds());
}

bool phase3_EarView::allSpotsDone()
{
    return std::ranges::all_of(spots(), &Spot::done);
}

void phase3_EarView::laserPimple(std::size_t pimple)
{
    Sprite& spot = Pimples[pimple].sprite;
    spot.stopActions().run(scaleTo(0.5, 0));
    Particle_Layers[pimpleLayers[pimple]]->EventParticle(false, spot.position(), 0.6);
    if (!allSpotsDone())
        return;
    if (pimple == praisedSpot)
        audio().play(praise);
    audio().stop(Laser_Loop_Id);
}

void phase3_EarView::creamCut(std::size_t cut)
{
    Sprite& spot = Cuts[cut].sprite;
    audio().play("cream.mp3");
    inHand().run(sequence(scaleTo(0.5, 0.8, 1), scaleTo(0.5, 1)));
    Action rubIn = repeat(2, sequence(scaleTo(0.5, 0.6, 0.75), scaleTo(0.5, 0.5, 0.65)));
    Cream_Smears[cut]->show().run(sequence(scaleTo(0.6, 0.5, 0.65), std::move(rubIn), scaleTo(0.1, 0)));
    spot.stopActions().run(sequence(wait(1.5), scaleTo(0.1, 0)));
    Particle_Layers[cutLayers[cut]]->EventParticle(false, spot.position(), 2.2);
    if (cut == praisedSpot)
        audio().play(praise);
    if (allSpotsDone())
        panel().setScale(1);
}

void phase3_EarView::sprayDust(std::size_t speck)
{
    audio().play("spray.mp3");
    spray_particle = &inHand().add<ParticleSystem>("CleaningSpre.plist").setAngle(180).placeAt({15, 180}).setZ(50);
    Dust[speck].sprite->run(scaleTo(0.5, 0));
    if (speck == praisedSpot)
        audio().play(praise);
    if (allSpotsDone())
        Tool_Hint_Image->hide();
}

// The germs

void phase3_EarView::useTweezers()
{
    const Rect probe = Tool_Probe->bounds();
    for (Germ& germ : Germs) {
        if (!Tweezer_Grip && !germ.done && probe.meets(germ.crawling->bounds()))
            pluck(germ);
    }
    if (Tweezer_Grip && probe.meets(Tray->bounds()))
        dropInTray(*Tweezer_Grip);
}

void phase3_EarView::pluck(Germ& germ)
{
    Tweezer_Grip = &germ;
    audio().play("plucker.mp3");
    germ.crawling->hide();
    germ.held->show();
    inHand().setPicture(closedTweezers);
    Tweezer_Upper->setPicture(closedUpperArm);
    Tray->stopActions().run(moveTo(0.3, {-40, 275}));
}

void phase3_EarView::dropInTray(Germ& germ)
{
    germ.done = true;
    audio().play("germs put in plate.mp3");
    germ.inTray->show();
    openGrip();
    Tray->stopActions().run(sequence(wait(0.5), moveTo(0.3, trayParked)));
    audio().play(praise);
    event_complete();
    if (std::ranges::all_of(Germs, &Germ::done)) {
        finish();
        putAway();
    }
}

void phase3_EarView::releaseGerm()
{
    if (Tweezer_Grip) {
        Tweezer_Grip->crawling->show();
        openGrip();
    }
    // Stopped first: a tray that was still sliding in would otherwise arrive after all, and stay.
    Tray->stopActions().run(moveTo(0.15, {-300, 273}));
}

void phase3_EarView::openGrip()
{
    Tweezer_Grip->held->hide();
    Tweezer_Grip = nullptr;
    inHand().setPicture(openTweezers);
    Tweezer_Upper->setPicture(openUpperArm);
}

void phase3_EarView::event_complete()
{
    audio().play(toolCompleteSound);
    event_particle = &add<ParticleSystem>("pop.plist").placeAt(Pop_Marker).setZ(50);
}

} // namespace kelvara
