/*
 * Leads the child through four instruments in a fixed order, then hands over to the lamp. A touch
 * takes the armed tool, each move drags it and tests it against the ring, and a hit places it,
 * which starts its effect and a timer. The timer's callback clears away what should not stay, arms
 * the next tool and speaks the next line, so the order of the scene lives in those callbacks.
 * Three tools swap a shelf sprite for a second one in the hand; the x-ray plate is a single
 * sprite.
 */
#include "Classes/heart/Heart_Operation_View.h"

#include <algorithm>

namespace kelvara {
namespace {

// The homes serve both to build the tools and to send them back, so a change here moves both ends.
constexpr Point stethoscopeHome{100, shelfY(240)};
constexpr Point xrayHome{300, shelfY(245)};
constexpr Point ecgHome{510, shelfY(20)};
constexpr Point salineHome{680, shelfY(-50)};

// The first three tools aim at the chest and the saline at the forearm; belowChest is only where
// their bursts go off.
constexpr Point chest{430, 560};
constexpr Point forearm{510, 440};
constexpr Point belowChest{430, 460};

// How high the finger can take each instrument on a lead: the ECG stops there, the other two slip out of the hand.
constexpr double stethoscopeReach = 700;
constexpr double ecgReach = 660;
constexpr double salineReach = shelfY(610);

constexpr Point lampGripCorner{580, 720}; // the lamp is grabbed only above and to the right of this

// Shared by all four instruments, so it must outlast whatever placing sets going: the ECG trace
// starts after 0.5 s and is left 2.5 s.
constexpr Seconds workingTime = 3.0;

} // namespace

Heart_Operation_View::Heart_Operation_View()
    : Creatable(heartFace, {.target = chest,
                            .lampOffset = {250, 250},
                            .probeOffset = {-200, -200},
                            .placed = {840, 990},
                            .probeBoxCounts = true})
{
}

void Heart_Operation_View::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Heart_Operation_View");
    level_common = 1;
    Which_Character_Is_Select = heartPatient;

    audio().play("aw my patient is in trouble.mp3");
    after(2.5, &Heart_Operation_View::Sound_Delay_Play);
    after(4.5, &Heart_Operation_View::Heart_Sound_Play);

    Menu_Panel = SettingPanel::addTo(*this, 50);
    Hint_Layer = HintAnimation::addTo(*this, 50);
    addShelf(*this, 2);
    buildRoom();
    Patient_Face.Build_Face_Rig();
    buildLamp();
    addShelf(*this, 5);
    buildInstruments();
    buildFindings();
    Tool_Hint_Image = add<InstructionPicture>("heart_ope_hint_tool1.png", 50);

    // Needs the sprite from buildInstruments. The other tools start dimmed, and each is armed by
    // the completion of the one before.
    arm(stethoscope, Stethoscope_Tool, 0.9, 1.0);
    Patient_Face.startBlinkTimer();
    Patient_Face.startIdleTimer();
}

void Heart_Operation_View::buildInstruments()
{
    Stethoscope_Tool = addSprite("Heart_View_Panel_01.png", stethoscopeHome, 6).setScale(0.9);
    Stethoscope_In_Hand = addSprite("Heart_View_Move_Stethoscope.png", {145, 170}, 10).hide();
    Tool_Probe = addProbe(*this, -10);
    Xray_Plate = addSprite("Heart_View_Panel_02.png", xrayHome, 9).setScale(0.8).setOpacity(dimmed);
    // The drag offsets and resting places of this sprite are measured from its anchor, so they
    // have to change along with it.
    Ecg_In_Hand = addSprite("Heart_View_Move_Checkig_Heartbeat.png", {530, 95}, 10).setAnchor({0.5, 0.9}).hide();
    Ecg_Tool = addSprite("New_images02.png", ecgHome, 6).setScale(0.9).setOpacity(dimmed);
    Saline_Tool = addSprite("Heart_View_Panel_Tube_hand.png", salineHome, 6).setOpacity(dimmed);
    Saline_In_Hand = addSprite("Heart_View_Move_Tube_hand.png", {645, -200}, 10).setAnchor({0.9, 0.7}).hide();
}

/// What each instrument shows once it is in place.
void Heart_Operation_View::buildFindings()
{
    Arm_Bandage = addSprite("Heart_View_Banded-_pati.png", {508, 440}, 11).hide();
    Beat_Picture = addSprite("Heart_Beat_Anima_02.png", {110, 490}, 10).setScale(0);
    Xray_Heart = addSprite("HeartView_Heart_02.png", {430, 570}, 10).hide();
    Ecg_Monitor = addSprite("Heart_View_Scener.png", {112, 498}, 10).setScale(0.8).hide();
    // A child of the monitor, so its place is in the monitor's own coordinates. It is created
    // without a picture; Heart_Bit_Update supplies the frames.
    Ecg_Trace = Ecg_Monitor->add<Sprite>().placeAt(Ecg_Monitor->size().centre());
}

void Heart_Operation_View::Sound_Delay_Play()
{
    audio().play("there is something wrong with the heart.mp3");
}

void Heart_Operation_View::Heart_Sound_Play()
{
    audio().play("let me check the heart beat .mp3");
}

void Heart_Operation_View::Character_Scale_In_Out()
{
    restartEvery(6.0, &Heart_Operation_View::Character_Scale_In_Out);
}

// At most one tool is taken per touch. The lamp needs its zone and the corner test as well: a
// touch at (600, 700) passes on x but fails on y, which must reach 720.
void Heart_Operation_View::onTouchesBegan()
{
    if (canGrab(stethoscope, Stethoscope_Tool))
        pickStethoscope();
    else if (canGrab(xray, Xray_Plate))
        pick(xray, Xray_Plate, "heart_ope_hint_tool2.png", chest);
    else if (canGrab(ecg, Ecg_Tool))
        pick(ecg, Ecg_Tool, "heart_ope_hint_tool3.png", chest);
    else if (canGrab(saline, Saline_Tool))
        pick(saline, Saline_Tool, "heart_ope_hint_tool4.png", forearm);
    else if (canGrab(lampTool, Lamp_Pick_Zone) && Touch_Point.x >= lampGripCorner.x &&
             Touch_Point.y >= lampGripCorner.y)
        grabLamp();
}

void Heart_Operation_View::onTouchesMoved()
{
    followFinger();

    // Read once before the branches, because a drag may itself land or drop the tool.
    const auto tool = toolInHand();
    if (tool == stethoscope)
        dragStethoscope();
    else if (tool == xray)
        dragXray();
    else if (tool == ecg)
        dragEcg();
    else if (tool == saline)
        dragSaline();
    else if (tool == lampTool)
        dragLamp();
}

void Heart_Operation_View::onTouchesEnded()
{
    logLine(" POSX --> %3.0f , POSY-->%3.0f  ", Touch_Point.x, Touch_Point.y);
    Tool_Probe->placeAt({100000, 100000});
    loseFinger();

    const auto tool = toolInHand();
    if (tool == stethoscope)
        releaseStethoscope();
    else if (tool == xray)
        releaseXray();
    else if (tool == ecg)
        releaseEcg();
    else if (tool == saline)
        releaseSaline();
    else if (tool == lampTool)
        releaseLamp();
}

void Heart_Operation_View::pick(Tool tool, Sprite& panel, std::string_view instruction, Point target)
{
    Patient_Face.restartIdleTimer();
    grab(tool, panel, instruction, target);
}

// The completion passed in is what arms the next tool, so without it the scene would stop here.
void Heart_Operation_View::place(Tool tool, void (Heart_Operation_View::*complete)())
{
    Patient_Face.restartIdleTimer();
    land(tool);
    after(workingTime, complete);
}

void Heart_Operation_View::reward(Point place, std::string_view nextLine)
{
    Tool_Hint_Image->close();
    Tool_Complete_Burst(*this, place, 10);
    audio().play(nextLine);
}

// The stethoscope.

void Heart_Operation_View::pickStethoscope()
{
    // Spoken lines still waiting from init would otherwise talk over the examination.
    cancel(&Heart_Operation_View::Sound_Delay_Play);
    cancel(&Heart_Operation_View::Heart_Sound_Play);
    pick(stethoscope, Stethoscope_Tool, "heart_ope_hint_tool1.png", chest);
}

void Heart_Operation_View::dragStethoscope()
{
    Menu_Panel->DisableSettingPanel();
    // The hidden shelf sprite travels with the finger so that, when shown again, it springs home
    // from where the tool was let go.
    Stethoscope_Tool->hide().placeAt(Touch_Point);
    Stethoscope_In_Hand->show().placeAt(Touch_Point + Point{450, -300});
    // The probe, not the picture, is what has to meet the ring. A finger at (480, 400) puts it at
    // (430, 560), exactly on the chest.
    Tool_Probe->placeAt(Touch_Point + Point{-50, 160});

    // Height is tested first, so at 700 or above the tool is dropped even if the probe is in the
    // ring.
    if (Touch_Point.y >= stethoscopeReach)
        releaseStethoscope();
    else if (probeInRing())
        placeStethoscope();
}

void Heart_Operation_View::placeStethoscope()
{
    place(stethoscope, &Heart_Operation_View::Tool1_Complete);
    Patient_Face.Breath_Animation();
    Heart_Beat_Loop_Id = audio().loop("heart beat.mp3");
    Stethoscope_In_Hand->run(moveTo(0.2, {934, 99}));
    // Built at scale 0, the picture shows only once this pulse grows it. A beat takes 0.8 s and
    // repeats until Tool1_Complete stops it.
    Beat_Picture->run(forever(scaleTo(0.4, 1.2), scaleTo(0.4, 0.8)));
}

void Heart_Operation_View::releaseStethoscope()
{
    letGo(stethoscope);
    Stethoscope_Tool->show().run(springTo(0.3, stethoscopeHome));
    Stethoscope_In_Hand->hide();
}

void Heart_Operation_View::Tool1_Complete()
{
    audio().stop(Heart_Beat_Loop_Id);
    Stethoscope_Tool->show().setScale(1).setOpacity(dimmed).run(springTo(1.0, stethoscopeHome));
    Stethoscope_In_Hand->hide();
    Beat_Picture->stopActions().hide();
    arm(xray, Xray_Plate, 0.85, 0.75);
    reward(belowChest, "time to check the heart .mp3");
}

// The x-ray plate.

void Heart_Operation_View::dragXray()
{
    Menu_Panel->DisableSettingPanel();
    // The plate rides 61 above the finger and is tested with its own bounds, so it lands as soon
    // as its edge touches the ring.
    Xray_Plate->placeAt(Touch_Point + Point{0, 61});

    if (Xray_Plate->bounds().meets(ring()))
        placeXray();
}

void Heart_Operation_View::placeXray()
{
    place(xray, &Heart_Operation_View::Tool2_Complete);
    Xray_Loop_Id = audio().loop("x-ray.mp3");
    Xray_Plate->run(moveTo(0.05, chest));
    // The heart lies at z 10 and the plate at 9, so it beats on top of the plate, six times in the
    // working time at 0.5 s a beat.
    Xray_Heart->show().run(forever(scaleTo(0.2, 1.1), scaleTo(0.3, 0.9)));
}

void Heart_Operation_View::releaseXray()
{
    letGo(xray);
    Xray_Plate->run(springTo(0.3, xrayHome));
}

void Heart_Operation_View::Tool2_Complete()
{
    audio().stop(Xray_Loop_Id);
    Xray_Plate->setScale(0.8).setOpacity(dimmed).run(springTo(1.0, xrayHome));
    Xray_Heart->stopActions().hide();
    arm(ecg, Ecg_Tool, 0.9, 1.0);
    reward(belowChest, "time to take an ECG.mp3");
}

// The ECG.

void Heart_Operation_View::dragEcg()
{
    // Only the height is capped, and everything below uses the capped point: a finger at y 800
    // holds the ECG at 660 and its probe at 860.
    const Point hand{Touch_Point.x, std::min(Touch_Point.y, ecgReach)};
    Menu_Panel->DisableSettingPanel();
    Ecg_Tool->hide().placeAt(hand);
    Ecg_In_Hand->show().placeAt(hand + Point{-210, 121});
    Tool_Probe->placeAt(hand + Point{-80, 200});

    if (probeInRing())
        placeEcg();
}

void Heart_Operation_View::placeEcg()
{
    place(ecg, &Heart_Operation_View::Tool3_Complete);
    Ecg_Loop_Id = audio().loop("ECG.mp3");
    // If the ECG was let go a moment ago, the sequences from releaseEcg may still be running;
    // their last steps would show the shelf sprite and hide the one at work. The shelf sprite
    // waits here, hidden, as the starting point of its way home in Tool3_Complete.
    Ecg_Tool->stopActions().placeAt({475, 250});
    Ecg_In_Hand->stopActions().run(moveTo(0.2, {310, 491}));
    Ecg_Trace->show();
    Ecg_Monitor->show();
    after(0.5, &Heart_Operation_View::Heart_Bit_Update);
}

void Heart_Operation_View::releaseEcg()
{
    letGo(ecg);
    // Both slides take 0.2 s, so the shelf sprite appears just as the one in the hand vanishes.
    Ecg_Tool->run(sequence(springTo(0.2, ecgHome), appear()));
    Ecg_In_Hand->run(sequence(springTo(0.2, {360, 250}), vanish()));
}

void Heart_Operation_View::Heart_Bit_Update()
{
    Ecg_Trace->run(frames(0.5, {"Heart_View_Scener1.png", "Heart_View_Scener2.png", "Heart_View_Scener3.png",
                                "Heart_View_Scener4.png", "Heart_View_Scener5.png"}));
}

void Heart_Operation_View::Tool3_Complete()
{
    audio().stop(Ecg_Loop_Id);
    Ecg_Tool->show().setScale(1).setOpacity(dimmed).run(moveTo(0.2, ecgHome));
    Ecg_In_Hand->hide();
    Ecg_Trace->hide();
    Ecg_Monitor->hide();
    cancel(&Heart_Operation_View::Heart_Bit_Update);
    arm(saline, Saline_Tool, 1.1, 1.0);
    reward(belowChest, "i should give him some saline.mp3");
}

// The saline, which stays on the arm.

void Heart_Operation_View::dragSaline()
{
    Menu_Panel->DisableSettingPanel();
    Saline_In_Hand->show().placeAt(Touch_Point + Point{200, -70});
    Saline_Tool->hide().placeAt(Saline_In_Hand->position());
    // A finger at (510, 265) brings the probe to (510, 440), right on the forearm.
    Tool_Probe->placeAt(Touch_Point + Point{0, 175});

    if (Touch_Point.y >= salineReach)
        releaseSaline();
    else if (probeInRing())
        placeSaline();
}

void Heart_Operation_View::placeSaline()
{
    place(saline, &Heart_Operation_View::Tool4_Complete);
    Patient_Face.Hurt_Expression();
    audio().play("saline.mp3");
    // If it was let go a moment ago it is still sliding away, and would vanish from under the plaster.
    Saline_In_Hand->stopActions().run(moveTo(0.1, {703, 215}));
    Saline_Tool->placeAt(salineHome);
    Arm_Bandage->show();
}

void Heart_Operation_View::releaseSaline()
{
    letGo(saline);
    Saline_In_Hand->run(sequence(springTo(0.3, {850, 125}), vanish()));
    Saline_Tool->run(sequence(springTo(0.2, salineHome), appear()));
}

void Heart_Operation_View::Tool4_Complete()
{
    // Nothing is cleared away here, since the drip and the bandage stay on the arm. The burst goes
    // off near them instead of below the chest.
    arm(lampTool, Lamp, 1.1, 1.0);
    reward({550, 380}, "drag the light .mp3");
}

} // namespace kelvara
