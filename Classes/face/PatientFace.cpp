/*
 * Adds to LivingFace what the close-up patient has of his own: a gown, a random choice of idle
 * expressions, and extras switched on by his FaceStyle. Build_Face_Rig must run before the other
 * operations, which use the sprites it makes.
 */
#include "Classes/face/PatientFace.h"

#include <array>

namespace kelvara {
namespace {

constexpr int closedLid = 13;

// The right glance is listed twice, so it comes up in two picks out of eight. The pointers are to
// virtual methods, so this class's overrides run.
constexpr std::array Idle_Pick_Table{
    &LivingFace::Breath_Animation,     &LivingFace::Right_Eye_Expression, &LivingFace::Left_Side_Animation,
    &LivingFace::Right_Eye_Expression, &LivingFace::Hurt_Expression,      &LivingFace::Cry_Expression,
    &LivingFace::Yad_Exp_Left,         &LivingFace::Yad_Exp_Right,
};

} // namespace

void PatientFace::Build_Face_Rig()
{
    gown_ = scene.addSprite(style_.gown, {374, 416}, style_.gownZ);
    buildParts(scene.addLayer(style_.faceZ));
}

void PatientFace::Random_Expression_Call()
{
    const std::size_t pick = dice().next() % Idle_Pick_Table.size();
    cancel(&LivingFace::Breath_Animation);
    if (style_.logsIdlePicks)
        logLine("case %zu", pick + 1);
    after(pickDelay, Idle_Pick_Table[pick]);
}

void PatientFace::Move_Animation()
{
    const auto& band = style_.Follow_Band;
    // Outside the band the face holds still, yet the blink timer stops just the same; for the
    // liver that is a touch at height 950, or at exactly 200.
    if (!band || (band->bottom < scene.Touch_Point.y && scene.Touch_Point.y < band->top))
        LivingFace::Move_Animation();
    else
        cancelBlinkTimer();
}

void PatientFace::Right_Eye_Expression()
{
    LivingFace::Right_Eye_Expression();
    if (style_.Rescale_On_Glance)
        faceLayer->setScaleY(1);
}

void PatientFace::Left_Rotate_Animation()
{
    LivingFace::Left_Rotate_Animation();
    // Lasts as long as the head's own lean, four seconds, but tilts a degree further.
    if (style_.gownLeansLeft)
        gown_->run(leanTo(-2.5));
}

void PatientFace::Eye_Close()
{
    const FaceArt art{style_.closedLidPrefix};
    lidL->setPicture(art.lid(Side::left, closedLid));
    lidR->setPicture(art.lid(Side::right, closedLid));
}

} // namespace kelvara
