/*
 * Runs an examination with four tools in a fixed order, each dragged to the patient's left ear.
 * Two pointers hold the state: armed is the tool that may be picked, inHand the one being dragged.
 * onTouchesMoved() hands control to the drag method of the tool in the hand, and a hit calls
 * land(), which clears both pointers before the step plays its animation. The step then arms the
 * next tool, directly or through timers and callbacks; the endoscope's opens the treatment scene
 * instead. A tool let go before its hit returns to the shelf and stays armed.
 */
#include "Classes/ear/phase_3.h"

#include "Classes/ear/HitBox.h"
#include "Classes/ear/phase3_EarView.h"
#include "Classes/kit/SoundAction.h"

#include <algorithm>

namespace kelvara {
namespace {

constexpr Point leftEar{295, 790};
constexpr Point dropperTip{293, 815};
constexpr Point farAway{22222222, 222222220};
constexpr int locked = 100; // fainter than in the other scenes

// The endoscope's picture is mostly lead; any higher, and the lead's end would show.
constexpr Point scopeOffset{0, -450};
// With the offset of -450 this takes effect once the finger is above 900: at 950 the picture would
// stand at 500 and is held at 450.
constexpr double scopeCeiling = 450;

Action pulse()
{
    return Tool_Pulse(0.9, 1);
}

bool meetsRing(const Node& probe)
{
    // The ring stands where pick() put it, so the answer has a meaning only while a tool is in the
    // hand.
    return probe.bounds().meets(hint_phase_3->Round_Hint_Sprite->bounds());
}

} // namespace

void phase_3::init()
{
    GoogleAnalytics::sendScreen("Kelvara : phase_3");
    Which_Character_Is_Select = earOrLiverPatient;
    hint_phase_3 = &HintAnimation::addTo(*this, 100);
    Menu_Panel = SettingPanel::addTo(*this, 500);

    buildRoom();
    Patient_Face.Build_Face_Rig();
    addShelf(*this, 2);
    Lamp = addSprite("Heart_View_Light.png", lampHome, 3);
    addShelf(*this, 3).placeAt({385, shelfY(0)});
    buildTools();
    buildInstructions();
    arm(shaver, pulse());

    Patient_Face.startBlinkTimer();
    Patient_Face.startIdleTimer();
    audio().play("aww i know this patient has some problem in the ear.mp3");
    // Cancelled if the child touches the shaver before then.
    after(4.0, &phase_3::sound_delay);
}

void phase_3::buildTools()
{
    shaver.Tool_Panel = addSprite("01_Shaver.png", shaver.home, 4);
    torch.Tool_Panel = addSprite("02_Tourch.png", torch.home, 3).setOpacity(locked);
    dropper.Tool_Panel = addSprite("03_Dropper.png", dropper.home, 4).setOpacity(locked);
    endoscope.Tool_Panel = addSprite("04_Endoscopy.png", endoscope.home, 4).setOpacity(locked);
    Scope_Picture = addSprite("phase_3_Endoscopy.png", endoscope.home, 4).hide();
    Drop_Picture = addSprite("phase_3_diguan_03.png", dropperTip, 3).hide();

    // This one travels with the finger in dragShaver(). The other two wait at the ear as targets,
    // until the endoscope takes Torch_Target for its probe.
    Shaver_Probe = addHitBox(*this, {124, 682}, 0.5, 10);
    Torch_Target = addHitBox(*this, {235, 785}, 0.5, 500);
    Drops_Target = addHitBox(*this, {295, 795}, 0.3, 500);
}

void phase_3::buildInstructions()
{
    int number = 0;
    // The pictures are not numbered in the order of use: the dropper gets Ear1_2.png and the torch
    // Ear1_3.png, so this list must keep its order.
    for (Tool* tool : {&shaver, &dropper, &torch, &endoscope})
        tool->Tool_Hint_Image = addSprite("Ear1_" + std::to_string(++number) + ".png", {95, 810}, 49).hide();
}

void phase_3::sound_delay()
{
    audio().play("aww need to shave some hair .mp3");
}

// Touches

void phase_3::onTouchesBegan()
{
    // armed is null between a hit and the next arm(), and nothing can be picked then.
    if (armed && touches(armed->Tool_Panel))
        pick(*armed);
    if (touches(shaver.Tool_Panel)) { // armed or not
        cancel(&phase_3::sound_delay);
        // Comes after pick(), so that 50 replaces the 20 set there.
        shaver.Tool_Panel->setZ(50);
    }
}

void phase_3::onTouchesMoved()
{
    followFinger();
    if (inHand == &shaver)
        dragShaver();
    else if (inHand == &torch)
        dragTorch();
    else if (inHand == &dropper)
        dragDropper();
    else if (inHand == &endoscope)
        dragEndoscope();
}

void phase_3::onTouchesEnded()
{
    logTouch();
    loseFinger();
    Menu_Panel->EnableSettingPanel();
    // A tool that has landed is no longer in the hand, so lifting the finger does not send it home
    // in the middle of its step.
    if (inHand)
        putBack(*inHand);
    logTouch();
}

// What the four tools share

void phase_3::arm(Tool& tool, Action beckoning)
{
    armed = &tool;
    tool.Tool_Panel->run(std::move(beckoning));
}

void phase_3::pick(Tool& tool)
{
    // armed stays as it is, so the tool can be taken again after putBack(). The ring placed below
    // also serves as the target of the shaver and the endoscope.
    inHand = &tool;
    Menu_Panel->DisableSettingPanel();
    audio().play(tapSound);
    hint_phase_3->RoundHint(leftEar);
    tool.Tool_Hint_Image->show();
    tool.Tool_Panel->setZ(20);
}

void phase_3::putBack(Tool& tool)
{
    inHand = nullptr;
    hint_phase_3->HideHint();
    tool.Tool_Hint_Image->hide();
    if (&tool == &endoscope) {
        // The drag hid this panel. It appears at home after 0.2 s, just as the picture from the
        // hand arrives there and vanishes.
        tool.Tool_Panel->stopActions().run(sequence(moveTo(0.2, tool.home), appear()));
        Scope_Picture->stopActions().run(sequence(moveTo(0.2, tool.home + scopeOffset), vanish()));
    } else {
        tool.Tool_Panel->placeAt(tool.home);
    }
    if (&tool == &shaver)
        tool.Tool_Panel->setPicture("01_Shaver.png");
    // The drag stopped the beckoning, so it has to be started again.
    tool.Tool_Panel->setZ(5).run(pulse());
}

void phase_3::land()
{
    // While the finger stays down, further movements find no tool in the hand and cannot set off
    // the step twice.
    armed = inHand = nullptr;
    hint_phase_3->HideHint();
}

void phase_3::phase_3_partical(Seconds delay)
{
    Tool_Complete_Burst(*this, leftEar, 50, delay);
}

// The shaver

void phase_3::dragShaver()
{
    shaver.Tool_Panel->stopActions().setPicture("phase_3_Shaver.png").placeAt(Touch_Point + Point{50, 100}).setZ(10);
    if (meetsRing(Shaver_Probe->placeAt(Touch_Point + Point{20, 160})))
        shave();
}

void phase_3::shave()
{
    land();
    Patient_Face.Normal_Expression();
    run(SoundAction::create("hair trimmer.mp3", 2.2));
    Patient_Face.hair2->run(sequence(wait(1.9), vanish()));
    Hair_Particle =
        add<ParticleSystem>("hair_cut_part1.plist").setZ(9).placeAt({295, 780}).run(moveTo(1.0, {295, 800}));
    // The shaver is home after 2.0 + 0.5 s, but EnableTorchTool() already runs at 2.2 s. That
    // method must therefore leave the shaver's actions alone, or it would stop short of the shelf.
    shaver.Tool_Panel->placeAt({340, 690})
        .run(sequence(moveTo(2.0, {310, 760}), moveTo(0.5, shaver.home), fadeTo(0, dimmed)));
    after(2.2, &phase_3::EnableTorchTool);
}

void phase_3::EnableTorchTool()
{
    // The hair is moved out of sight, not removed. Its own movement of 1.0 s is over by now and
    // cannot bring it back.
    Hair_Particle->placeAt(farAway);
    // Needed here too, as the finger may still be down and onTouchesEnded() yet to come.
    Menu_Panel->EnableSettingPanel();
    shaver.Tool_Panel->setPicture("01_Shaver.png").setZ(10);
    shaver.Tool_Hint_Image->hide();
    Shaver_Probe->setScale(0);
    hint_phase_3->HideHint();
    torch.Tool_Panel->setOpacity(255);
    arm(torch, pulse());
    phase_3_partical(1.0);
}

// The torch

void phase_3::dragTorch()
{
    torch.Tool_Panel->stopActions().placeAt(Touch_Point + Point{50, 85});
    if (torch.Tool_Panel->bounds().meets(Torch_Target->bounds()))
        lightEar();
}

void phase_3::lightEar()
{
    land();
    audio().play("light on.mp3");
    // The torch has no way home: it stays at the ear for the rest of the scene.
    torch.Tool_Panel->setPicture("on.png").setZ(1).run(moveTo(1.0, {175, 775}));
    torch.Tool_Hint_Image->hide();
    Menu_Panel->EnableSettingPanel();

    // Armed at once, though it looks locked for another second; it can already be picked in that
    // time.
    arm(dropper, pulse());
    // Not the dropper's own action: a quick child's drag would stop that, and leave the dropper faint.
    run(sequence(wait(1.0), call([this] { dropper.Tool_Panel->setOpacity(255); })));
    run(sequence(wait(2.0), SoundAction::create("aw time to put some ear drops .mp3", 3.0)));
    phase_3_partical(2.2);
}

// The ear drops

void phase_3::dragDropper()
{
    dropper.Tool_Panel->stopActions().placeAt(Touch_Point + Point{50, 70});
    if (dropper.Tool_Panel->bounds().meets(Drops_Target->bounds()))
        placeDropper();
}

void phase_3::placeDropper()
{
    land();
    // The call stands at the end of the sequence, so that no drop falls before the dropper is in
    // place.
    dropper.Tool_Panel->run(sequence(moveTo(0.5, {298, 905}), call([this] { drop_move(); })));
    dropper.Tool_Hint_Image->hide();
    phase_3_partical(2.0);
}

void phase_3::drop_move()
{
    // Each drop takes 0.2 s to fall, 0.2 s to fade and 0.2 s to show again at the tip. At 1.5 s
    // the third, begun at 1.2 s, is halfway through its fade; the scale of 0 then keeps a fourth
    // from appearing.
    Patient_Face.Cry_Expression();
    Drop_Picture->show()
        .run(repeat(3, sequence(moveTo(0.2, {293, 795}), fadeOut(0.2), warpTo(dropperTip), fadeIn(0.2))))
        .run(sequence(wait(1.5), scaleTo(0, 0)));
    Menu_Panel->EnableSettingPanel();
    run(repeat(3, SoundAction::create("liquid drop.mp3", 1.0)));
    // Home after 2.2 + 0.5 + 0.2 = 2.9 s, before allaction_part() makes it faint at 3.5 s.
    dropper.Tool_Panel->run(sequence(wait(2.2), rotateTo(0.5, 0), moveTo(0.2, dropper.home)));
    after(3.5, &phase_3::allaction_part);
}

void phase_3::allaction_part()
{
    dropper.Tool_Panel->setOpacity(locked);
    endoscope.Tool_Panel->setOpacity(255);
    arm(endoscope, forever(scaleTo(0.2, 1.1), wait(0.5), scaleTo(0.2, 1)));
}

// The endoscope

void phase_3::dragEndoscope()
{
    endoscope.Tool_Panel->stopActions().hide();
    const Point held = Touch_Point + scopeOffset;
    // Stopped first: taken again on its way home, it would vanish from the hand.
    Scope_Picture->stopActions().show().placeAt({held.x, std::min(held.y, scopeCeiling)});
    // The torch has landed for good by now, so its target is free to be moved along with the
    // finger as a probe.
    if (meetsRing(Torch_Target->placeAt(Touch_Point + Point{50, 120})))
        placeEndoscope();
}

void phase_3::placeEndoscope()
{
    land();
    audio().play("endoscopy machine put.mp3");
    Scope_Picture->run(moveTo(0.8, {232, 208}));
    endoscope.Tool_Hint_Image->hide();
    Menu_Panel->EnableSettingPanel();
    phase_3_partical(0.8);
    // The endoscope needs 0.8 s to slide into place, which leaves 1.2 s before the scene changes.
    after(2.0, &phase_3::redirect_earview);
}

void phase_3::redirect_earview()
{
    director().replace(phase3_EarView::scene());
}

} // namespace kelvara
