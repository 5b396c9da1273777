/*
 * Takes the patient through five tools in a fixed order: gel, sonography, tissue, oxygen mask and
 * lamp. A touch picks a tool and sets its drag flag, moves carry it, and the overlap of two boxes
 * places it. Placing clears the flag through letGo(), so the lift of the finger returns a tool
 * only if it has not been placed. Finishing a step dims its panel and lights the next one, while
 * the mask arms the lamp instead. The sonography leaves for another scene, and the order goes on
 * when update() finds level_liver_comp at searchComplete. The lamp ends the scene by replacing it.
 */
#include "Classes/liver/phase4_liver_surgery.h"

#include "Classes/journey/Blood_Bacteria1.h"
#include "Classes/kit/SoundAction.h"
#include "Classes/liver/ShelfTools.h"
#include "Classes/stages/Cutting_common.h"

#include <algorithm>
#include <utility>

namespace kelvara {
namespace {

constexpr Point gelHome{90, shelfY(240)};
constexpr Point sonographyHome{280, shelfY(240)};
constexpr Point tissueHome{475, shelfY(245)};
constexpr Point oxygenHome{800, shelfY(-15)};

constexpr Point belly{330, 440};
constexpr Point underNozzle{330, 490};
constexpr Point bellyBurst{342, 411};

constexpr int inHandZ = 100;
constexpr int overToolsZ = 200;
constexpr int wipesNeeded = 51;
constexpr double maskReachY = 600;
constexpr double lampReachX = 150;

// Counted in updates: about 8.3 s at 60 a second.
constexpr int patienceFrames = 500;
constexpr std::array hurryUpLines{"aw i should hurry up.mp3", "aww the patient is in pain .mp3",
                                  "let me do it faster .mp3"};

} // namespace

// The scene.

void phase4_liver_surgery::init()
{
    GoogleAnalytics::sendScreen("Kelvara : phase4_liver_surgery");
    Which_Character_Is_Select = earOrLiverPatient;
    Hint_Layer = HintAnimation::addTo(*this, 100);
    Menu_Panel = SettingPanel::addTo(*this, 500);

    addShelf(*this, 1);
    buildRoom();
    Patient_Face.Build_Face_Rig();
    buildLamp();
    addShelf(*this, 5).placeAt({380, shelfY(0)});
    buildGel();
    buildSonography();
    buildTissue();
    buildOxygen();
    Lamp_Target = addHitBox(belly, 0.5);
    Lamp_Probe = addHitBox({9000, 861}, 0.6, 50);
    Tool_Hint_Image = add<InstructionPicture>("phae4_S_G_01.png", 200);
    Complete_Particle = addWaitingBurst(*this, 10);

    Intro_Voice_Id = audio().play("aww i know this patient needs a lever surgery.mp3");
    Patient_Face.startBlinkTimer();
    Patient_Face.startIdleTimer();
}

void phase4_liver_surgery::buildGel()
{
    Gel_Panel = addSprite("phase4_pnl_Gel.png", gelHome, 5).run(Tool_Pulse(0.9, 1));
    Gel_Tube = addSprite("phase4_01_Gel.png", {108, shelfY(195)}, 5).setRotation(18).hide();
    Gel_Tube_Placed = addSprite("phase4_01_Gel.png", {423, 540}, 5).setRotation(-90).hide();
    Gel_Drop = addSprite("phase4_Gel_drooped.png", underNozzle, 5).setScale(0).hide();
    Gel_Spread = addSprite("phase4_Gel_drooped_Spread.png", {331, 440}, 5).setScale(0).hide();
    Gel_Target = addHitBox(belly, 0.2);
}

void phase4_liver_surgery::buildSonography()
{
    Sonography_Panel = addSprite("phase4_pnl_sonographytool.png", sonographyHome, 5).setOpacity(dimmed);
    Sonography_Machine = addSprite("phase4_sonography.png", {2000, 2000}, 5).hide();
    Sonography_Probe = addSprite("phase4_sonography copy.png", {2000, 2000}, 5).hide();
}

void phase4_liver_surgery::buildTissue()
{
    Tissue_Panel = addSprite("pase4_pnl_Tishu-paper.png", tissueHome, 5).setOpacity(dimmed);
    Tissue_In_Hand = addSprite("phase4_tissueBig.png", {461, 199}, 5).hide();
    Tissue_Box = addSprite("pase4_pnl_Tishu-paper.png", tissueHome, 5).hide();
}

void phase4_liver_surgery::buildOxygen()
{
    Oxygen_Panel = addSprite("New_04_NewOxyzen2.png", oxygenHome, 5).setOpacity(dimmed);
    Oxygen_Mask = addSprite("phase4_Oxyzen_Mouth.png", {642, 109}, 5).hide();
    Mouth_Target = addHitBox({374, 754}, 0.2);
    Oxygen_Probe = addHitBox({642, 109}, 0.4);
}

Sprite& phase4_liver_surgery::addHitBox(Point position, double scale, int z)
{
    return addSprite("phase4_01_Gel.png", position, z).setScale(scale).hide();
}

void phase4_liver_surgery::update(Seconds)
{
    // The result is overwritten before it is acted on, so finishSonography() runs once for each
    // search.
    if (level_liver_comp == searchComplete) {
        level_liver_comp = searchDealtWith;
        finishSonography();
    }
    if (++Idle_Frames == patienceFrames) {
        logLine("Idel call..");
        Idle_Frames = 0;
        restartAfter(0.1, &phase4_liver_surgery::idel_sound_call);
    }
}

void phase4_liver_surgery::idel_sound_call()
{
    audio().play(hurryUpLines[Idle_Voice_Cycle]);
    Idle_Voice_Cycle = (Idle_Voice_Cycle + 1) % hurryUpLines.size();
}

// Touches.

void phase4_liver_surgery::onTouchesBegan()
{
    if (canPick(Gel_Panel, Touch_Point)) {
        Tool_Hint_Image->pop();
        pick(gel, Gel_Tube, belly);
    } else if (canPick(Sonography_Panel, Touch_Point)) {
        Tool_Hint_Image->pop("phase4_S_G_02.png");
        pick(sonography, Sonography_Machine, belly);
    } else if (canPick(Tissue_Panel, Touch_Point)) {
        Tool_Hint_Image->pop("phase4_S_G_03.png");
        pick(tissue, Tissue_In_Hand, belly);
    } else if (canPick(Oxygen_Panel, Touch_Point)) {
        pickOxygen();
    }
    if (Lamp_Armed && touches(Lamp_Pick_Zone))
        pickLamp();
}

void phase4_liver_surgery::onTouchesMoved()
{
    followFinger();
    if (Tool_Drag_Flags[gel])
        dragGel();
    if (Tool_Drag_Flags[sonography])
        dragSonography();
    if (Tool_Drag_Flags[tissue])
        dragTissue();
    if (Tool_Drag_Flags[oxygen])
        dragOxygen();
    if (Tool_Drag_Flags[lamp])
        dragLamp();
}

void phase4_liver_surgery::onTouchesEnded()
{
    logLine("posososos %f, %f", Touch_Point.x, Touch_Point.y);
    loseFinger();
    if (Lamp_State != LampState::placed)
        Lamp_Beam->hide();
    Hint_Layer->HideRoundHint();

    if (letGo(gel))
        releaseGel();
    if (letGo(sonography))
        releaseSonography();
    if (letGo(tissue))
        releaseTissue();
    if (letGo(oxygen))
        releaseOxygen();
    if (letGo(lamp))
        releaseLamp();
}

void phase4_liver_surgery::pick(Tool tool, Sprite& inHand, Point target)
{
    // An earlier try may still be sliding home, and the end of that slide would hide the tool in
    // the hand.
    inHand.stopActions();
    Idle_Frames = 0;
    Tool_Drag_Flags[tool] = true;
    Hint_Layer->RoundHint(target);
    audio().play(tapSound);
}

// Returns whether the tool was held, and clears the flag in the same step. The placing methods
// call it for the second effect, so that onTouchesEnded() then gets false and skips the release.
bool phase4_liver_surgery::letGo(Tool tool)
{
    return std::exchange(Tool_Drag_Flags[tool], false);
}

void phase4_liver_surgery::putInstructionAway()
{
    Tool_Hint_Image->hide();
    Menu_Panel->EnableSettingPanel();
}

// A box of 2 by 2 at the centre of the gel, so that a tool has to reach the middle and not just
// the rim.
Rect phase4_liver_surgery::middleOfGel() const
{
    const Point middle = Gel_Spread->bounds().centre();
    return {middle.x, middle.y, 2, 2};
}

// One timer target for two steps. The progress tells which of them is waiting, and since the gel
// is finished before the tissue's panel is lit, they do not get mixed up.
void phase4_liver_surgery::delay_action_tools()
{
    if (Gel_Done == Progress::finishing)
        finishGel();
    if (Tissue_Done == Progress::finishing)
        finishTissue();
}

// The gel.

void phase4_liver_surgery::dragGel()
{
    Idle_Frames = 0;
    Menu_Panel->DisableSettingPanel();
    // canPick() does not test visibility, so hiding the panel is not enough to keep a second touch
    // from picking it; it has to leave its place until sendBack() or finishGel() returns it.
    Gel_Panel->hide().placeAt(offStage);
    Gel_Tube->show().placeAt(Touch_Point + Point{0, 70}).setZ(inHandZ);
    if (!std::exchange(Gel_Line_Said, true)) {
        audio().stop(Intro_Voice_Id);
        audio().play("time to put some gel .mp3");
    }
    if (Gel_Tube->bounds().meets(Gel_Target->bounds()))
        placeGel();
}

void phase4_liver_surgery::placeGel()
{
    Patient_Face.restartIdleTimer();
    Patient_Face.Cry_Expression();
    run(sequence(wait(2.0), call([this] { Patient_Face.Sad_Expression(); })));

    letGo(gel);
    Gel_Done = Progress::finishing;
    // This ends the pulse, and also a return from an earlier try that would put the panel back on
    // the shelf.
    Gel_Panel->stopActions();
    Hint_Layer->HideHint();
    Gel_Tube->run(sequence(moveTo(0.5, Gel_Tube_Placed->position()), rotateTo(0.5, -90)));
    after(0.5, &phase4_liver_surgery::gel_animation);
    // The step is finished at 4.0 s, just as the placed tube, which appeared at 0.5 s and waits
    // 3.5 s, starts to leave.
    restartAfter(4.0, &phase4_liver_surgery::delay_action_tools);
}

void phase4_liver_surgery::releaseGel()
{
    sendBack(Gel_Tube, {116, 196}, Gel_Panel, gelHome);
    Hint_Layer->HideHint();
    putInstructionAway();
}

void phase4_liver_surgery::gel_animation()
{
    Gel_Tube->hide().placeAt(offStage).setScale(0);
    Gel_Tube_Placed->run(sequence(appear(), wait(3.5), moveTo(0.5, {90, 240}), vanish(), //
                                  wait(0.5), scaleTo(0, 0), warpTo(outOfReach)));

    // One drip takes 0.5 + 0.2 + 0.29 = 0.99 s, so three end after about 3 s, within the 3.5 s
    // that the tube stays. Each ends at underNozzle with scale 0, from which the next one grows.
    Action drip = sequence(appear(), scaleTo(0.5, 1), warpTo(underNozzle), moveTo(0.2, belly),
                           SoundAction::create("gel drop.mp3", 0.29), warpTo(underNozzle), vanish(), scaleTo(0, 0));
    Gel_Drop->run(repeat(3, std::move(drip)));
    // The gel starts to spread at 0.9 s, after the first drop has landed at 0.7 s, and reaches its
    // full size at 2.9 s, after the third has landed at about 2.7 s.
    Gel_Spread->run(sequence(appear(), wait(0.9), scaleTo(0.5, 0.35, 0.45), wait(1.0), scaleTo(0.5, 0.75, 0.85)));
}

void phase4_liver_surgery::finishGel()
{
    Gel_Done = Progress::finished;
    Gel_Panel->placeAt(gelHome).show().setOpacity(dimmed);
    putInstructionAway();
    lightUp(Sonography_Panel);
    fireBurst(Complete_Particle, bellyBurst);
}

// The sonography.

void phase4_liver_surgery::dragSonography()
{
    Idle_Frames = 0;
    Menu_Panel->DisableSettingPanel();
    Sonography_Panel->hide().placeAt(offStage);
    Sonography_Machine->show().placeAt(Touch_Point + Point{300, 50}).setZ(inHandZ);
    // The machine is carried to the right of the finger, while this hidden probe, to the left of
    // it, is what has to meet the gel.
    Sonography_Probe->placeAt(Touch_Point + Point{-175, 120});
    if (!std::exchange(Sonography_Line_Said, true)) {
        audio().stop(Intro_Voice_Id);
        audio().play("aww need to do a sonography .mp3");
    }
    if (Sonography_Probe->bounds().meets(middleOfGel()))
        placeSonography();
}

void phase4_liver_surgery::placeSonography()
{
    letGo(sonography);
    Sonography_Panel->stopActions(); // an earlier try may be about to put it back on the shelf, for a second journey
    Sonography_Machine->placeAt({790, 370});
    Hint_Layer->HideHint();
    // The picture alone is put away: the settings panel stays disabled until finishSonography(),
    // through the pause and the search.
    Tool_Hint_Image->hide();
    audio().play("sonography machine.mp3");
    after(1.0, &phase4_liver_surgery::delay_joystick_call);
}

void phase4_liver_surgery::releaseSonography()
{
    sendBack(Sonography_Machine, {265, 172}, Sonography_Panel, sonographyHome);
    Hint_Layer->HideHint();
    putInstructionAway();
}

void phase4_liver_surgery::delay_joystick_call()
{
    // Pushed, not replaced: this scene has to stay underneath with its progress, because update()
    // picks up the result when it is back on top.
    director().push(Blood_Bacteria1::scene());
}

void phase4_liver_surgery::finishSonography()
{
    logLine("case 1:");
    lightUp(Tissue_Panel);
    Menu_Panel->EnableSettingPanel();
    Sonography_Machine->hide();
    Sonography_Panel->show().placeAt(sonographyHome).setOpacity(dimmed).stopActions();
}

// The tissue.

void phase4_liver_surgery::dragTissue()
{
    Idle_Frames = 0;
    Menu_Panel->DisableSettingPanel();
    Tissue_Panel->hide();
    // The box is the same picture in the same place and takes the panel's part on the shelf while
    // a tissue is out.
    Tissue_Box->show();
    Tissue_In_Hand->show().placeAt(Touch_Point + Point{0, 30}).setZ(inHandZ);
    sayOnce(Tissue_Line_Said, "wipe off the gel .mp3");

    if (Tissue_In_Hand->bounds().meets(middleOfGel())) {
        wipe();
    } else {
        Tissue_Sound_Playing = false;
        audio().stop(Tissue_Sound_Id);
    }
}

// The count is kept between tries, so the wiping may be spread over several. At 30 the gel fades
// to 150, at 50 to 100, and the 51st wipe hides it and lets go of the tissue.
void phase4_liver_surgery::wipe()
{
    Hint_Layer->HideRoundHint();
    if (++Wipe_Count >= wipesNeeded) {
        letGo(tissue);
        Tissue_Done = Progress::finishing;
        Gel_Spread->hide();
        audio().stop(Tissue_Sound_Id);
        Tissue_Sound_Playing = true;
        after(0.5, &phase4_liver_surgery::delay_action_tools);
        return;
    }

    if (Wipe_Count == 2) {
        Patient_Face.restartIdleTimer();
        Patient_Face.Sad_Expression();
    } else if (Wipe_Count == 30) {
        Gel_Spread->setOpacity(150);
    } else if (Wipe_Count == 50) {
        Gel_Spread->setOpacity(100);
    }
    if (!std::exchange(Tissue_Sound_Playing, true))
        Tissue_Sound_Id = audio().play("tissue.mp3");
}

void phase4_liver_surgery::releaseTissue()
{
    Tissue_In_Hand->run(sequence(moveTo(0.5, {475, 245}), vanish()));
    Tissue_Box->run(sequence(wait(0.5), vanish()));
    Tissue_Panel->run(sequence(wait(0.5), appear()));
    putInstructionAway();
}

void phase4_liver_surgery::finishTissue()
{
    Tissue_Done = Progress::finished;
    Tissue_In_Hand->run(sequence(moveTo(0.5, {-455, 300}), vanish(), wait(2.0), warpTo(outOfReach), scaleTo(0, 0)));
    Tissue_Box->run(sequence(wait(0.5), vanish()));
    // Stopping comes first, since it would also cancel the sequence that brings the dimmed panel
    // back.
    Tissue_Panel->stopActions().setOpacity(dimmed).run(sequence(wait(0.5), warpTo(tissueHome), appear()));
    putInstructionAway();
    lightUp(Oxygen_Panel);
    fireBurst(Complete_Particle, bellyBurst);
}

// The oxygen mask.

void phase4_liver_surgery::pickOxygen()
{
    Tool_Hint_Image->pop("phase4_S_G_04.png");
    // The mask is shown under the finger at once, before any move. A touch without a move is
    // undone by releaseOxygen(), because pick() has set the flag.
    Oxygen_Panel->hide();
    Oxygen_Mask->show().placeAt(Touch_Point - Point{0, 250});
    pick(oxygen, Oxygen_Mask, {374, 765});
}

void phase4_liver_surgery::dragOxygen()
{
    // The height is capped for the mask and the probe alike. With the finger at 700 the hand is at
    // 600, the mask at 200, near its final 195, and the probe at 750, next to the mouth target at
    // 754.
    const Point hand{Touch_Point.x, std::min(Touch_Point.y, maskReachY)};
    Menu_Panel->DisableSettingPanel();
    Oxygen_Panel->hide().placeAt(outOfReach);
    Oxygen_Mask->show().placeAt(hand - Point{0, 400}).setZ(inHandZ);
    Oxygen_Probe->placeAt(hand + Point{0, 150});
    sayOnce(Oxygen_Line_Said, "let me put the oxygen mask .mp3");
    if (Oxygen_Probe->bounds().meets(Mouth_Target->bounds()))
        placeOxygen();
}

void phase4_liver_surgery::placeOxygen()
{
    Patient_Face.restartIdleTimer();
    Patient_Face.Normal_Expression();

    letGo(oxygen);
    Hint_Layer->HideRoundHint();
    putInstructionAway();
    Oxygen_Mask->placeAt({371, 195});
    fireBurst(Complete_Particle->setZ(overToolsZ), {375, 790});
    if (!std::exchange(Oxygen_Loop_Started, true))
        every(4.0, &phase4_liver_surgery::sound_call);

    Lamp_Armed = true;
    Lamp->run(Tool_Pulse(1.1, 1));
}

void phase4_liver_surgery::releaseOxygen()
{
    Oxygen_Mask->hide();
    Oxygen_Panel->show().placeAt(oxygenHome);
    putInstructionAway();
}

void phase4_liver_surgery::sound_call()
{
    Oxygen_Sound_Id = audio().play("oxygen mask.mp3");
}

// The lamp.

void phase4_liver_surgery::pickLamp()
{
    Lamp_Beam->show();
    pick(lamp, Lamp, belly);
    // A placed lamp can be taken again until the scene changes. With this state, a lift short of
    // the target turns the beam off again.
    if (Lamp_State == LampState::placed)
        Lamp_State = LampState::pickedAgain;
}

void phase4_liver_surgery::dragLamp()
{
    const Point hand{std::max(Touch_Point.x, lampReachX), Touch_Point.y};
    Menu_Panel->DisableSettingPanel();
    Lamp->stopActions().placeAt(hand + Point{250, 250}).setZ(220);
    // The probe follows the finger itself, not the limited hand, 200 to the left and below: it is
    // centred on the belly at 330, 440 when the finger is at 530, 640.
    Lamp_Probe->placeAt(Touch_Point - Point{200, 200});
    sayOnce(Lamp_Line_Said, "drag the light .mp3");
    if (Lamp_Probe->bounds().meets(Lamp_Target->bounds()))
        placeLamp();
}

void phase4_liver_surgery::placeLamp()
{
    letGo(lamp);
    Lamp_State = LampState::placed;
    Hint_Layer->HideRoundHint();
    // The timer and the sound are stopped separately, as cancelling the timer would leave its last
    // sound playing.
    cancel(&phase4_liver_surgery::sound_call);
    audio().stop(Oxygen_Sound_Id);
    audio().play("light put.mp3");
    if (!std::exchange(Lamp_Burst_Done, true))
        fireBurst(Complete_Particle->setZ(overToolsZ), belly);
    Lamp->run(moveTo(0.5, {780, 910}));
    // The slide takes 0.5 s, so the lamp rests for 0.3 s before the scene changes.
    after(0.8, &phase4_liver_surgery::light_set_delay_call);
}

void phase4_liver_surgery::releaseLamp()
{
    if (std::exchange(Lamp_Return_Guard, true))
        return;
    Lamp->run(moveTo(0.3, lampHome));
    Lamp_Probe->placeAt({12000, 12000});
    Menu_Panel->EnableSettingPanel();
    restartAfter(0.6, &phase4_liver_surgery::light_delay_call);
}

void phase4_liver_surgery::light_delay_call()
{
    Lamp_Return_Guard = false;
}

void phase4_liver_surgery::light_set_delay_call()
{
    director().replace(Cutting_common::scene());
}

} // namespace kelvara
