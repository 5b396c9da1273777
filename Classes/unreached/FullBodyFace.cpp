/*
 * Extends the face's animations to a standing body. Most overrides run the LivingFace version
 * first and then add movement for the clothes, brows or hair, with the numbers and pictures taken
 * from a FullBodyStyle. Build_Face_Rig() has to come first, since the animations use the sprites
 * it creates.
 */
#include "Classes/unreached/FullBodyFace.h"

#include "Classes/kit/ToolSteps.h"

namespace kelvara {
namespace {

constexpr Seconds breathInterval = 3.5;

Sprite& putOn(Node& scene, const FullBodyStyle::Garment& garment)
{
    return scene.addSprite(garment.picture, garment.point, garment.z);
}

Action heave(const FullBodyStyle::Garment& garment)
{
    return stretch(garment.Breath_Stretch[0], garment.Breath_Stretch[1]);
}

// Takes 0.6 + 1.7 + 0.6 = 2.9 seconds and ends at the angle it began with.
Action sway(Degrees angle)
{
    return sequence(rotateBy(0.6, angle), wait(1.7), rotateBy(0.6, -angle));
}

} // namespace

void FullBodyFace::Build_Face_Rig()
{
    body = putOn(scene, style_.body);
    pants = putOn(scene, style_.pants);
    shirt = putOn(scene, style_.shirt);
    // Anchored at its bottom edge, so squashing the layer lowers the top of the head and leaves
    // the neck in place.
    buildParts(scene.add<Layer>(style_.faceLayerSize)
                   .setAnchor({0.5, 0})
                   .placeAt(style_.faceLayerPoint)
                   .setScaleY(temper.restHeight)
                   .setZ(style_.faceZ));
    if (style_.adjust)
        style_.adjust(*this);
}

void FullBodyFace::startBreathTimer()
{
    scene.every(breathInterval, Breath_Timer);
}

void FullBodyFace::Breath_Animation()
{
    LivingFace::Breath_Animation();
    body->run(heave(style_.body));
    pants->run(heave(style_.pants));
    shirt->run(heave(style_.shirt));
}

// An empty slot means that nothing happens this time. With eight slots a draw of 11 picks index 3,
// logged as case 4. The table must not be empty, as its size is the divisor.
void FullBodyFace::Random_Expression_Call()
{
    const std::size_t pick = dice().next() % style_.Idle_Pick_Table.size();
    if (const Operation expression = style_.Idle_Pick_Table[pick]) {
        logLine("case %zu", pick + 1);
        after(pickDelay, expression);
    }
}

void FullBodyFace::Move_Animation()
{
    LivingFace::Move_Animation();
    for (const auto& [part, holds] : style_.sometimesFollowing) {
        if (holds(Which_Character_Is_Select))
            follow(part);
    }
}

void FullBodyFace::Yad_Exp_Left()
{
    LivingFace::Yad_Exp_Left();
    browR->setFlippedY().setRotation(-20);
}

void FullBodyFace::Yad_Exp_Right()
{
    LivingFace::Yad_Exp_Right();
    browL->setFlippedY().setRotation(20);
}

// Undoes the flip and tilt that Yad_Exp_Left() and Yad_Exp_Right() each give one brow. Both are
// reset, so it need not know which came before.
void FullBodyFace::Yad_Exp_Texture_Change()
{
    LivingFace::Yad_Exp_Texture_Change();
    for (const FacePart& brow : {browL, browR})
        brow->setFlippedY(false).setRotation(0);
}

void FullBodyFace::Right_Eye_Expression()
{
    LivingFace::Right_Eye_Expression();
    body->run(sway(1));
    shirt->run(sway(3));
}

void FullBodyFace::Left_Side_Animation()
{
    LivingFace::Left_Side_Animation();
    body->run(sway(-1));
}

void FullBodyFace::Right_Rotate_Animation()
{
    LivingFace::Right_Rotate_Animation();
    shirt->run(leanTo(2.5));
}

void FullBodyFace::Left_Rotate_Animation()
{
    LivingFace::Left_Rotate_Animation();
    shirt->run(leanTo(-2.5));
}

void FullBodyFace::Eye_Close()
{
    audio().play(toolCompleteSound);
}

} // namespace kelvara
