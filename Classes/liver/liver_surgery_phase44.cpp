/*
 * Leads two tools through the same cycle: a touch on a panel picks the tool, moves carry it, and a
 * spot that it meets takes it out of the finger's control until a timer sends it home. Bitsets
 * remember the treated spots and update() polls them: when all are lasered the tube gets its turn,
 * and when all are creamed the stage hands over. The opacity of a panel is the lock between the
 * turns, since canPick() refuses a dimmed one.
 */
#include "Classes/liver/liver_surgery_phase44.h"

#include "Classes/kit/SoundAction.h"
#include "Classes/liver/ShelfTools.h"

#include <algorithm>

namespace kelvara {
namespace {

constexpr Point laserHome{265, shelfY(200)};
constexpr Point tubeHome{505, shelfY(240)};

constexpr int inHandZ = 250;
constexpr double laserReachY = shelfY(790);
constexpr Seconds instructionPop = 0.6;
constexpr Seconds restOnSpot = 2.0;

} // namespace

// The stage.

void liver_surgery_phase44::init()
{
    GoogleAnalytics::sendScreen("Kelvara : liver_surgery_phase44");
    buildLayers(11);
    addBackdrop(Content_Layer, "Blood_backgrounds_ipad.png");
    Content_Layer->addSprite("phase4_Liver.png", {389, 459});
    addShelf(Content_Layer, 5);
    Laser_Hint_Layers = addRings();
    Cream_Hint_Layers = addRings();
    Damage_Marks = addMarks("phase4_Damage_01.png", true);
    Healed_Marks = addMarks("phase4_Damage_02.png", false);
    buildTools();
    Complete_Particle = addWaitingBurst(Content_Layer, 10);
    Laser_Particle = Content_Layer->add<ParticleSystem>("leser_particle.plist").setZ(10).stop();
    Tool_Hint_Image = Content_Layer->add<InstructionPicture>("phase4_Stomage_01.png", 251);
}

liver_surgery_phase44::Rings liver_surgery_phase44::addRings()
{
    Rings rings;
    for (std::size_t spot = 0; spot < spotCount; ++spot) {
        rings[spot] = HintAnimation::addTo(Content_Layer, 100);
        rings[spot]->RoundHint(Damage_Spots[spot].position);
        rings[spot]->hide();
    }
    return rings;
}

liver_surgery_phase44::Marks liver_surgery_phase44::addMarks(std::string_view file, bool visible)
{
    Marks marks;
    for (std::size_t spot = 0; spot < spotCount; ++spot) {
        const auto& [position, scale] = Damage_Spots[spot];
        marks[spot] = Content_Layer->addSprite(file, position).setScale(scale).setVisible(visible);
    }
    return marks;
}

void liver_surgery_phase44::buildTools()
{
    Layer& content = Content_Layer;
    Laser_Panel = content.addSprite("phase4_laser_Panel.png", laserHome, 10).setAnchor({0.5, 0.85});
    Laser_Panel->run(Tool_Pulse(0.9, 1));
    Tube_Panel = content.addSprite("StomachOperation_keyView_Tube_Panel.png", tubeHome, 10).setOpacity(dimmed);
    Laser_Tool = content.addSprite("phase4_laser.png", {472, 152}, 100).hide();
    // The beam is a child of the tool and moves with it, so its position serves as the aim even
    // while it is hidden.
    Laser_Beam = Laser_Tool->addSprite("phase4_laserlight2.png", {185, 935}, -1).hide();
    Cream_Spread = content.addSprite("phase4_Tube_02.png", {-1500, 790}, 10).setOpacity(10);
    Moving_Tube = content.addSprite("StomachOperation_keyView_moveTube_01.png", {472, 152}, 10).hide();
    Tool_Probe = addSprite("Blood_BACKPART.png", {20, 30}).setScale(0.3).hide();
}

void liver_surgery_phase44::update(Seconds)
{
    if (!All_Lasered && Spot_Lasered.all())
        finishLaser();
    All_Creamed = Spot_Creamed.all();
    if (All_Lasered && All_Creamed && !Stage_Done)
        finishCream();

    // A copy a frame, piled up, is the laser's zap.
    if (Laser_Firing)
        Laser_Sound_Id = audio().play("laser (2).mp3");
    else
        audio().stop(Laser_Sound_Id);
}

// Touches.

void liver_surgery_phase44::onTouchesBegan()
{
    // canPick() looks at opacity and bounds, not at visibility. The laser's panel is hidden in its
    // place while the tool is in use, so it needs the extra test; the tube's panel is moved out of
    // reach instead.
    if (canPick(Laser_Panel, Touch_Point) && Laser_Panel->isVisible())
        pickLaser();
    if (canPick(Tube_Panel, Touch_Point) && !Tube_Dragging)
        pickTube();
}

void liver_surgery_phase44::onTouchesMoved()
{
    Touch_Point = toWorld(Touch_Point);
    if (Laser_Dragging)
        dragLaser();
    if (Tube_Dragging)
        dragTube();
}

void liver_surgery_phase44::onTouchesEnded()
{
    Touch_Point = toWorld(Touch_Point);
    logTouch();
    if (Laser_Dragging)
        returnLaser();
    if (Tube_Dragging)
        returnTube();
}

// Switches the rings of treated spots too. That is why laser() and cream() move such a ring off
// stage: if it were merely hidden, the next drag would bring it back.
void liver_surgery_phase44::showRings(const Rings& rings, bool visible)
{
    for (const auto& ring : rings)
        ring->setVisible(visible);
}

// The laser.

void liver_surgery_phase44::pickLaser()
{
    Laser_Dragging = true;
    Laser_Tool->stopActions(); // the slide home from an earlier try would hide it in the middle of its work
    Tool_Hint_Image->pop(instructionPop);
    audio().play(tapSound);
}

void liver_surgery_phase44::dragLaser()
{
    Laser_Tool->placeAt({Touch_Point.x, std::min(Touch_Point.y, laserReachY) - 300}).show().setZ(inHandZ);
    Laser_Panel->hide();
    sayOnce(Laser_Line_Said, "i should use the laser light .mp3");
    showRings(Laser_Hint_Layers, true);

    const Point aim = Laser_Tool->toWorld(Laser_Beam->position());
    // laser() clears Laser_Dragging, which ends the loop, so one move treats at most one spot.
    for (std::size_t spot = 0; spot < spotCount && Laser_Dragging; ++spot) {
        if (Damage_Marks[spot]->bounds().contains(aim))
            laser(spot);
    }
}

void liver_surgery_phase44::laser(std::size_t spot)
{
    const Point place = Damage_Spots[spot].position;
    // From here on, moves and the lift of the finger no longer concern the laser; it stays on the
    // spot until leser_delay() takes it home.
    Laser_Dragging = false;
    Laser_Hint_Layers[spot]->hide().placeAt(offStage);
    Laser_Particle->placeAt(place).restart();
    if (Spot_Lasered[spot])
        return;

    Spot_Lasered[spot] = true;
    Laser_Firing = true;
    Laser_Beam->show();
    Laser_Tool->placeAt(place - Point{105, 415});
    // The two pictures cross-fade in one second. The germ is then moved away, so that the aim
    // cannot find it once the laser can be picked again.
    Healed_Marks[spot]->run(sequence(fadeIn(1.0), appear()));
    Damage_Marks[spot]->run(sequence(fadeOut(1.0), warpTo({2000, 2000})));
    restartEvery(0.2, &liver_surgery_phase44::leser_voice_call);
    restartAfter(restOnSpot, &liver_surgery_phase44::leser_delay);
}

void liver_surgery_phase44::returnLaser()
{
    Laser_Dragging = false;
    sendBack(Laser_Tool, {265, -100}, Laser_Panel, laserHome);
    Tool_Hint_Image->hide();
    showRings(Laser_Hint_Layers, false);
}

void liver_surgery_phase44::leser_voice_call()
{
    Laser_Firing = false;
    audio().stop(Laser_Sound_Id);
}

void liver_surgery_phase44::leser_delay()
{
    Laser_Particle->stop();
    Laser_Beam->hide();
    returnLaser();
}

// Called by the update() after the last hit, while the laser still rests on its spot. Dimming the
// panel now keeps it from being picked when leser_delay() brings it back.
void liver_surgery_phase44::finishLaser()
{
    All_Lasered = true;
    Laser_Dragging = false;
    Laser_Panel->setOpacity(dimmed);
    restartAfter(restOnSpot, &liver_surgery_phase44::tool1_compl_call);
}

void liver_surgery_phase44::tool1_compl_call()
{
    // leser_delay() may have begun to bring the panel back. Stopping its actions ends that as well
    // as the pulse, and sendBack() starts the return afresh.
    sendBack(Laser_Tool, {301, 88}, Laser_Panel->stopActions(), laserHome);
    fireBurst(Complete_Particle, screenCentre);
    lightUp(Tube_Panel);
}

// The cream.

void liver_surgery_phase44::pickTube()
{
    Tube_Dragging = true;
    Moving_Tube->stopActions(); // as with the laser
    Tool_Hint_Image->pop("phase4_Stomage_02.png", instructionPop);
    audio().play(tapSound);
}

void liver_surgery_phase44::dragTube()
{
    Tube_Panel->hide().placeAt(outOfReach);
    Moving_Tube->placeAt(Touch_Point).show().setZ(inHandZ);
    // The probe does the aiming, down and left of the finger. The tube comes to rest at +125, +100
    // from the spot, where the same offset leaves +15, +20: almost on the spot.
    Tool_Probe->placeAt(Touch_Point - Point{110, 80});
    showRings(Cream_Hint_Layers, true);
    sayOnce(Cream_Line_Said, "need to put the empty septic cream .mp3");

    for (std::size_t spot = 0; spot < spotCount && Tube_Dragging; ++spot) {
        if (!Cream_Queued[spot] && Healed_Marks[spot]->bounds().meets(Tool_Probe->bounds()))
            cream(spot);
    }
}

void liver_surgery_phase44::cream(std::size_t spot)
{
    const Point place = Damage_Spots[spot].position;
    logLine("Case %zu ::", spot);
    Tube_Dragging = false;
    Spot_Creamed[spot] = true;
    Cream_Hint_Layers[spot]->hide().placeAt(offStage);
    Moving_Tube->run(sequence(moveTo(0.2, place + Point{125, 100}), SoundAction::create("cream.mp3", 0.4)));
    Healed_Marks[spot]->run(sequence(wait(1.0), fadeOut(1.0), vanish(), warpTo(outOfReach)));
    // One spread serves all spots. It is through after 0.5 + 0.5 + 1.0 = 2.0 s, as is the graze
    // after 1.0 + 1.0, and the tube cannot be picked again before its panel returns 0.3 s later.
    Cream_Spread->placeAt(place).run(sequence(fadeIn(0.5), wait(0.5), fadeOut(1.0), warpTo(outOfReach)));
    Cream_Queued[spot] = true;
    restartAfter(restOnSpot, &liver_surgery_phase44::cream_delay);
}

void liver_surgery_phase44::returnTube()
{
    Tube_Dragging = false;
    sendBack(Moving_Tube, {505, 240}, Tube_Panel, tubeHome);
    Tool_Hint_Image->hide();
    showRings(Cream_Hint_Layers, false);
}

void liver_surgery_phase44::cream_delay()
{
    returnTube();
    Moving_Tube->setRotation(0);
}

// The burst comes at 2 s, when the last graze has faded, and the next scene at 3 s, which leaves
// the burst one second.
void liver_surgery_phase44::finishCream()
{
    Stage_Done = true;
    Tube_Panel->stopActions().setOpacity(dimmed);
    restartAfter(restOnSpot, &liver_surgery_phase44::tool2_compl_call);
    restartAfter(3.0, &liver_surgery_phase44::replace_scene);
}

void liver_surgery_phase44::tool2_compl_call()
{
    fireBurst(Complete_Particle, screenCentre);
}

void liver_surgery_phase44::replace_scene()
{
    handOverToBandage();
}

} // namespace kelvara
