/*
 * Plays the stomach operation: the scalpel opens the stomach, the tweezers fetch the swallowed
 * object, cream makes the cut fade, and the base class brings in the bandage. Touches pick and
 * drag a tool only while its opacity is `ready`; finishCut readies the tweezers and
 * Processing_Tool2_Step3 the tube, which fixes the order. The cut follows the finger, but once the
 * tweezers or the tube have reached their mark, timed sequences do the rest, and their durations
 * have to fit one another.
 */
#include "Classes/stomach/StomachOperation_KeyView.h"

#include "Classes/journey/Swallowed.h"

#include <array>
#include <utility>

namespace kelvara {
namespace {

// A tool's opacity is its state. While the scalpel's shelf picture is `dimmed`, the scalpel stands at the cut.
constexpr int ready = 255;
// One step below ready: it looks the same, but canPick compares for equality and refuses it.
constexpr int busy = 254;
constexpr int used = 151;

constexpr Point scalpelHome{125, shelfY(230)};
constexpr Point tweezersHome{390, shelfY(250)};
constexpr Point tubeHome{620, shelfY(240)};

constexpr const char* scalpelPicture = "opera_Opration_Scalpel_Panel 02.png";
constexpr const char* closedTweezers = "StomachOperation_keyView_moveTweezer_01.png";
constexpr const char* closedUpperArm = "StomachOperation_keyView_moveTweezer_01upr.png";

constexpr double strokeTop = 610;
constexpr double strokeBottom = 390;
constexpr Rect opening{460, 540, 40, 30};
constexpr Point jaws{35, 60}; // in the tweezers' own space
// One below the stomach part at z 5, so that the tweezers pass behind it.
constexpr int insideStomachZ = 4;

/// How the cut grows when the finger comes below a height.
struct Checkpoint {
    double y;
    double scale;
    Seconds duration;
    double nudge; // upwards
};
// The heights must fall from entry to entry, because cut() stops at the first one not yet passed.
// The nudges add up to 8 x 1 + 2 = 10, which lifts the top of the line from y 645 to 655.
constexpr auto Cut_Checkpoints = std::to_array<Checkpoint>({
    {610, 0.1, 0.2, 1},
    {590, 0.2, 0.2, 1},
    {570, 0.3, 0.2, 1},
    {550, 0.45, 0.15, 1},
    {530, 0.55, 0.15, 1},
    {500, 0.7, 0.15, 1},
    {480, 0.85, 0.15, 1},
    {460, 1.1, 0.15, 2},
    {440, 1.15, 0.15, 1},
});

} // namespace

void StomachOperation_KeyView::init()
{
    GoogleAnalytics::sendScreen("Kelvara : StomachOperation_KeyView");
    // Creates Content_Layer, to which all the calls below add their sprites, so it has to come
    // first.
    buildLayers(10);
    Hint_Layer = HintAnimation::addTo(Content_Layer, 50);
    buildStomach();
    addShelf(Content_Layer, 5);
    buildScalpel();
    buildCream();
    buildTweezers();
    buildHints();
}

void StomachOperation_KeyView::buildStomach()
{
    Layer& content = Content_Layer;
    addBackdrop(content, "Heart_Operation_Start_View_Ipad_Bg.png");
    content.addSprite("StomachOperation_keyView_Stomach_01.png", {313, 676});
    content.addSprite("StomachOperation_keyView_stomachPart.png", {240, 531}, 5); // the tweezers slide under this
    Cut_Line_Sprite =
        content.addSprite("StomachOperation_keyView_firstCut.png", {482, 645}).setAnchor({0.5, 1}).setScale(0);
}

void StomachOperation_KeyView::buildScalpel()
{
    Layer& content = Content_Layer;
    Scalpel_Panel = content.addSprite(scalpelPicture, scalpelHome, 10).setFlippedX().run(Tool_Pulse(1.2, 1, 0.4));
    Placed_Scalpel = content.addSprite(scalpelPicture, {580, 610}).hide();
    // It stays hidden throughout: its bounds are the target for both the scalpel and the tube, and
    // the endless pulse makes that target swell and shrink a little.
    Incision_Marker = content.addSprite("opera_Opration_Sing.png", {498, 647}, 50).hide();
    Incision_Marker->run(forever(scaleTo(0.4, 1.2, 1.05), scaleTo(0.4, 1, 0.85)));
}

void StomachOperation_KeyView::buildCream()
{
    Layer& content = Content_Layer;
    Tube_Panel = content.addSprite("StomachOperation_keyView_Tube_Panel.png", tubeHome, 5).setOpacity(dimmed);
    Moving_Tube = content.addSprite("StomachOperation_keyView_moveTube_01.png", {580, 610}, 5).hide();
    Cream_Spread = content.addSprite("StomachOperation_keyView_Spread_Tube.png", {465, 655}, 6)
                       .setAnchor({0.5, 1})
                       .setScale(0.8, 0.9)
                       .setRotation(-10)
                       .setOpacity(0);
}

void StomachOperation_KeyView::buildTweezers()
{
    Layer& content = Content_Layer;
    // The probe, not the tweezers' whole picture, is what has to meet the opening.
    Tool_Probe = addProbe(content, 50);
    // Waits far to the right of the screen until Processing_Tool2 slides it in.
    Object_Tray = content.addSprite("StomachOperation_keyView_Tray.png", {5654, 241}, 20);
    Tweezers = content.addSprite(closedTweezers, tweezersHome, 6).setRotation(15).setOpacity(dimmed);
    // The upper arm does not dim with its parent, so it stays hidden while the tweezers are locked.
    Tweezers_Upper = Tweezers->addSprite(closedUpperArm, Tweezers->size().centre(), 2).hide();
    // As a child of the tweezers it travels with them. Its z of 1 puts it under the upper arm at
    // 2, so it looks held between the two arms.
    Swallowed_Object = Tweezers->addSprite(swallowedPicture(), jaws, 1).setScale(swallowedACoin() ? 0.5 : 1).hide();
}

void StomachOperation_KeyView::buildHints()
{
    Tool_Hint_Image = Content_Layer->add<InstructionPicture>("Liver_01.png", 50);
    Swipe_Hand = Content_Layer->addSprite("Indication_Hand.png", {480, 630}, 5).hide();
    Swipe_Hand->run(forever(moveTo(1.0, {570, 450}), warpTo({570, 615}), wait(0.15)));
}

// Touches.

void StomachOperation_KeyView::onTouchesBegan()
{
    if (canPick(Scalpel_Panel))
        pick(Scalpel_Panel, Scalpel_Dragging, "Liver_01.png", {480, 640}).setZ(10);
    else if (canPick(Tube_Panel))
        pick(Tube_Panel, Tube_Dragging, "Liver_03.png", {480, 630}).setZ(20);
    else if (canPick(Tweezers))
        pick(Tweezers, Tweezers_Dragging, "Liver_02.png", {480, 540});
}

void StomachOperation_KeyView::onTouchesMoved()
{
    if (Scalpel_Dragging)
        dragScalpel();

    // dragScalpel sets this opacity when the scalpel is placed and finishCut replaces it with
    // `used`, so cutting is possible only between the two.
    if (Scalpel_Panel->opacity() == dimmed && touches(Placed_Scalpel))
        cut();
    else if (Tweezers_Dragging)
        dragTweezers();
    else if (Tube_Dragging)
        dragTube();
}

void StomachOperation_KeyView::onTouchesEnded()
{
    logTouch();

    if (Scalpel_Dragging) {
        // If the scalpel already stands at the cut, this only sends its hidden shelf picture home
        // and closes the instruction. The opacity stays dimmed, so a new touch on Placed_Scalpel
        // can carry on the cut.
        putBack(Scalpel_Panel, Scalpel_Dragging, scalpelHome);
    } else if (Tweezers_Dragging) {
        Hint_Layer->HideRoundHint();
        putBack(Tweezers, Tweezers_Dragging, tweezersHome);
    } else if (Tube_Dragging) {
        Hint_Layer->HideRoundHint();
        Moving_Tube->hide();
        // dragTube has hidden the shelf picture in favour of Moving_Tube, so it must be shown
        // again before it glides home.
        putBack(Tube_Panel->show(), Tube_Dragging, tubeHome);
    }
}

bool StomachOperation_KeyView::canPick(const Sprite& tool) const
{
    return tool.opacity() == ready && touches(tool);
}

// Ends the tool's pulse at scale 1, whatever size it had reached, and returns the tool so that the
// caller can also raise its z.
Sprite& StomachOperation_KeyView::pick(Sprite& tool, bool& dragging, std::string_view instruction, Point target)
{
    dragging = true;
    Tool_Hint_Image->pop(instruction);
    audio().play(tapSound);
    Hint_Layer->RoundHint(target);
    return tool.stopActions().setScale(1);
}

// Leaves the opacity alone, so a tool dropped short of its target is still ready and can be picked
// again.
void StomachOperation_KeyView::putBack(Sprite& tool, bool& dragging, Point home)
{
    dragging = false;
    Tool_Hint_Image->close();
    tool.run(moveTo(0.15, home));
}

// The scalpel: put to the stomach, then drawn downwards, with the same touch or a new one.

void StomachOperation_KeyView::dragScalpel()
{
    Scalpel_Panel->placeAt(Touch_Point);
    if (!Scalpel_Panel->bounds().meets(Incision_Marker->bounds()))
        return;

    Hint_Layer->HideRoundHint();
    Scalpel_Panel->setOpacity(dimmed).stopActions().hide();
    Placed_Scalpel->show();
    // Scalpel_Dragging stays set after the scalpel is placed, so these lines may run again on
    // later moves. The flag keeps the hand from coming back once passCheckpoint has hidden it.
    if (!std::exchange(Swipe_Hand_Shown, true))
        Swipe_Hand->show();
}

void StomachOperation_KeyView::cut()
{
    const double y = Touch_Point.y;
    // Nothing counts outside the band, so the last checkpoint, at 440, needs a touch event above
    // 390.
    if (y <= strokeBottom || y >= strokeTop)
        return;

    Placed_Scalpel->placeAt({580, y - 20});
    // A first event at y 545 passes 610, 590, 570 and 550 but not 530: four checkpoints, after
    // which the line is 4 higher and grows to 0.45. The growths of the first three are stopped at
    // once by the one that follows.
    while (checkpointsPassed < Cut_Checkpoints.size() && y < Cut_Checkpoints[checkpointsPassed].y)
        passCheckpoint();
}

void StomachOperation_KeyView::passCheckpoint()
{
    if (checkpointsPassed == 0)
        Swipe_Hand->hide().placeAt({1111111, 5555545600});

    const Checkpoint& checkpoint = Cut_Checkpoints[checkpointsPassed++];
    Cut_Line_Sprite->placeAt(Cut_Line_Sprite->position() + Point{0, checkpoint.nudge});
    Cut_Line_Sprite->stopActions().run(scaleTo(checkpoint.duration, checkpoint.scale));

    audio().stop(Cutter_Sound_Id);
    if (checkpointsPassed < Cut_Checkpoints.size())
        Cutter_Sound_Id = audio().play("cutter.mp3");
    else
        finishCut();
}

void StomachOperation_KeyView::finishCut()
{
    // Needed because the finger is still down: with the flag set, the next move would drag the
    // shelf picture off again.
    Scalpel_Dragging = false;
    audio().play("remove the object from the stomach now .mp3");
    Particle_Show(0.5);
    Scalpel_Panel->show().placeAt(scalpelHome).setOpacity(used);
    Placed_Scalpel->hide();
    Tweezers->setOpacity(ready).run(Tool_Pulse(1.2, 1, 0.4));
    Tweezers_Upper->show();
}

// The tweezers, which do the rest by themselves once they have reached the opening.

void StomachOperation_KeyView::dragTweezers()
{
    Tweezers->placeAt(Touch_Point + Point{50, 50}).setZ(20);
    // The probe keeps 125 to the left of the tweezers' own position and 10 above it.
    Tool_Probe->placeAt(Touch_Point + Point{-75, 60});
    if (Tool_Probe->bounds().meets(opening))
        pluck();
}

void StomachOperation_KeyView::pluck()
{
    Tweezers_Dragging = false;
    audio().play("plucker.mp3");
    Hint_Layer->HideRoundHint();
    // The tube loses its dimmed look now, but it cannot be picked until Processing_Tool2_Step3
    // makes it ready.
    Tube_Panel->setOpacity(busy);

    const auto findObject = [this] {
        Tweezer_Open_Textures();
        Swallowed_Object->show();
    };
    Tweezers->setZ(insideStomachZ).setOpacity(busy);
    // The object appears at 0.3 s, Processing_Tool2 starts at 1.3 s and Processing_Tool2_Step2 at
    // 2.3 s. Processing_Tool2 moves the tweezers for 0.5 + 0.5 s, exactly the last wait here; if
    // one changes, the other must too, or two moves will pull at the tweezers together.
    Tweezers->run(sequence(warpTo({550, 550}), moveTo(0.3, {520, 525}), call(findObject), //
                           wait(1), call([this] { Processing_Tool2(); }),                 //
                           wait(1), call([this] { Processing_Tool2_Step2(); })));
}

void StomachOperation_KeyView::Tweezer_Open_Textures()
{
    Tweezers->setPicture("StomachOperation_keyView_OpenTweezer_Panel_Open_02.png");
    Tweezers_Upper->setPicture("StomachOperation_keyView_OpenTweezer_Panel_Open_02upr.png");
}

void StomachOperation_KeyView::Tweezer_Close_Textures()
{
    Tweezers->setPicture(closedTweezers);
    Tweezers_Upper->setPicture(closedUpperArm);
}

void StomachOperation_KeyView::Processing_Tool2()
{
    // The tweezers close at x 500 and then draw back to 660, above the tray, which has arrived
    // there by the time they set off.
    Tweezers->setZ(insideStomachZ)
        .run(sequence(moveTo(0.5, {500, 525}), call([this] { Tweezer_Close_Textures(); }), moveTo(0.5, {660, 525})));
    Object_Tray->run(moveTo(0.5, {660, 250}));
}

void StomachOperation_KeyView::Processing_Tool2_Step2()
{
    Tool_Hint_Image->close();
    Tweezers->setZ(25).setFlippedX();
    Tweezers_Upper->setFlippedX();
    // Flipping the tweezers does not move their children, so the object is mirrored by hand: from
    // 35 off the left edge to 35 off the right.
    Swallowed_Object->setFlippedX().placeAt({Tweezers->size().width - jaws.x, jaws.y});

    Tweezers->run(sequence(moveTo(0.5, {475, 400}), call([this] { Tweezer_Open_Textures(); }), //
                           wait(1), call([this] { Processing_Tool2_Step3(); })));
    const auto Object_Tray_Sound = [] { audio().play("key put in plate.mp3"); };
    // The object falls from 0.5 to 1.0 s and sounds on landing. At 1.5 s the tray slides away, and
    // at that same moment Processing_Tool2_Step3 hides the object.
    Swallowed_Object->run(sequence(wait(0.5), moveBy(0.5, {35, -100}), call(Object_Tray_Sound), //
                                   wait(0.5), moveBy(1, {1000, 0})));
    Object_Tray->run(sequence(wait(1.5), moveBy(0.5, {1000, 0})));
    Particle_Show(1.0);
}

void StomachOperation_KeyView::Processing_Tool2_Step3()
{
    Tube_Panel->setOpacity(ready).run(Tool_Pulse(1.1, 1));
    Swallowed_Object->hide();
    Tweezers_Upper->hide();
    Tweezers->setPicture(closedTweezers).setFlippedX(false);
    // Fading to dimmed also takes the tweezers out of play, since canPick no longer accepts them.
    Tweezers->run(together(moveTo(0.5, tweezersHome), fadeTo(0.5, dimmed)));
}

// The cream.

void StomachOperation_KeyView::dragTube()
{
    Tube_Panel->setZ(30).hide();
    Moving_Tube->placeAt(Touch_Point).setZ(30).show();
    if (Moving_Tube->bounds().meets(Incision_Marker->bounds()))
        spreadCream();
}

void StomachOperation_KeyView::spreadCream()
{
    Tube_Dragging = false;
    Hint_Layer->HideRoundHint();
    audio().play("cream.mp3");

    Moving_Tube->setOpacity(busy).stopActions();
    // The strokes take 1.5 s and the way home 0.4 s; at 1.9 s the moving tube vanishes and the
    // shelf picture appears in its place.
    Moving_Tube->run(sequence(warpTo({605, 730}), moveTo(1.5, {605, 565}), moveTo(0.4, tubeHome), vanish()));
    Tube_Panel->setOpacity(busy).run(sequence(wait(1.9), appear()));
    Cream_Spread->stopActions().run(sequence(fadeIn(1.5), wait(0.5), fadeOut(0.5)));
    // The cut fades between 1.5 and 2.0 s, while the cream over it is at its full strength, so it
    // is gone when the cream clears.
    Cut_Line_Sprite->run(sequence(wait(1.5), fadeOut(0.5)));
    Particle_Show(3.0);
    // This wait of 2.0 s and the 1.0 s in Tube_Opacity_Less bring the hand-over at 3.0 s, together
    // with the burst.
    after(2.0, &StomachOperation_KeyView::Tube_Opacity_Less);
}

void StomachOperation_KeyView::Tube_Opacity_Less()
{
    Moving_Tube->setOpacity(dimmed);
    after(1.0, &StomachOperation_KeyView::Scene_Replace);
}

// The scene itself stays; only the layers inside this stage change places.
void StomachOperation_KeyView::Scene_Replace()
{
    handOverToBandage();
}

void StomachOperation_KeyView::Particle_Show(Seconds delay)
{
    Tool_Complete_Burst(*this, {480, 540}, 20, delay);
}

} // namespace kelvara
