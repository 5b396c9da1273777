/*
 * Decides, at each finger movement with a tool in the hand, whether the tool's probe has reached
 * something it can treat, and plays out the result. The water has a single target, the laser,
 * cream and spray share one loop over spots, and the tweezers carry one germ at a time to the
 * tray. Progress lies in the done flags and in Germ_State, so it outlasts putting a tool back. The
 * last hit calls finish(), after which movements have no more effect, and then putAway(), at once
 * or by a timer.
 */
#include "Classes/ear/phase3_EarView.h"
#include "Classes/kit/SoundAction.h"

#include <algorithm>
#include <functional>

// What each tool of the ear treatment does to the ear.

namespace kelvara {
namespace {

constexpr const char* praise = "hmm good .mp3";
constexpr std::size_t praisedSpot = 1;

// Each spot pops on a particle layer of its own, since a layer keeps only one request.
constexpr std::array<std::size_t, 2> pimpleLayers{2, 1};
// Layer 0 is left out of both tables, as putAway() requests its own burst there.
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
    Water_In_Hand->placeAt({350, 400});
    Fluid->run(together(frames(0.35, {"EarView_water_1.png", "EarView_water_2.png", "EarView_water_3.png"}),
                        sequence(wait(1.2), vanish()), SoundAction::create("water suck.mp3", 1.5)));
    finish();
    // This has to stay below the water's pause of 2.5 s. Until putAway() has set Ear_Step,
    // tool_hintAction() finds 0 there and arms nothing, and no later call would make up for it.
    after(2.0, &phase3_EarView::Watertool_action);
}

void phase3_EarView::Watertool_action()
{
    putAway();
}

// Pimples, cuts and dust

void phase3_EarView::treatSpots(void (phase3_EarView::*cure)(std::size_t))
{
    // A span into the member array, so the marks made here last beyond the call.
    const std::span<bool> done = spots().done;
    for (std::size_t k = 0; k < done.size(); ++k) {
        if (done[k] || !reaches(k))
            continue;
        // Marked before the cure runs, because the cures ask allSpotsDone() and have to count the
        // present spot.
        done[k] = true;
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
    // The spray's probe must cover a speck's position, while the laser and the cream need only
    // touch a marker.
    return tool == spray ? probe.contains(Dust[spot]->position()) : probe.meets(Target_Markers[spot]->bounds());
}

bool phase3_EarView::allSpotsDone()
{
    return std::ranges::all_of(spots().done, std::identity{});
}

void phase3_EarView::laserPimple(std::size_t pimple)
{
    Sprite& spot = Pimples[pimple];
    // The endless throb sets the scale too and would work against the shrinking.
    spot.stopActions().run(scaleTo(0.5, 0));
    Particle_Layers[pimpleLayers[pimple]]->EventParticle(false, spot.position(), 0.6);
    // Heard only if this pimple is the last one cured; in the other order nothing is said.
    if (pimple == praisedSpot && allSpotsDone())
        audio().play(praise);
}

void phase3_EarView::creamCut(std::size_t cut)
{
    Sprite& spot = Cuts[cut];
    audio().play("cream.mp3");
    Tube_In_Hand->run(sequence(scaleTo(0.5, 0.8, 1), scaleTo(0.5, 1)));
    Action rubIn = repeat(2, sequence(scaleTo(0.5, 0.6, 0.75), scaleTo(0.5, 0.5, 0.65)));
    // The smear takes 0.6 + 2 * 1.0 + 0.1 = 2.7 s. The cut shrinks away from 1.5 to 1.6 s, while
    // the rubbing still goes on.
    Cream_Smears[cut]->show().run(sequence(scaleTo(0.6, 0.5, 0.65), std::move(rubIn), scaleTo(0.1, 0)));
    spot.stopActions().run(sequence(wait(1.5), scaleTo(0.1, 0)));
    Particle_Layers[cutLayers[cut]]->EventParticle(false, spot.position(), 2.2);
    if (cut == praisedSpot)
        audio().play(praise);
    // pick() stopped the panel's pulse at whatever scale it had; full size is restored before
    // putAway() shows the panel.
    if (allSpotsDone())
        Cream_Panel->setScale(1);
}

void phase3_EarView::sprayDust(std::size_t speck)
{
    audio().play("spray.mp3");
    spray_particle =
        &Spray_In_Hand->add<ParticleSystem>("CleaningSpre.plist").setAngle(180).placeAt({15, 180}).setZ(50);
    Dust[speck]->run(scaleTo(0.5, 0));
    if (speck == praisedSpot)
        audio().play(praise);
    if (allSpotsDone())
        Tool_Hint_Image->hide();
}

// The germs

void phase3_EarView::useTweezers()
{
    const Rect probe = Tool_Probe->bounds();
    for (std::size_t k = 0; k < Germs.size(); ++k) {
        // The grip is asked again in each round, so a probe that touches both germs takes only the
        // first.
        if (!Tweezer_Grip && Germ_State[k] == GermState::crawling && probe.meets(Germs[k]->bounds()))
            pluck(k);
    }
    // The germ is passed by value, since openGrip() empties the optional on the way.
    if (Tweezer_Grip && probe.meets(Tray->bounds()))
        dropInTray(*Tweezer_Grip);
}

void phase3_EarView::pluck(std::size_t germ)
{
    Tweezer_Grip = germ;
    Germ_State[germ] = GermState::held;
    audio().play("plucker.mp3");
    Germ_Rings[germ]->hide();
    Germs[germ]->hide();
    Held_Germs[germ]->show();
    Tweezer_In_Hand->setPicture(closedTweezers);
    Tweezer_Upper->setPicture(closedUpperArm);
    // Stopping first drops a withdrawal that is still waiting from the germ before.
    Tray->stopActions().run(moveTo(0.3, {-40, 275}));
}

void phase3_EarView::dropInTray(std::size_t germ)
{
    Germ_State[germ] = GermState::inTray;
    audio().play("germs put in plate.mp3");
    Tray_Germs[germ]->show();
    openGrip();
    Tray->stopActions().run(sequence(wait(0.5), moveTo(0.3, trayParked)));
    audio().play(praise);
    event_complete();
    if (std::ranges::all_of(Germ_State, [](GermState state) { return state == GermState::inTray; })) {
        finish();
        putAway();
    }
}

void phase3_EarView::releaseGerm()
{
    if (Tweezer_Grip) {
        Germ_State[*Tweezer_Grip] = GermState::crawling;
        Germs[*Tweezer_Grip]->show();
        openGrip();
    }
    // Stopped first: a tray that was still sliding in would otherwise arrive after all, and stay.
    Tray->stopActions().run(moveTo(0.15, {-300, 273}));
}

void phase3_EarView::openGrip()
{
    for (Sprite& germ : Held_Germs)
        germ.hide();
    Tweezer_Grip.reset();
    Tweezer_In_Hand->setPicture(openTweezers);
    Tweezer_Upper->setPicture(openUpperArm);
}

void phase3_EarView::event_complete()
{
    audio().play(toolCompleteSound);
    event_particle = &add<ParticleSystem>("pop.plist").placeAt(Pop_Marker).setZ(50);
}

} // namespace kelvara
