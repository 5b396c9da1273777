/*
 * Moves a face made of sprites: it blinks, breathes, follows the finger and shows feelings.
 * buildParts has to come first, since the other operations use the sprites that it stores in the
 * rig. An operation starts actions on those sprites and returns at once; whatever must happen
 * later is booked through after, and the unhappy expressions book Normal_Expression to restore the
 * pose. Pictures, heights and switches come from the Temperament, while restPosition is the fixed
 * point that finger poses and resets are reckoned from.
 */
#include "Classes/face/LivingFace.h"

namespace kelvara {
namespace {

constexpr Seconds blinkInterval = 5;
constexpr Seconds idleInterval = 6;
constexpr int raisedBrow = 3;
constexpr int relaxedBrow = 6;
constexpr double blinkDip = -7;
constexpr double resetDip = -8;
// Compared with Blink_Counter, which Breath_Animation raises once per breath.
constexpr int breathsUntilSureBlink = 2;
/// A value of the patient selector that has lip clips but no surgery.
constexpr int sparePatient = 2;
constexpr const char* sparePrefix = "phase1_";

/// The nearer a part is to the viewer, the further it goes after the finger; so the head seems to turn.
struct Following {
    double Follow_Factor;
    double Follow_Lift = 0;
};

// Has a name of its own because leanAndLook needs the same factor but adds other lifts.
constexpr Following browFollowing{0.012, 3};

Following followingOf(PartName name)
{
    if (name == &FaceRig::ballL || name == &FaceRig::ballR)
        return {0.015, 5};
    if (name == &FaceRig::browL || name == &FaceRig::browR)
        return browFollowing;
    if (name == &FaceRig::face)
        return {0.006};
    return {name == &FaceRig::hairCut ? 0.008 : 0.01};
}

} // namespace

void LivingFace::buildParts(Layer& container)
{
    faceLayer = container;
    // Parts without a plan stay empty, which is why code that touches the nose tests it first.
    for (const PartPlan& plan : temper.parts)
        this->*plan.part = {container.addSprite(plan.picture, plan.point, plan.z), plan.point};
}

// Timers

void LivingFace::startBlinkTimer()
{
    scene.every(blinkInterval, Blink_Timer);
}

void LivingFace::cancelBlinkTimer()
{
    scene.cancel(Blink_Timer);
}

void LivingFace::startIdleTimer()
{
    scene.every(idleInterval, Idle_Expression_Timer);
}

void LivingFace::cancelIdleTimer()
{
    scene.cancel(Idle_Expression_Timer);
}

void LivingFace::restartIdleTimer()
{
    scene.restartEvery(idleInterval, Idle_Expression_Timer);
}

// Being alive

void LivingFace::Eye_Animation()
{
    // With the default blinkFrames this is fifteen pictures in 0.3 s, closing step by step and
    // jumping from 14 straight to the open lid.
    lidL->run(Eye_Blink_Clip(temper.art, Side::left, temper.blinkFrames));
    lidR->run(Eye_Blink_Clip(temper.art, Side::right, temper.blinkFrames));
    dipBrows(blinkDip);
}

void LivingFace::Breath_Animation()
{
    logLine("====== Breath Expression ====== ");
    faceLayer->run(stretch(temper.Breath_Stretch, temper.restHeight));
    // Chance gives a blink on about one breath in three, and the counter limits the wait. After a
    // blink it is set to 0 and raised to 1 below, so one breath may pass without a blink, and the
    // next finds 2 and blinks for certain. A new face starts at 0 and may pass two.
    if (dice().next() % 3 == 1 || Blink_Counter == breathsUntilSureBlink) {
        Blink_Counter = 0;
        blinkSlowly(blinkDip);
    }
    ++Blink_Counter;
}

void LivingFace::blinkSlowly(double browDip)
{
    lidL->run(Blink_Clip(temper.art, Side::left));
    lidR->run(Blink_Clip(temper.art, Side::right));
    dipBrows(browDip);
}

void LivingFace::dipBrows(double dy)
{
    browL->run(Brow_Dip(Side::left, dy));
    browR->run(Brow_Dip(Side::right, dy));
}

void LivingFace::Move_Animation()
{
    // A timed blink would also move the brows while the finger is placing them. Only
    // Stop_Animation starts the timer again, and only with Reblink_On_Stop.
    cancelBlinkTimer();
    for (const PartName name : temper.Follow_Parts)
        follow(name);
}

void LivingFace::follow(PartName name)
{
    const FacePart& part = this->*name;
    const auto [factor, lift] = followingOf(name);
    part->placeAt(poseTowardsFinger(part, factor) + Point{0, lift});
}

Point LivingFace::poseTowardsFinger(const FacePart& part, double Follow_Factor) const
{
    // Reckoned from the rest position and not from where the part is now, so repeated touches do
    // not add up. An eyeball resting at (337, 809) with the finger at (537, 609) and factor 0.015
    // goes to (340, 806); follow then lifts it to (340, 811).
    return part.restPosition + (scene.Touch_Point - part.restPosition) * Follow_Factor;
}

void LivingFace::Stop_Animation()
{
    if (temper.Reblink_On_Stop)
        startBlinkTimer();
    // Goes through all planned parts, whether or not they followed the finger.
    for (const PartPlan& plan : temper.parts)
        (this->*plan.part)->run(moveTo(0.3, plan.returnPoint.value_or(plan.point)));
}

// Feelings

void LivingFace::Normal_Expression()
{
    // When called directly, this drops a reset that an earlier expression booked, which would
    // otherwise cut into whatever comes next.
    cancel(&LivingFace::Normal_Expression);
    logLine(" ==== Normal Expression ====");

    // A stretch or lean still running would go on changing the layer after the values set below.
    faceLayer->stopActions();
    if (temper.Recenter_On_Normal)
        faceLayer->placeAt({0, 0});
    // Both ways end at restHeight: stretch gets there in two seconds, the other at once.
    if (temper.normalStretch)
        faceLayer->run(stretch(*temper.normalStretch, temper.restHeight));
    else
        faceLayer->setScaleY(temper.restHeight);

    putAtRest({&FaceRig::face, &FaceRig::nose, &FaceRig::earL, &FaceRig::earR, &FaceRig::lips, &FaceRig::ballL,
               &FaceRig::ballR, &FaceRig::browL, &FaceRig::browR});
    relaxBrows();
    lips->setPicture(temper.art.lips(temper.normalLips));
    lidL->setPicture(temper.art.lid(Side::left, openLid));
    lidR->setPicture(temper.art.lid(Side::right, openLid));
    blinkSlowly(resetDip);
}

void LivingFace::putAtRest(std::initializer_list<PartName> names)
{
    for (const PartName name : names) {
        // Skips parts that this patient does not have, such as the nose.
        if (const FacePart& part = this->*name)
            part->placeAt(part.restPosition);
    }
}

void LivingFace::relaxBrows()
{
    browL->setPicture(temper.art.brow(Side::left, relaxedBrow));
    browR->setPicture(temper.art.brow(Side::right, relaxedBrow));
}

void LivingFace::Ease_Happy()
{
    faceLayer->run(sequence(scaleTo(0.5, 1, temper.smileStretch), wait(1.5), scaleTo(0.5, 1, temper.restHeight)));
    // The loop copies the parts, but a copy refers to the same sprite, so the action runs on the
    // real eyeball.
    for (const FacePart& ball : {ballL, ballR})
        ball->run(sequence(scaleTo(0.2, 1.02), wait(1), scaleTo(0.2, 1)));
    // Smile_Lip_Clip waits 0.5 s before its first picture, so the calm lips are set to fill that
    // time. The brows below wait just as long and rise with the smile. The clip ends on picture
    // 17, and After_Happy brings the calm lips back.
    lips->setPicture(temper.guestArt.lips(calmLips)).run(Smile_Lip_Clip(temper.guestArt));
    browL->run(sequence(wait(0.5), thereAndBack({5, 4}, 0.1, 1.5, 0.2)));
    browR->run(sequence(wait(0.5), thereAndBack({-5, 4}, 0.1, 1.5, 0.2)));
}

void LivingFace::After_Happy()
{
    lips->setPicture(temper.art.lips(calmLips));
}

void LivingFace::Sad_Expression()
{
    ballL->run(Gaze_Pulse({5, -2}, 1.6));
    ballR->run(Gaze_Pulse({-8, -2}, 1.6));
    browL->run(knitBrow(14, {10, -5}, rotateBy(0.4, -14)));
    browR->run(knitBrow(-14, {-9, -5}, rotateBy(0.4, 14)));
    frownAndRecover();
}

void LivingFace::Cry_Expression()
{
    ballL->run(Gaze_Pulse({0, 9}, 1.4));
    // Its two steps of 0.1 s scaling overlap the moves, so with a hold longer by 0.2 s it ends
    // together with the left eyeball, after 2 s.
    ballR->run(overlappedGazePulse({0, 9}, 1.6));
    browL->run(knitBrow(-8, {7, -5}, rotateTo(0.5, 0)));
    browR->run(knitBrow(8, {-7, -1}, rotateTo(0.5, 0)));
    frownAndRecover();
}

void LivingFace::frownAndRecover()
{
    lips->run(Frown_Lip_Clip(temper.art, 1.2));
    // The lip clip lasts 2.2 s and the longest eyeball or brow clip of the callers no longer than
    // that, so they are done when the reset comes.
    after(2.5, &LivingFace::Normal_Expression);
}

void LivingFace::Hurt_Expression()
{
    if (temper.logsHurt)
        logLine("=== Hurt Exp ====");
    // Stopping first keeps a breath or a reset stretch from pulling the height away from
    // hurtHeight.
    faceLayer->stopActions().run(scaleTo(0.1, 1, temper.hurtHeight));
    relaxBrows();
    lips->run(Frown_Lip_Clip(temper.art, 1.0));
    // The targets are reckoned from rest, so several hurts in a row do not push the ears further
    // down each time.
    for (const FacePart& ear : {earL, earR})
        ear->stopActions().run(ease(backInOut, moveTo(0.2, ear.restPosition - Point{0, 1})));
    if (nose)
        nose->run(moveTo(0.1, nose.restPosition - Point{0, 4}));
    for (const FacePart& ball : {ballL, ballR})
        ball->placeAt(ball.restPosition - Point{0, 3});
    browL->run(sequence(wait(0.1), thereAndBack({5, -4}, 0.5, 0.5, 0.2)));
    browR->run(sequence(wait(0.1), thereAndBack({-5, -4}, 0.5, 0.5, 0.2)));
    // The brows need 0.1 + 0.5 + 0.5 + 0.2 = 1.3 s and are back just before this.
    if (temper.Reset_After_Hurt)
        after(1.4, &LivingFace::Normal_Expression);
}

void LivingFace::Yad_Exp_Left()
{
    browL->setPicture(temper.art.brow(Side::left, raisedBrow));
    doubt(ballL, ballR);
}

void LivingFace::Yad_Exp_Right()
{
    browR->setPicture(temper.art.brow(Side::right, raisedBrow));
    doubt(browL, browR);
}

// Takes the sprites as arguments because the left doubt pulses the eyeballs and the right one the
// brows.
void LivingFace::doubt(Sprite& left, Sprite& right)
{
    left.run(Gaze_Pulse({0, 3}, 1.6));
    right.run(Gaze_Pulse({0, 3}, 1.6));
    // The pointer names a virtual method, so a derived class's override is what runs.
    after(1.7, &LivingFace::Yad_Exp_Texture_Change);
    frownAndRecover();
}

void LivingFace::Yad_Exp_Texture_Change()
{
    relaxBrows();
    putAtRest({&FaceRig::browL, &FaceRig::browR});
}

// Looking about

struct LivingFace::Glance {
    struct Swing {
        Degrees turn;
        Point offset;
    };

    Degrees headTurn;
    double headDip;
    Swing earL, earR;
    Point ballL, ballR;
    Seconds ballHold;
    Point browL; // the right brow goes the other way
    Frames lips;
};

void LivingFace::Right_Eye_Expression()
{
    logLine("====== Right Eye Expression ====== ");
    glance({.headTurn = 1.5,
            .headDip = 5,
            .earL = {5, {3, -5}},
            .earR = {3, {3, -5}},
            .ballL = {-8, -2.5},
            .ballR = {-6, -2},
            .ballHold = 2,
            .browL = {5, 7},
            .lips = {13, 12, 9, 10, 5}});
}

void LivingFace::Left_Side_Animation()
{
    logLine("====== Left Eye Expression ====== ");
    glance({.headTurn = -1.5,
            .headDip = 1,
            .earL = {-5, {-3, -5}},
            .earR = {5, {-5, 5}},
            .ballL = {8, -2.5},
            .ballR = {4, -2},
            .ballHold = 1.5,
            .browL = {5, -7},
            .lips = {13, 12, 9, 13, 10}});
}

void LivingFace::glance(const Glance& way)
{
    // No reset is booked for a glance, since each clip undoes its own move. The head takes
    // longest, 1 + 1.5 + 1 = 3.5 s; the lips end on calmLips after 2.8 s.
    faceLayer->run(cockHead(way.headTurn, way.headDip));
    earL->run(swingEar(way.earL.turn, way.earL.offset));
    earR->run(swingEar(way.earR.turn, way.earR.offset));
    ballL->run(rollEye(way.ballL, way.ballHold));
    ballR->run(rollEye(way.ballR, way.ballHold));
    browL->run(thereAndBack(way.browL, 0.5, 1.5, 1));
    browR->run(thereAndBack(-way.browL, 0.5, 1.5, 1));
    lips->setPicture(temper.art.lips(calmLips)).run(Glance_Lip_Clip(temper.art, way.lips));
}

void LivingFace::Right_Side_Animation()
{
    faceLayer->run(sequence(together(rotateTo(0.5, 0.5), scaleTo(0.5, temper.sideLookScale.x, temper.sideLookScale.y)),
                            together(rotateTo(0.5, 0), scaleTo(0.5, 1, temper.restHeight))));
    // Starts from the present position, so an eyeball that has followed the finger goes back to
    // that pose and not to its rest.
    for (const FacePart& ball : {ballL, ballR})
        ball->run(visit(ball->position(), {10, 0}, 1.5));
    for (const FacePart& brow : {browL, browR})
        brow->run(visit(brow->position(), {0, 5}, 0));
}

void LivingFace::Right_Rotate_Animation()
{
    leanAndLook(1.5, 10);
}

void LivingFace::Left_Rotate_Animation()
{
    leanAndLook(-1.5, -10);
}

void LivingFace::leanAndLook(Degrees angle, double look)
{
    faceLayer->run(leanTo(angle));
    for (const FacePart& brow : {browL, browR}) {
        const Point pose = poseTowardsFinger(brow, browFollowing.Follow_Factor);
        // Ends 6 above the finger pose and not at rest, so the brows stay slightly raised until
        // something like Normal_Expression or Stop_Animation moves them. This takes 4.5 s, the
        // lean and the eyeballs 4 s.
        brow->run(sequence(moveTo(0.5, pose + Point{0, 15}), wait(3.5), moveTo(0.5, pose + Point{0, 6})));
    }
    for (const FacePart& ball : {ballL, ballR})
        ball->run(visit(ball->position(), {look, 0}, 3));
}

void LivingFace::Stop_Eye_Rotation()
{
    putAtRest({&FaceRig::ballL, &FaceRig::ballR});
}

// The mouth alone

void LivingFace::Lips_Sad_Animation()
{
    lips->run(lipFrames(temper.art, 1, {9, 10, 12, 13, 14}));
}

void LivingFace::Lips_Happy_Animation()
{
    lips->run(lipFrames(temper.art, 1, {15, 16, 17}));
}

void LivingFace::Lips_Normal_Animation()
{
    // Depends on the selected character; for any other value the lips are left as they are.
    if (Which_Character_Is_Select == stomachPatient)
        lips->run(lipFrames(temper.guestArt, 3, {5, 14, 7}));
    else if (Which_Character_Is_Select == sparePatient)
        lips->run(lipFrames({sparePrefix}, 3, {8, 14, 5, 7}));
}

void LivingFace::Default_Lips_Animation()
{
    if (Which_Character_Is_Select == stomachPatient)
        lips->run(lipFrames(temper.guestArt, 1, {7}));
    else if (Which_Character_Is_Select == sparePatient)
        lips->run(lipFrames({sparePrefix}, 1, {7}));
}

} // namespace kelvara
