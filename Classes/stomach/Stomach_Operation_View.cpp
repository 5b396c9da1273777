/*
 * Takes one patient through a chain of treatments, one tool at a time. init() builds the room and
 * arms the injection; from then on each completed step arms the next, in the order injection,
 * cuff, saline, navigator, lamp. A touch grabs a tool, every move shows it under the finger and
 * tests a probe against the ring, and a hit lands the tool while the finger is still down. The
 * injection and the cuff then wait for taps before their completion is scheduled; the saline and
 * the navigator schedule it at once. Tool_Probe is shared by all four tools, so each drag places
 * it anew.
 */
#include "Classes/stomach/Stomach_Operation_View.h"

#include "Classes/journey/Blood_Bacteria11.h"
#include "Classes/kit/SoundAction.h"

#include <array>

namespace kelvara {
namespace {

constexpr Point injectionHome{100, shelfY(270)};
constexpr Point cuffHome{300, shelfY(245)};
constexpr Point salineHome{495, shelfY(-75)};
constexpr Point navigatorHome{650, shelfY(150)};

constexpr Point pumpBulb{636, 448};
constexpr Point salineSpot{505, 440};
constexpr Point navigatorAtMouth{430, 460};
// Compared with the height of the finger, not of the tube, which is drawn 100 lower.
constexpr double salineReachY = shelfY(620);

/// How the gauge's needle answers each squeeze of the pump.
struct Swing {
    Degrees to;
    Seconds duration;
};
// The angles are absolute: from its start at -248 the needle turns by 90, then 68, then 44
// degrees. The size of the table is also the number of squeezes the step asks for.
constexpr std::array needleSwings{Swing{-158, 1.0}, Swing{-90, 1.25}, Swing{-46, 1.5}};

} // namespace

Stomach_Operation_View::Stomach_Operation_View()
    : Creatable(stomachFace, {.target = {415, 415},
                              .lampOffset = {150, 150},
                              .probeOffset = {-250, -250},
                              .placed = {800, 830},
                              .probeBoxCounts = false})
{
}

void Stomach_Operation_View::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Stomach_Operation_View");
    Which_Character_Is_Select = stomachPatient;
    level_common = 2;

    Patient_Face.Build_Face_Rig();
    Menu_Panel = SettingPanel::addTo(*this, 50);
    Hint_Layer = HintAnimation::addTo(*this, 50);
    buildRoom();
    buildLamp();
    addShelf(*this, 5);
    Tool_Probe = addProbe(*this, 50);
    buildInjection();
    buildCuff();
    buildNavigator();
    buildSaline();
    Tool_Hint_Image = add<InstructionPicture>("Stomach_Hint_01.png", 50);
    // The injection alone is armed here. The cuff is armed by Tool1_Complete(), the saline by
    // Tool2_Complete() and the navigator by Tool4_Complete(); until then their panels stay dimmed.
    arm(injection, Injection_Panel, 0.9, 1);

    audio().play("this patient is in lot of trouble.mp3");
    after(2.5, &Stomach_Operation_View::Sound_Delay_Play);
    after(5.0, &Stomach_Operation_View::Heart_Sound_Play);
    Patient_Face.Eye_Animation();
    Patient_Face.startIdleTimer();
    Patient_Face.startBlinkTimer();
}

void Stomach_Operation_View::buildInjection()
{
    Injection_Panel = addSprite("Stomach_View_Panel_01.png", injectionHome, 6).setScale(0.9);
    Injection_Tool = addSprite("Injection_01.png", {125, 170}, 10).setAnchor({0.8, 0.4}).hide();
}

void Stomach_Operation_View::buildCuff()
{
    Pressure_Panel = addSprite("Stomach_View_Panel_02.png", cuffHome, 9).setOpacity(dimmed);
    Pressure_Cuff = addSprite("Blood-_presure.png", {330, 170}, 9).hide();
    // A child of the cuff, so it is placed in the cuff's own coordinates and is shown, hidden and
    // moved along with it.
    Pressure_Needle = Pressure_Cuff->addSprite("Blood-_presure_mitter_01.png", {73.5, 356.5})
                          .setAnchor({0.29, 0.29})
                          .setRotation(-248);
}

void Stomach_Operation_View::buildNavigator()
{
    Navigator_Tool = addSprite("Stomach_View_Move_Tool_04.png", {665, 100}, 13).setAnchor({0.5, 0.8}).hide();
    Navigator_Panel = addSprite("Stomach_View_panel_Tool_04.png", navigatorHome, 6).setOpacity(dimmed);
}

void Stomach_Operation_View::buildSaline()
{
    Saline_Panel = addSprite("Heart_View_Panel_Tube_hand.png", salineHome, 6).setOpacity(dimmed);
    Saline_Tube = addSprite("Heart_View_Move_Tube_hand.png", {645, -225}, 10).setAnchor({0.9, 0.7}).hide();
    Arm_Bandage = addSprite("Heart_View_Banded-_pati.png", salineSpot, 11).hide();
}

// Plays no sound: it only moves the eyes once more, 2.5 seconds after the scene opens.
void Stomach_Operation_View::Sound_Delay_Play()
{
    Patient_Face.Eye_Animation();
}

void Stomach_Operation_View::Heart_Sound_Play()
{
    audio().play("time for the injection.mp3");
}

// Touches.

void Stomach_Operation_View::onTouchesBegan()
{
    // One touch starts one thing at most, and the grabs are tried before the taps. The two armed
    // flags keep a tap on the syringe or the probe without effect until that tool is in place.
    if (canGrab(injection, Injection_Panel))
        grabInjection();
    else if (canGrab(cuff, Pressure_Panel))
        grab(cuff, Pressure_Panel, "Stomach_Hint_02.png", {510, 440});
    else if (canGrab(navigator, Navigator_Panel))
        grab(navigator, Navigator_Panel, "Stomach_Hint_03.png", {374, 737});
    else if (canGrab(saline, Saline_Panel))
        grab(saline, Saline_Panel, "heart_ope_hint_tool4.png", salineSpot);
    else if (canGrab(lampTool, Lamp_Pick_Zone) && check_scale_stomach)
        grabLamp();
    else if (Injection_Tap_Armed && touches(Injection_Tool))
        pressPlunger();
    else if (Pump_Armed && touches(Tool_Probe))
        squeezePump();
}

void Stomach_Operation_View::onTouchesMoved()
{
    followFinger();

    const auto tool = toolInHand();
    if (tool == injection)
        dragInjection();
    else if (tool == cuff)
        dragCuff();
    else if (tool == navigator)
        dragNavigator();
    else if (tool == saline)
        dragSaline();
    else if (tool == lampTool)
        dragLamp();
}

void Stomach_Operation_View::onTouchesEnded()
{
    logLine(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Point.x, Touch_Point.y);
    loseFinger();

    // A tool that has landed must no longer count as in hand here, or lifting the finger would
    // hide it and send its panel home.
    const auto tool = toolInHand();
    if (tool == injection)
        putBack(injection, Injection_Tool, Injection_Panel, injectionHome);
    else if (tool == cuff)
        putBack(cuff, Pressure_Cuff, Pressure_Panel, cuffHome);
    else if (tool == navigator)
        putBack(navigator, Navigator_Tool, Navigator_Panel, navigatorHome);
    else if (tool == saline)
        putBack(saline, Saline_Tube, Saline_Panel, salineHome);
    else if (tool == lampTool)
        releaseLamp();
}

// Unlike retire(), this leaves the hint open and the panel undimmed, because the step is still to
// be done.
void Stomach_Operation_View::putBack(Tool tool, Sprite& inHand, Sprite& panel, Point home)
{
    letGo(tool);
    inHand.hide();
    panel.show().run(springTo(0.3, home));
}

// The scale is set outright because a panel may carry another one: the injection's is built at
// 0.9.
void Stomach_Operation_View::retire(Sprite& inHand, Sprite& panel, Point home)
{
    Tool_Hint_Image->close();
    inHand.hide();
    panel.show().setScale(1).setOpacity(dimmed).run(springTo(1.0, home));
}

// The injection: put to the arm, then tapped.

void Stomach_Operation_View::grabInjection()
{
    // A player who is quicker than the 2.5 and 5 second timers no longer needs the spoken call for
    // the injection, so whatever is still pending is dropped.
    cancel(&Stomach_Operation_View::Sound_Delay_Play);
    cancel(&Stomach_Operation_View::Heart_Sound_Play);
    grab(injection, Injection_Panel, "Stomach_Hint_01.png", {245, 440});
}

void Stomach_Operation_View::dragInjection()
{
    Menu_Panel->DisableSettingPanel();
    // Read before the tool is moved, so the hidden panel trails the tool by one step. If the
    // finger lifts, putBack() lets it spring home from about there and not from the shelf.
    Injection_Panel->hide().placeAt(Injection_Tool->position());
    Injection_Tool->show().placeAt(Touch_Point + Point{0, 50});
    // The probe, not the finger, has to reach the ring. A finger at (635, 365) holds the syringe
    // at (635, 415) and puts the probe at (415, 415), the target given to the constructor.
    Tool_Probe->placeAt(Touch_Point + Point{-220, 50});
    if (ring().meets(Tool_Probe->bounds()))
        placeInjection();
}

void Stomach_Operation_View::placeInjection()
{
    land(injection);
    audio().play(tapSound);
    Patient_Face.restartIdleTimer();
    Patient_Face.Cry_Expression();
    // Parked far off the screen, since the next thing to touch is the syringe itself. The first
    // move of the cuff brings the probe back.
    Tool_Probe->placeAt({100000, 100000});
    Injection_Tool->run(moveTo(0.2, {470, 440}));
    Hint_Layer->RoundHint({520, 445});
    Injection_State = InjectionState::placed;
    Injection_Tap_Armed = true;
}

// The state only goes forward, from placed to tapped, so the plunger works once and
// Tool1_Complete() is scheduled once.
void Stomach_Operation_View::pressPlunger()
{
    if (Injection_State != InjectionState::placed)
        return;
    Injection_State = InjectionState::tapped;
    Injection_Tap_Armed = false;
    Hint_Layer->HideRoundHint();
    Patient_Face.Hurt_Expression();
    Injection_Sound_Id = audio().play("injection.mp3");
    Injection_Tool->run(frames(0.2, {"Injection_02.png", "Injection_03.png", "Injection_04.png"}));
    after(0.8, &Stomach_Operation_View::Tool1_Complete);
}

void Stomach_Operation_View::Tool1_Complete()
{
    audio().stop(Injection_Sound_Id);
    retire(Injection_Tool, Injection_Panel, injectionHome);
    Tool_Complete_Burst(*this, {245, 460}, 10);
    arm(cuff, Pressure_Panel, 1.1, 1);
    audio().play("let's check the blood pressure .mp3");
}

// The cuff: put round the arm, then pumped three times.

void Stomach_Operation_View::dragCuff()
{
    Menu_Panel->DisableSettingPanel();
    Pressure_Panel->hide().placeAt(Pressure_Cuff->position());
    Pressure_Cuff->show().placeAt(Touch_Point + Point{-30, 41});
    Tool_Probe->placeAt(Touch_Point + Point{-95, -30});
    if (probeInRing())
        placeCuff();
}

void Stomach_Operation_View::placeCuff()
{
    land(cuff);
    Patient_Face.restartIdleTimer();
    Patient_Face.Cry_Expression();
    audio().play(tapSound);
    Pressure_Cuff->run(moveTo(0.2, {562, 546}));
    Tool_Probe->setScale(0.3).run(moveTo(0.2, pumpBulb)); // now it is the pump's tap area
    Hint_Layer->RoundHint(pumpBulb);
    Pump_Armed = true;
}

// Pump_Count is both the index of the swing and the count of squeezes. The third squeeze reads
// entry 2 and raises the count to 3, which is not below the table's size, so the pump is disarmed.
// Calling this while it is disarmed would read past the end of the table.
void Stomach_Operation_View::squeezePump()
{
    const Swing& swing = needleSwings[Pump_Count++];
    Hint_Layer->HideRoundHint();
    Pressure_Sound_Id = audio().play("blood pressure check.mp3");
    Pressure_Needle->run(ease(backOut, rotateTo(swing.duration, swing.to)));

    Pump_Armed = Pump_Count < needleSwings.size();
    if (Pump_Armed) {
        Hint_Layer->RoundHint(pumpBulb);
    } else {
        // The probe stops being the bulb's tap area and is made small again for the saline's ring
        // test. The wait of 1.6 seconds outlasts the last swing of 1.5; a slower last swing needs
        // a longer wait.
        Tool_Probe->setScale(0.1);
        after(1.6, &Stomach_Operation_View::Tool2_Complete);
    }
}

void Stomach_Operation_View::Tool2_Complete()
{
    audio().stop(Pressure_Sound_Id);
    retire(Pressure_Cuff, Pressure_Panel, cuffHome);
    Tool_Complete_Burst(*this, {500, 470}, 10);
    arm(saline, Saline_Panel, 1.1, 1);
    audio().play("give some saline.mp3");
}

// The saline, which stays on the arm.

void Stomach_Operation_View::dragSaline()
{
    Menu_Panel->DisableSettingPanel();
    Saline_Panel->hide();
    Saline_Tube->show().placeAt(Touch_Point + Point{195, -100});
    Tool_Probe->placeAt(Touch_Point + Point{0, 130});

    // The height is checked first, so a finger at or above the limit loses the tube even if the
    // probe is in the ring.
    if (Touch_Point.y >= salineReachY)
        dropSaline();
    else if (probeInRing())
        placeSaline();
}

/// The hose is too short to follow the finger any higher.
void Stomach_Operation_View::dropSaline()
{
    // The finger is still down, but the tube is given up as if it had lifted. putBack() has
    // already hidden the tube, so its slide to the resting point is not seen.
    putBack(saline, Saline_Tube, Saline_Panel, salineHome);
    Saline_Tube->run(springTo(0.3, {530, 95}));
}

void Stomach_Operation_View::placeSaline()
{
    land(saline);
    Patient_Face.restartIdleTimer();
    // Paired with the startBlinkTimer() in Tool4_Complete(): the patient does not blink on the
    // timer for the three seconds that the saline runs.
    Patient_Face.cancelBlinkTimer();
    Patient_Face.Cry_Expression();
    Saline_Tube->stopActions().run(moveTo(0.1, {703, 215})); // it may still be sliding away from an earlier try
    Saline_Panel->placeAt({515, 25});
    Arm_Bandage->show();
    Saline_Sound_Id = audio().play("saline.mp3");
    after(3.0, &Stomach_Operation_View::Tool4_Complete);
}

// Runs before Tool3_Complete(), as the saline comes before the navigator. It does not use
// retire(), which would hide the tube; the tube and the bandage stay on the arm.
void Stomach_Operation_View::Tool4_Complete()
{
    Tool_Hint_Image->close();
    Saline_Panel->setOpacity(dimmed);
    Tool_Complete_Burst(*this, {505, 455}, 10);
    audio().stop(Saline_Sound_Id);
    arm(navigator, Navigator_Panel, 1.1, 1);
    Patient_Face.startBlinkTimer();
}

// The navigator. The journey pauses this scene, so the second half of the step happens after it.

void Stomach_Operation_View::dragNavigator()
{
    Menu_Panel->DisableSettingPanel();
    Navigator_Panel->hide();
    Navigator_Tool->show().placeAt(Touch_Point + Point{-25, 0});
    // The probe sits far above the finger: a finger at (480, 145) puts it at (415, 415).
    Tool_Probe->placeAt(Touch_Point + Point{-65, 270});
    if (probeInRing())
        placeNavigator();
}

void Stomach_Operation_View::placeNavigator()
{
    land(navigator);
    Patient_Face.restartIdleTimer();
    Patient_Face.Hurt_Expression();
    Navigator_Sound_Id = audio().play("suction put.mp3");
    Navigator_Tool->run(moveTo(0.2, navigatorAtMouth));
    // The lamp cannot be grabbed while this is false, even once it is armed. Nothing in this class
    // sets it to true.
    check_scale_stomach = false;
    // The push comes one second in, when the two-second timer and the spoken line each have a
    // second left. They run that second after the journey returns, so the delay of the push must
    // stay the shorter one.
    after(1.0, &Stomach_Operation_View::Push_Class);
    after(2.0, &Stomach_Operation_View::Tool3_Complete);
    run(sequence(wait(2.0), SoundAction::create("need to check properly .mp3", 1.5)));
}

void Stomach_Operation_View::Push_Class()
{
    Navigator_Tool->run(moveTo(0.2, navigatorAtMouth));
    director().push(Blood_Bacteria11::scene());
}

// The panel is placed straight at home, without the spring that retire() gives the injection and
// the cuff, and the lamp takes over as the last tool.
void Stomach_Operation_View::Tool3_Complete()
{
    audio().stop(Navigator_Sound_Id);
    Tool_Hint_Image->close();
    Navigator_Panel->show().setScale(1).setOpacity(dimmed).placeAt(navigatorHome);
    Navigator_Tool->hide().placeAt({20000, 0});
    arm(lampTool, Lamp, 1.1, 1);
}

} // namespace kelvara
