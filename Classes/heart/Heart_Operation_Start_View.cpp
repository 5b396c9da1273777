/*
 * Leads the player through an operation on an artery: two clamps, two scissor cuts, a new tube,
 * then cream on two seams. Tool_Enable_Flags tells which tools may be picked and Tool_Drag_Flags
 * which one is held, while the First_ and Second_ flags tell which half of a double step is due. A
 * touch picks a tool, dragging it onto the hint ring performs the step, and that step or a
 * callback it books arms the next tool. A tool released too early goes back to its shelf place and
 * can be picked again.
 */
#include "Classes/heart/Heart_Operation_Start_View.h"

namespace kelvara {
namespace {

constexpr Point firstClampHome{80, shelfY(240)};
constexpr Point secondClampHome{230, shelfY(240)};
constexpr Point scissorsHome{390, shelfY(235)};
constexpr Point tubeHome{540, shelfY(240)};
constexpr Point creamHome{660, shelfY(240)};

// Far outside the layout, for a clamp that is in use on the artery; takeClampsOff fetches it back.
constexpr Point parked{10000, 10000};

// What shows in front of the artery, and what behind it.
constexpr int frontZ = 4;
// Lies between the heart at 2 and the artery at frontZ. Clamps and scissors are drawn as two
// halves, one at each depth, so that they seem to grip the artery.
constexpr int backZ = 3;
constexpr int burstZ = 500;

} // namespace

void Heart_Operation_Start_View::init()
{
    GoogleAnalytics::sendScreen("Kelvara : Heart_Operation_Start_View");
    buildLayers(21);
    // Has to exist before the first pick, which places the ring, and before meetsRing, which reads
    // it.
    Hint_Layer = HintAnimation::addTo(*this, 50);
    buildHeart();
    buildTools();
    buildToolsAtWork();
    Tool_Hint_Image = Content_Layer->add<InstructionPicture>("Heart_Operation_Start_View_hit_1.png", 50).setScale(1);

    // Only this tool is armed at the start. Each later one is armed by the step before it, which
    // is what fixes the order of the operation.
    arm(firstClamp, Clamp_1);
    Clamp_1->run(Tool_Pulse(1.05, 0.95));
}

void Heart_Operation_Start_View::buildHeart()
{
    Layer& layer = Content_Layer;
    addBackdrop(layer, "Heart_Operation_Start_View_Ipad_Bg.png");
    addShelf(layer, 5);
    layer.addSprite("Heart_View_Start_Heart.png", {384, 581}, 2).run(forever(scaleTo(0.8, 1.02), scaleTo(0.8, 1)));
    Artery_Sprite = layer.addSprite("Heart_View_Start_Heart_pipe_full.png", {447, 779}, frontZ);
    // Lies over the artery at the same place until Tool3_Complete hides it.
    Artery_Cut_Overlay = layer.addSprite("Heart_View_Start_Heart_pipe_Cut_2.png", {447, 779}, frontZ);
}

void Heart_Operation_Start_View::buildTools()
{
    Layer& layer = Content_Layer;
    Clamp_1 = layer.addSprite("opera_Scissors.png", firstClampHome, 6);
    Clamp_2 = layer.addSprite("opera_Scissors.png", secondClampHome, 8).setOpacity(dimmed);
    Scissors_Panel = layer.addSprite("Heart_View_Scissors_Panel.png", scissorsHome, 10).setOpacity(dimmed);
    New_Tube =
        layer.addSprite("Heart_View_Start_pipe.png", tubeHome, 7).setScale(1.25).setRotation(15).setOpacity(dimmed);
    Cream_Tube = layer.addSprite("StomachOperation_keyView_Tube_Panel.png", creamHome, 6).setOpacity(dimmed);
    // Takes the place of Cream_Tube while the cream is dragged and spread, and is hidden at other
    // times.
    Cream_Tube_Moving = layer.addSprite("StomachOperation_keyView_moveTube_01.png", creamHome, 6).hide();
}

void Heart_Operation_Start_View::buildToolsAtWork()
{
    Layer& layer = Content_Layer;
    constexpr const char* clampFront = "Heart_View_Start_Scissors_02.png";
    constexpr const char* clampBack = "Heart_View_Start_Scissors_01.png";
    Lower_Clamp_Front = layer.addSprite(clampFront, {410, 641}, frontZ).hide();
    Lower_Clamp_Back = layer.addSprite(clampBack, {410, 641}, backZ).hide();
    Upper_Clamp_Front = layer.addSprite(clampFront, {400, 871}, frontZ).setFlippedX().setRotation(100).hide();
    Upper_Clamp_Back = layer.addSprite(clampBack, {400, 871}, backZ).setFlippedX().setRotation(100).hide();
    // One pair of sprites serves both cuts; startCut moves it to the right place.
    Cut_Scissors_Front =
        layer.addSprite("Heart_View_Start_scissors_front_Cut_heart.png", {430, 656}, frontZ).setRotation(-5).hide();
    Cut_Scissors_Back =
        layer.addSprite("Heart_View_Start_scissors_front_Cut_heart01.png", {430, 656}, backZ).setRotation(-5).hide();

    constexpr const char* cutMark = "Heart_View_Start_Heart_pipe_cut_siger_part.png";
    Cut_Piece_2 = layer.addSprite(cutMark, {398, 776}, 6).hide();
    Cut_Piece_1 = layer.addSprite(cutMark, {360, 726}, 6).setScaleX(1.15).setRotation(-5).hide();
    // Starts transparent because spreadCream fades it in.
    Cream_Spread =
        layer.addSprite("Heart_View_Start_Spread_Tube.png", {360, 726}, 5).setScaleY(0.9).setRotation(90).setOpacity(0);
}

void Heart_Operation_Start_View::onTouchesBegan()
{
    // The chain lets one touch start one thing only. The taps that finish a cut are tested last,
    // so a tool that can be picked under the finger wins over them.
    if (canPick(firstClamp, Clamp_1))
        pickClamp(firstClamp, Clamp_1, {430, 796});
    else if (canPick(secondClamp, Clamp_2))
        pickClamp(secondClamp, Clamp_2, {335, 686});
    else if (canPick(scissors, Scissors_Panel) && Scissors_Panel->isVisible()) // hidden, they would take the cut's tap
        pickScissors();
    else if (canPick(tube, New_Tube))
        pickTube();
    else if (canPick(cream, Cream_Tube))
        pickCream();
    else if (First_Tap_Armed && touches(Cut_Scissors_Front))
        finishFirstCut();
    else if (Second_Tap_Armed && touches(Cut_Scissors_Front))
        finishSecondCut();
}

void Heart_Operation_Start_View::onTouchesMoved()
{
    if (Tool_Drag_Flags[firstClamp])
        dragClamp(Clamp_1, 10, &Heart_Operation_Start_View::placeFirstClamp);
    else if (Tool_Drag_Flags[secondClamp])
        dragClamp(Clamp_2, 15, &Heart_Operation_Start_View::placeSecondClamp);
    else if (Tool_Drag_Flags[scissors])
        dragScissors();
    else if (Tool_Drag_Flags[tube])
        dragTube();
    else if (Tool_Drag_Flags[cream])
        dragCream();
}

void Heart_Operation_Start_View::onTouchesEnded()
{
    logLine("p %f, %f", Touch_Point.x, Touch_Point.y);
    // A step that completes during the drag clears its flag, except the first cut, so a release
    // after it does not send the tool home a second time.
    if (Tool_Drag_Flags[firstClamp])
        releaseClamp(firstClamp, Clamp_1, firstClampHome);
    else if (Tool_Drag_Flags[secondClamp])
        releaseClamp(secondClamp, Clamp_2, secondClampHome);
    else if (Tool_Drag_Flags[scissors])
        releaseScissors();
    else if (Tool_Drag_Flags[tube])
        releaseTube();
    else if (Tool_Drag_Flags[cream])
        releaseCream();
    else if (First_Tap_Armed && touches(Cut_Scissors_Front))
        Scissors_Panel->run(moveTo(0.5, {410, 160}));
}

bool Heart_Operation_Start_View::meetsRing(const Sprite& sprite) const
{
    // Compares bounding boxes, so touching corners of the pictures' frames are enough. The ring
    // must have been placed by RoundHint, as pick does.
    return sprite.bounds().meets(Hint_Layer->Round_Hint_Sprite->bounds());
}

void Heart_Operation_Start_View::arm(Tool tool, Sprite& sprite)
{
    Tool_Enable_Flags[tool] = true;
    sprite.setOpacity(255);
}

void Heart_Operation_Start_View::pick(Tool tool, Sprite& sprite, std::string_view instruction, Point target)
{
    audio().play(tapSound);
    Tool_Hint_Image->pop(instruction);
    Hint_Layer->RoundHint(target);
    // The pulse that invites a pick would go on changing the size during the drag. It may stop
    // midway, so the clamps, the scissors and the tube get their scale set again by their callers.
    sprite.stopActions();
    Tool_Drag_Flags[tool] = true;
}

// Leaves the enable flag alone, so after a miss the tool can be picked again; a completed step
// clears that flag itself.
void Heart_Operation_Start_View::emptyHand(Tool tool)
{
    Tool_Drag_Flags[tool] = false;
    Hint_Layer->HideRoundHint();
}

void Heart_Operation_Start_View::Step_Particle(Point place)
{
    Tool_Complete_Burst(*this, place, burstZ);
}

// The clamps.

void Heart_Operation_Start_View::pickClamp(Tool tool, Sprite& clamp, Point target)
{
    pick(tool, clamp, "Heart_Operation_Start_View_hit_1.png", target);
    clamp.setScale(1);
}

void Heart_Operation_Start_View::dragClamp(Sprite& clamp, int z, void (Heart_Operation_Start_View::*place)())
{
    // The clamp rides 60 above the finger, and it is the clamp that has to meet the ring, not the
    // finger.
    clamp.setZ(z).placeAt(Touch_Point + Point{0, 60});
    if (meetsRing(clamp))
        (this->*place)();
}

void Heart_Operation_Start_View::closeClamp(Tool tool, Sprite& clamp, Point burst)
{
    audio().play("scissor pick.mp3");
    // The finger is still down, so without this the next touch move would pull the parked clamp
    // back and place it again.
    emptyHand(tool);
    Tool_Enable_Flags[tool] = false;
    // Dimmed now, while hidden, so that it looks used when takeClampsOff shows it again.
    clamp.hide().placeAt(parked).setOpacity(dimmed);
    Step_Particle(burst);
}

void Heart_Operation_Start_View::placeFirstClamp()
{
    closeClamp(firstClamp, Clamp_1, {430, 806});
    Upper_Clamp_Front->show();
    Upper_Clamp_Back->show();
    arm(secondClamp, Clamp_2);
    Clamp_2->run(Tool_Pulse(1.1, 1));
}

void Heart_Operation_Start_View::placeSecondClamp()
{
    closeClamp(secondClamp, Clamp_2, {340, 696});
    Lower_Clamp_Front->show();
    Lower_Clamp_Back->show();
    arm(scissors, Scissors_Panel);
    Scissors_Panel->run(Tool_Pulse(1.1, 1));
    Tool_Hint_Image->close();
    audio().play("cut the artery.mp3");
}

void Heart_Operation_Start_View::releaseClamp(Tool tool, Sprite& clamp, Point home)
{
    emptyHand(tool);
    clamp.run(springTo(0.3, home));
    Tool_Hint_Image->close();
}

// The scissors: each cut is begun by a drag and finished by a tap on the handles.

void Heart_Operation_Start_View::pickScissors()
{
    // The first cut and the second share this pick; the flag decides where the ring goes.
    const Point cut = First_Cut_Armed ? Point{360, 716} : Point{405, 771};
    pick(scissors, Scissors_Panel, "Heart_Operation_Start_View_hit_2.png", cut);
    Scissors_Panel->setScale(1);
}

void Heart_Operation_Start_View::dragScissors()
{
    Scissors_Panel->placeAt(Touch_Point + Point{0, 50});
    if (!meetsRing(Scissors_Panel))
        return;
    // The first cut leaves the drag running and arms the second at once. The test of
    // First_Tap_Armed keeps the same drag from starting the second cut before the first has been
    // finished by its tap.
    if (First_Cut_Armed)
        startFirstCut();
    else if (Second_Cut_Armed && !First_Tap_Armed)
        startSecondCut();
}

void Heart_Operation_Start_View::startCut(Point place, Point handles)
{
    audio().play("Scissor cut.mp3");
    Scissors_Panel->hide();
    Cut_Scissors_Front->show().run(moveTo(0.2, place));
    Cut_Scissors_Back->show().run(moveTo(0.2, place));
    // The ring moves from the place of the cut to the handles, where the player has to tap next.
    Hint_Layer->RoundHint(handles);
}

void Heart_Operation_Start_View::startFirstCut()
{
    startCut({440, 681}, {480, 676});
    First_Cut_Armed = false;
    // The drag flag stays set, so lifting the finger still runs releaseScissors, which sends the
    // hidden panel home and leaves the ring on the handles.
    First_Tap_Armed = Second_Cut_Armed = true;
}

void Heart_Operation_Start_View::startSecondCut()
{
    startCut({465, 721}, {490, 716});
    // Undoes the tilt of -5 degrees that the pair was built with for the first cut.
    Cut_Scissors_Front->setRotation(0);
    Cut_Scissors_Back->setRotation(0);
    // Ending the drag here keeps releaseScissors from running when the finger lifts. That method
    // spares the ring only for the first tap and would hide the one just put on these handles.
    Second_Cut_Armed = Tool_Drag_Flags[scissors] = false;
    Second_Tap_Armed = true;
}

void Heart_Operation_Start_View::finishCut(Sprite& mark, Point burst)
{
    audio().play(tapSound);
    Cut_Scissors_Front->hide();
    Cut_Scissors_Back->hide();
    mark.show();
    Hint_Layer->HideRoundHint();
    Scissors_Panel->show().run(moveTo(0.5, scissorsHome));
    Step_Particle(burst);
}

void Heart_Operation_Start_View::finishFirstCut()
{
    // This also opens the way for the second cut, which dragScissors holds back while the flag is
    // set.
    First_Tap_Armed = false;
    // Has to come before finishCut, which shows the panel and sends it home, so that it seems to
    // leave from the artery.
    Scissors_Panel->placeAt(Cut_Scissors_Front->position()).run(Tool_Pulse(1.1, 1));
    finishCut(Cut_Piece_1, {355, 716});
    audio().play("make another cut also .mp3");
}

void Heart_Operation_Start_View::finishSecondCut()
{
    // Both cuts are done, so the scissors can no longer be picked.
    Second_Tap_Armed = Tool_Enable_Flags[scissors] = false;
    Scissors_Panel->stopActions().setScale(1);
    finishCut(Cut_Piece_2, {400, 776});
    Tool_Hint_Image->close();
    audio().play("hmm time to insert a small tube .mp3");
    New_Tube->run(Tool_Pulse(1.4, 1.25));
    // The panel needs 0.5 s to reach the shelf, so it is dimmed on arrival. The new tube pulses
    // already but can be picked only from then on.
    after(0.5, &Heart_Operation_Start_View::Tool3_Complete);
}

void Heart_Operation_Start_View::releaseScissors()
{
    Tool_Drag_Flags[scissors] = false;
    Scissors_Panel->run(springTo(0.3, scissorsHome));
    // After the first cut the ring marks the handles that still wait for a tap, so it must stay.
    if (!First_Tap_Armed)
        Hint_Layer->HideRoundHint();
}

/// The blocked stretch is gone.
void Heart_Operation_Start_View::Tool3_Complete()
{
    Scissors_Panel->setOpacity(dimmed);
    arm(tube, New_Tube);
    Artery_Sprite->setPicture("Heart_View_Start_Heart_pipe_Cut.png");
    Artery_Cut_Overlay->hide();
    Cut_Piece_1->hide();
    Cut_Piece_2->hide();
}

// The new tube.

void Heart_Operation_Start_View::pickTube()
{
    pick(tube, New_Tube, "Heart_Operation_Start_View_hit_3.png", {375, 746});
    // The pulse ran between 1.4 and 1.25; this restores the size the tube has on the shelf.
    New_Tube->setScale(1.25);
}

void Heart_Operation_Start_View::dragTube()
{
    New_Tube->setZ(16).placeAt(Touch_Point + Point{0, 30});
    if (meetsRing(New_Tube))
        placeTube();
}

void Heart_Operation_Start_View::placeTube()
{
    audio().play("pipe put.mp3");
    // Ends the drag first, because the tube is about to get its fitted picture and place, and
    // another touch move would pull it off again.
    emptyHand(tube);
    Tool_Enable_Flags[tube] = false;
    Tool_Hint_Image->close();
    takeClampsOff();
    // At backZ the artery at frontZ is drawn over the tube, so its ends seem to sit inside.
    New_Tube->setPicture("Heart_View_Start_Newpipe.png").setScale(0.95).setRotation(-1).setZ(backZ);
    New_Tube->run(moveTo(0.1, {395, 745}));
    Step_Particle({380, 746});

    arm(cream, Cream_Tube);
    Cream_Tube->run(Tool_Pulse(1, 0.9));
    // Tells pickCream and dragCream that the first seam is the one due.
    First_Cream_Armed = true;
    audio().play("let me apply some empty septic cream .mp3");
}

void Heart_Operation_Start_View::takeClampsOff()
{
    // The halves on the artery vanish and the whole clamps appear there, then spring back to their
    // shelf places. Their enable flags stay off, so they cannot be picked again.
    for (Sprite& half : {Lower_Clamp_Front, Lower_Clamp_Back, Upper_Clamp_Front, Upper_Clamp_Back})
        half.hide();
    Clamp_1->show().placeAt(Lower_Clamp_Front->position()).run(springTo(0.5, firstClampHome));
    Clamp_2->show().placeAt(Upper_Clamp_Front->position()).run(springTo(0.5, secondClampHome));
}

void Heart_Operation_Start_View::releaseTube()
{
    emptyHand(tube);
    New_Tube->run(springTo(0.3, tubeHome));
}

// The cream, once for each seam.

void Heart_Operation_Start_View::pickCream()
{
    const Point seam = First_Cream_Armed ? Point{360, 716} : Point{405, 781};
    pick(cream, Cream_Tube, "Heart_Operation_Start_View_hit_4.png", seam);
}

void Heart_Operation_Start_View::dragCream()
{
    // The hidden tube follows the finger too, so that both start their way home from the same
    // place.
    Cream_Tube->hide().placeAt(Touch_Point);
    Cream_Tube_Moving->show().setZ(20).placeAt(Touch_Point);
    if (!meetsRing(Cream_Tube_Moving))
        return;
    if (First_Cream_Armed)
        creamFirstSeam();
    else
        creamSecondSeam();
}

/// The tube rubs to and fro and goes back to the shelf, while a dab of cream appears and soaks in.
void Heart_Operation_Start_View::spreadCream(Point from, Point to, Seconds soakTime)
{
    // Must happen while the finger is still down: First_Cream_Armed is already off after the first
    // seam, so another touch move on the ring would start the second seam in the same drag.
    emptyHand(cream);
    Tool_Hint_Image->close();
    audio().stop(Cream_Sound_Id); // a quick child starts the second seam while the first still squelches
    Cream_Sound_Id = audio().loop("cream.mp3");

    // Two rubs of 0.5 s each way take 2 s, and the way home 0.4 s more.
    Cream_Tube_Moving->stopActions().run(sequence(warpTo(from), repeat(2, sequence(moveTo(0.5, to), moveTo(0.5, from))),
                                                  moveTo(0.4, creamHome), vanish()));
    // Waits out the 2 s of rubbing, reaches the shelf together with the moving tube at 2.4 s, and
    // shows as that one vanishes.
    Cream_Tube->run(sequence(wait(2), moveTo(0.4, creamHome), appear()));
    // Lasts 2.3 s plus the soak time: 3.1 s for the first seam and 3.3 s for the second.
    Cream_Spread->run(sequence(appear(), wait(0.5), fadeIn(1), wait(0.8), fadeOut(soakTime), vanish()));
    // Comes as the rubbing ends, to silence the looped sound.
    after(2.0, &Heart_Operation_Start_View::Set_Touch_True);
    Tube_Particle(2.5);
}

void Heart_Operation_Start_View::creamFirstSeam()
{
    First_Cream_Armed = false;
    // The cream stays enabled for another pick, and Set_Touch_True reads this flag to let the tube
    // pulse again.
    Second_Cream_Armed = true;
    spreadCream({455, 841}, {515, 801}, 0.8);
}

void Heart_Operation_Start_View::creamSecondSeam()
{
    Second_Cream_Armed = Tool_Enable_Flags[cream] = false;
    // The same sprite serves both seams, so it is moved, resized and turned for the second.
    Cream_Spread->placeAt({395, 776}).setScale(1, 0.8).setRotation(-80);
    spreadCream({500, 896}, {550, 846}, 1.0);
    // By 2.5 s the tube is back on its shelf and can be dimmed. The scene is handed over at 3.5 s,
    // after the cream has soaked in at 3.3 s.
    after(2.5, &Heart_Operation_Start_View::Tube_Opactity_Less);
    after(3.5, &Heart_Operation_Start_View::Scene_Replace);
}

void Heart_Operation_Start_View::releaseCream()
{
    emptyHand(cream);
    Tool_Hint_Image->close();
    // The moving tube vanishes and the resting one appears when both are home, after 0.3 s. The
    // seam flags are untouched, so the next pick aims at the same seam.
    Cream_Tube_Moving->run(sequence(springTo(0.3, creamHome), vanish()));
    Cream_Tube->run(sequence(moveTo(0.3, creamHome), appear()));
}

void Heart_Operation_Start_View::Set_Touch_True()
{
    // Off after the second seam, so a finished cream tube does not invite another pick.
    if (Second_Cream_Armed)
        Cream_Tube->run(Tool_Pulse(1, 0.9));
    audio().stop(Cream_Sound_Id);
}

void Heart_Operation_Start_View::Tube_Particle(Seconds delay)
{
    Tool_Complete_Burst(*this, {380, 790}, burstZ, delay);
}

void Heart_Operation_Start_View::Tube_Opactity_Less()
{
    Cream_Tube->setOpacity(dimmed);
}

void Heart_Operation_Start_View::Scene_Replace()
{
    handOverToBandage();
}

} // namespace kelvara
