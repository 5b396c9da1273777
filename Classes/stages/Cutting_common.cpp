/*
 * Leads the player through swabbing, cutting and clamping, then zooms in the operation that the
 * chosen patient needs. Touch-began picks a tool and sets its dragging flag, touch-moved carries
 * it until its bounds meet a target, and touch-ended sends home a tool that has not got there. The
 * steps unlock one another: tools_delay_call readies the scalpel, openWound the first clamp, and
 * placeFirstClamp the second. A method that places a tool must clear its dragging flag, because
 * the finger is still down and lifting it would otherwise send the tool back to the shelf.
 */
#include "Classes/stages/Cutting_common.h"

#include "Classes/heart/Heart_Operation_Start_View.h"
#include "Classes/liver/liver_surgery_phase44.h"
#include "Classes/stomach/StomachOperation_KeyView.h"

#include <array>
#include <utility>

namespace kelvara {
namespace {

// A tool's opacity is its state.
constexpr int locked = 100;
// picks() compares for equality with this value, so a tool at any other opacity cannot be picked
// up.
constexpr int Tool_Ready_Opacity = 250;
// One step above ready: it looks the same to the eye, yet picks() refuses it.
constexpr int inUse = 251;
constexpr int swabSpent = 130;

constexpr int restingZ = 10;
constexpr int inHandZ = 20;

constexpr const char* scalpelPicture = "opera_Opration_Scalpel_Panel 02.png";
constexpr const char* cottonLine = "let me apply the cotton .mp3";
constexpr Point swabHome{100, shelfY(250)};
constexpr Point scalpelHome{310, shelfY(230)};
constexpr double clampScale = 0.8;

constexpr Point rubTop{374, 815};
constexpr Point rubBottom{374, 426};
constexpr Seconds rubTime = 3.0;

constexpr Rect scalpelTarget{375, 850, 30, 30};
constexpr double cutX = 472; // of the scalpel's middle, when its tip is on the line
// Lower than the last checkpoint at 450, so a finger that gets here has passed all nine of them.
constexpr double cutEndY = 440;
// The scalpel follows the finger between these heights.
constexpr double cutFloorY = 390;
constexpr double cutCeilingY = 800;

/// When the finger passes below a height, the line grows to a scale.
struct Checkpoint {
    double below;
    double lineScale;
    Seconds growth;
};

// The heights must fall from entry to entry, because passCheckpointsAbove stops at the first one
// that the finger has not passed. The last scale is also the one to which openWound brings the
// line.
constexpr auto Cut_Checkpoints = std::to_array<Checkpoint>({
    {790, 0.15, 0.15},
    {730, 0.3, 0.1},
    {670, 0.45, 0.15},
    {630, 0.6, 0.1},
    {590, 0.75, 0.15},
    {540, 0.9, 0.15},
    {490, 1.0, 0.1},
    {470, 1.1, 0.15},
    {450, 1.15, 0.15},
});

// Builds the stage at once inside a holder of scale 0, so that zoomInto later has only the holder
// to scale up.
template <class Stage>
Layer& addHidden(Node& parent)
{
    Layer& holder = parent.addLayer().setScale(0);
    Stage::addTo(holder, 50);
    return holder;
}

} // namespace

void Cutting_common::init()
{
    Hint_Layer = HintAnimation::addTo(*this, 50);
    buildOperationStages();
    buildPicture();
    useTallLayout();
    audio().prepare(cottonLine); // it is said while this stage still fades in
    after(0, &Cutting_common::Sound_Play);
}

void Cutting_common::buildOperationStages()
{
    Stage_Holder.heart = addHidden<Heart_Operation_Start_View>(*this);
    Stage_Holder.stomach = addHidden<StomachOperation_KeyView>(*this);
    Stage_Holder.liver = addHidden<liver_surgery_phase44>(*this);
}

void Cutting_common::buildPicture()
{
    Layer& content = addLayer();
    Content_Layer = content;
    Menu_Panel = SettingPanel::addTo(content, 50);
    addBackdrop(content, "bg_02.png");
    content.addSprite("bgpart_02.png", {380, 640});
    addShelf(content, 0);

    // The swab alone starts out ready; the scalpel and both clamps stay locked until the step
    // before theirs is done.
    Cotton_Swab = content.addSprite("opera_Cotton.png", swabHome, restingZ)
                      .setOpacity(Tool_Ready_Opacity)
                      .run(Tool_Pulse(1.2, 1, 0.4));
    // Besides being hidden it is parked far to the right, where no touch falls on it, until
    // placeScalpel brings it to the cut.
    Placed_Scalpel = content.addSprite(scalpelPicture, {4700, 765}, restingZ).hide();
    Scalpel_Panel = content.addSprite(scalpelPicture, scalpelHome, restingZ).setFlippedX().setOpacity(locked);
    for (Clamp* clamp : {&Scissors_1, &Scissors_2})
        clamp->sprite =
            content.addSprite("opera_Scissors.png", clamp->home, restingZ).setScale(clampScale).setOpacity(locked);

    Swab_Mark = content.addSprite("opera_Mark.png", {374, 629}).setOpacity(0);
    // Its width starts at 0 and its height at full size, so scaling it to 1 opens the wound
    // sideways.
    Open_Wound = content.addSprite("opera_Opration_Cut.png", {372, 629}).setScaleX(0).hide();
    // It stays hidden throughout: its bounds, a fifth of the swab's size, are the spot that the
    // swab has to meet.
    Cotton_Target = content.addSprite("opera_Cotton.png", rubTop).setScale(0.2).hide();
    Tool_Hint_Image = content.add<InstructionPicture>("Hint_Cotton_img.png", 50);
    Incision_Marker = content.addSprite("opera_Opration_Sing.png", {374, 840}).hide();
    // The anchor is the middle of the top edge, so growing from scale 0 draws the line downwards
    // from y 840.
    Cut_Line_Sprite =
        content.addSprite("Opration_Cuting_common_part.png", {370, 840}).setAnchor({0.5, 1}).setScale(0).hide();
}

void Cutting_common::Sound_Play()
{
    audio().play(cottonLine);
}

void Cutting_common::onTouchesBegan()
{
    if (picks(Cotton_Swab))
        pickSwab();
    else if (picks(Scalpel_Panel))
        pickScalpel();
    else if (picks(Scissors_1.sprite))
        pickClamp(Scissors_1, Scissors1_Dragging);
    else if (picks(Scissors_2.sprite))
        pickClamp(Scissors_2, Scissors2_Dragging);
    else if (touches(Placed_Scalpel))
        Scalpel_Touch_Began = true;
}

void Cutting_common::onTouchesMoved()
{
    logLine("POSX*%3.f,POSY*%3.f", Touch_Point.x, Touch_Point.y);
    if (Cotton_Dragging)
        dragSwab();
    if (Scalpel_Dragging)
        dragScalpel();
    // This test follows dragScalpel, so the drag that puts the scalpel in place can go straight on
    // to cut without lifting the finger.
    if (Cut_Enabled && touches(Placed_Scalpel))
        cut();
    if (Scissors1_Dragging && dragClamp(Scissors_1))
        placeFirstClamp();
    if (Scissors2_Dragging && dragClamp(Scissors_2))
        placeSecondClamp();
}

void Cutting_common::onTouchesEnded()
{
    logLine("cutter : %f, %f", Placed_Scalpel->position().x, Placed_Scalpel->position().y);
    logLine("location : %f, %f", Touch_Point.x, Touch_Point.y);
    // cut() disables the settings panel and leaves the cutter sounding, so the end of a stroke has
    // to undo both. A touch that has only rested on the placed scalpel has started neither.
    if (!Scalpel_Touch_Began) {
        audio().stop(Cutter_Sound_Id);
        Menu_Panel->EnableSettingPanel();
    }
    if (Cotton_Dragging)
        releaseSwab();
    if (Scalpel_Dragging)
        releaseScalpel();
    if (std::exchange(Scissors1_Dragging, false))
        sendHome(Scissors_1.sprite, 0.25, Scissors_1.home);
    if (std::exchange(Scissors2_Dragging, false))
        sendHome(Scissors_2.sprite, 0.25, Scissors_2.home);
}

bool Cutting_common::picks(const Sprite& tool) const
{
    return touches(tool) && tool.opacity() == Tool_Ready_Opacity;
}

// Makes the tool ready again as it glides back. dragSwab and dragScalpel raise the opacity to 251,
// and a tool left at that value could not be picked a second time. Call it only for a tool that is
// still to be used.
void Cutting_common::sendHome(Sprite& tool, Seconds duration, Point home)
{
    Menu_Panel->EnableSettingPanel();
    Hint_Layer->HideRoundHint();
    Tool_Hint_Image->hide().setScale(0);
    tool.setOpacity(Tool_Ready_Opacity).run(moveTo(duration, home));
}

// The swab.

void Cutting_common::pickSwab()
{
    audio().play(tapSound);
    Tool_Hint_Image->pop();
    Hint_Layer->RoundHint({370, 840});
    // The pulse may be stopped in mid-swell, so the scale has to be set back to 1 by hand.
    Cotton_Swab->stopActions().setScale(1);
    Cotton_Dragging = true;
}

void Cutting_common::dragSwab()
{
    Menu_Panel->DisableSettingPanel();
    // The swab rides 20 to the right of the finger and 50 above it, and its own bounds, not the
    // finger, are tested against the target.
    Cotton_Swab->stopActions().setOpacity(inUse).setZ(inHandZ).placeAt(Touch_Point + Point{20, 50});
    if (Cotton_Swab->bounds().meets(Cotton_Target->bounds()))
        rub();
}

void Cutting_common::rub()
{
    Cotton_Dragging = false;
    Menu_Panel->EnableSettingPanel();
    Hint_Layer->HideRoundHint();
    Rub_Sound_Id = audio().loop("cotton rub.mp3");
    // Two rounds of 0.8 + 0.8 s take 3.2 s and the way home 0.5 s, so the swab is back after 3.7
    // s. The mark's fade and tools_delay_call go by rubTime instead, so the scalpel is unlocked at
    // 3.0 s, while the swab is still moving. Its opacity stays at 251 meanwhile, which keeps it
    // from being picked.
    Cotton_Swab->placeAt(rubTop).run(
        sequence(repeat(2, sequence(moveTo(0.8, rubBottom), moveTo(0.8, rubTop))), moveTo(0.5, swabHome)));
    Swab_Mark->run(fadeIn(rubTime));
    restartAfter(rubTime, &Cutting_common::tools_delay_call);
}

void Cutting_common::releaseSwab()
{
    Cotton_Dragging = false;
    sendHome(Cotton_Swab->setZ(restingZ), 0.2, swabHome);
}

void Cutting_common::tools_delay_call()
{
    audio().stop(Rub_Sound_Id);
    Tool_Hint_Image->hide().setScale(1);
    Cotton_Swab->setOpacity(swabSpent);
    Particle_Show();
    Scalpel_Panel->setOpacity(Tool_Ready_Opacity).run(Tool_Pulse(1.1, 1));
    Incision_Marker->show().run(Tool_Pulse(1.2, 1, 0.4));
    audio().play("aww need to make a scar with the blade.mp3");
}

// The scalpel.

void Cutting_common::pickScalpel()
{
    audio().play(tapSound);
    Tool_Hint_Image->pop("Hint_Common_img_2.png");
    Scalpel_Dragging = true;
}

void Cutting_common::dragScalpel()
{
    Menu_Panel->DisableSettingPanel();
    Scalpel_Panel->stopActions().setOpacity(inUse).setZ(inHandZ).placeAt(Touch_Point + Point{60, 40});
    if (Scalpel_Panel->bounds().meets(scalpelTarget))
        placeScalpel();
}

// Swaps the dragged shelf picture for Placed_Scalpel, the sprite that cut() moves, and lets
// cutting begin.
void Cutting_common::placeScalpel()
{
    Scalpel_Dragging = false;
    Cut_Enabled = true;
    Menu_Panel->EnableSettingPanel();
    Incision_Marker->stopActions().hide();
    // The shelf picture waits unseen near the lower end of the cut; from there openWound shows it
    // gliding back to the shelf.
    Scalpel_Panel->setOpacity(dimmed).hide().placeAt({370, 450});
    Placed_Scalpel->show().placeAt({cutX, 765});
    Hint_Layer->OneWayHintAnimation(0, {410, 775}, {410, 400}, 5000, 1);
}

void Cutting_common::releaseScalpel()
{
    Scalpel_Dragging = false;
    sendHome(Scalpel_Panel, 0.2, scalpelHome);
}

// The cut.

void Cutting_common::cut()
{
    Menu_Panel->DisableSettingPanel();
    // Only the first move of a new touch starts the sound here; during the stroke each newly
    // passed checkpoint short of the last restarts it.
    if (std::exchange(Scalpel_Touch_Began, false))
        restartCutter();

    const double y = Touch_Point.y;
    // Outside this band the scalpel stays where it is, but the checkpoints still count. With the
    // finger at y 600 its middle goes to 590; at y 380 it does not move, and the wound opens all
    // the same.
    if (cutFloorY < y && y < cutCeilingY)
        Placed_Scalpel->placeAt({cutX, y - 10});
    passCheckpointsAbove(y);
    if (y <= cutEndY)
        openWound();
}

// A quick finger may pass several checkpoints between two touch events, or land below the last one at once: they all
// count, so that the line's end always brings its voice line and burst before the wound opens.
void Cutting_common::passCheckpointsAbove(double y)
{
    const std::size_t before = checkpointsPassed_;
    // With one checkpoint passed and the finger now at y 600, the heights 730, 670 and 630 are
    // passed in one go and 590 is not. The count becomes 4, and the line grows straight to 0.6 in
    // 0.1 s.
    while (checkpointsPassed_ < Cut_Checkpoints.size() && y < Cut_Checkpoints[checkpointsPassed_].below)
        ++checkpointsPassed_;
    // Without this return, each small move between two heights would restart both the growth and
    // the cutter sound.
    if (checkpointsPassed_ == before)
        return;

    const Checkpoint& furthest = Cut_Checkpoints[checkpointsPassed_ - 1];
    Cut_Line_Sprite->show().run(scaleTo(furthest.growth, furthest.lineScale));
    if (before == 0)
        Hint_Layer->HideHint();

    if (checkpointsPassed_ < Cut_Checkpoints.size()) {
        restartCutter();
    } else {
        audio().play("let me open the scar with tongs .mp3");
        Particle_Show();
    }
}

// Stops the previous run before starting the next, so that the sounds do not pile up, and keeps
// the new id, without which the sound could not be stopped later.
void Cutting_common::restartCutter()
{
    audio().stop(Cutter_Sound_Id);
    Cutter_Sound_Id = audio().play("cutter.mp3");
}

// Runs once, because cut() needs a touch on Placed_Scalpel and this method moves that sprite away.
void Cutting_common::openWound()
{
    logLine("done...done...done");
    Menu_Panel->EnableSettingPanel();
    Tool_Hint_Image->hide().setScale(0);
    // The line and the swab's mark vanish after 0.25 s, halfway through the 0.5 s in which the
    // wound opens, so the wound takes their place without a gap.
    Cut_Line_Sprite->run(scaleTo(0.15, Cut_Checkpoints.back().lineScale)).run(sequence(wait(0.25), vanish()));
    Swab_Mark->run(sequence(wait(0.25), vanish()));
    Open_Wound->show().run(scaleTo(0.5, 1));
    Placed_Scalpel->hide().placeAt({2000, 3000}); // out of every finger's reach
    Scalpel_Panel->show().run(moveTo(0.2, scalpelHome));
    Scissors_1.sprite->setOpacity(Tool_Ready_Opacity).run(Tool_Pulse(0.95, clampScale));
}

// The clamps.

void Cutting_common::pickClamp(const Clamp& clamp, bool& dragging)
{
    audio().play(tapSound);
    Tool_Hint_Image->pop("Hint_Common_img_3.png");
    Hint_Layer->RoundHint(clamp.ring);
    clamp.sprite->stopActions().setScale(clampScale);
    dragging = true;
}

// Leaves the opacity at ready while the clamp is carried; placeClamp changes it once the clamp
// sits.
bool Cutting_common::dragClamp(const Clamp& clamp)
{
    Menu_Panel->DisableSettingPanel();
    clamp.sprite->setZ(inHandZ).placeAt(Touch_Point + Point{0, 30});
    return clamp.sprite->bounds().meets(clamp.target);
}

void Cutting_common::placeClamp(const Clamp& clamp)
{
    Menu_Panel->EnableSettingPanel();
    Hint_Layer->HideRoundHint();
    audio().play("scissor pick.mp3");
    // From here on the clamp is at 251, so a touch on it in the wound does not pick it up again.
    clamp.sprite->stopActions().setScale(clampScale).setOpacity(inUse);
    // Turning and moving run side by side from wherever the finger brought the clamp; the first
    // one ends at (290, 630), turned by 91 degrees.
    clamp.sprite->run(together(rotateTo(0.3, clamp.placedRotation), moveTo(0.3, clamp.placed)));
    Particle_Show();
}

void Cutting_common::placeFirstClamp()
{
    Scissors1_Dragging = false;
    placeClamp(Scissors_1);
    Scissors_2.sprite->setOpacity(Tool_Ready_Opacity).run(Tool_Pulse(0.9, clampScale));
}

void Cutting_common::placeSecondClamp()
{
    logLine("\nlevel_common => %d", level_common);
    logLine("\nWhich_Character_Is_Select => %d", Which_Character_Is_Select);
    Scissors2_Dragging = false;
    placeClamp(Scissors_2);
    Tool_Hint_Image->hide().setScale(0);
    revealOperation();
}

// The reveal.

void Cutting_common::revealOperation()
{
    // A number that matches no case zooms nothing in, and the clamped wound stays on the screen.
    switch (Which_Character_Is_Select) {
    case heartPatient:
        // placeClamp has just enabled the panel, so it has to be disabled again here, after that
        // call.
        Menu_Panel->DisableSettingPanel();
        zoomInto(Stage_Holder.heart, 0.9, 0.9);
        after(1.5, &Cutting_common::Sound_Play_Heart_Operation_Start);
        break;
    case stomachPatient:
        Menu_Panel->DisableSettingPanel();
        zoomInto(Stage_Holder.stomach, 0.92, 1.0);
        audio().play("it's time for the surgery .mp3");
        break;
    case earOrLiverPatient:
        zoomInto(Stage_Holder.liver, 0.9, 0.9);
        audio().play("aww i know this patient needs a lever surgery.mp3");
        break;
    default: break;
    }
}

/// The tummy swells at this speed and is gone; after the delay the organ grows in its place.
void Cutting_common::zoomInto(Layer& holder, double speed, Seconds delay)
{
    // For a few frames neither of the two fills the screen; the drape's colour shows around them instead of black.
    constexpr Colour drape{140, 225, 208};
    // The drape stays for 2.0 s because the slowest zoom, the stomach's, takes (1.0 + 0.6) / 0.8 =
    // 2.0 s.
    add<ColourLayer>(drape, size()).setScale(2).setZ(-1).run(sequence(wait(2.0), vanish()));

    Content_Layer->run(
        atSpeed(speed, ease(bounceIn, sequence(together(scaleTo(1.0, 3), moveTo(1.0, {0, -340})), vanish()))));
    // The wait lies inside the slowed and eased sequence, so the delay is not in plain seconds.
    // For the heart, 0.9 + 0.6 = 1.5 s at speed 0.8 become 1.875 s in all.
    holder.run(atSpeed(0.8, ease(backInOut, sequence(wait(delay), scaleTo(0.6, 1)))));
}

void Cutting_common::Sound_Play_Heart_Operation_Start()
{
    audio().play("let me put on the tongs properly .mp3");
}

// Also silences the cutter. passCheckpointsAbove relies on that at the last checkpoint, where it
// does not call restartCutter.
void Cutting_common::Particle_Show()
{
    audio().stop(Cutter_Sound_Id);
    Tool_Complete_Burst(*this, {375, 630}, 20);
}

} // namespace kelvara
