/*
 * Holds the looks of the three standing patients as data: pictures, positions, stretches, blink
 * frames and idle moods. FullBodyFace reads a style to build the body and head and to animate
 * them. The helpers at the top cover what the styles share, and the small functions serve as
 * hooks: some decide whether a hair piece follows the head, others touch up the rig once it is
 * built.
 */
#include "Classes/unreached/FullBodyStyle.h"

namespace kelvara {
namespace {

/// These screens are not in the tall layout, so the head is squashed by itself.
constexpr double squashed = 0.8;

// The entries of the idle tables. FullBodyFace calls the one it draws, and a nullptr beside them
// stands for an idle moment without any change.
constexpr LivingFace::Operation smile = &LivingFace::Ease_Happy;
constexpr LivingFace::Operation reset = &LivingFace::Normal_Expression;

// Begins and ends on frame 1, so a finished blink leaves the lids as they were. The numbers are
// not in rising order: 15 comes before 14.
Frames squeezingBlink()
{
    return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 14, 16, 1};
}

// Appends the nine parts that follow the head on every patient to those that differ. Stomach
// passes four and gets 13, ear passes six and gets 15, and liver passes none and gets the nine
// alone.
std::vector<PartName> featuresAnd(std::vector<PartName> others)
{
    others.insert(others.end(), {&FaceRig::ballL, &FaceRig::ballR, &FaceRig::nose, &FaceRig::lips, &FaceRig::face,
                                 &FaceRig::browL, &FaceRig::browR, &FaceRig::earL, &FaceRig::earR});
    return others;
}

// The ear and the liver share one patient number, so this cannot tell the two apart.
bool isEarOrLiver(int patient)
{
    return patient == earOrLiverPatient;
}

// An adjust hook, called at the end of Build_Face_Rig(), because the part must exist before it can
// be changed.
void hideSecondHair(const FaceRig& rig)
{
    rig.hair2->setScaleY(1.4).hide();
}

// The anchor is also the point round which the brows tilt in the Yad expressions. Those flip and
// restore the brows vertically only, so this sideways mirroring outlasts them.
void mirrorBrows(const FaceRig& rig)
{
    for (const FacePart& brow : {rig.browL, rig.browR})
        brow->setAnchor({0.41, 0.74}).setFlippedX();
}

} // namespace

// The parts carry no depth other than 0, so keep the list running from back to front: hair2 comes
// before the face and the front hair last. Both hair pieces are left out of Follow_Parts because
// they follow on a condition: hair for every patient but the ear or liver one, hair2 for the
// stomach patient alone. Four of the eight idle slots are empty, two smile and two reset. The
// stretches lie close to squashed, 0.81 against 0.8 for a breath, so a new rest height means new
// values for them too.
const FullBodyStyle stomachChild{
    .body{"Done_Body.png", {390, 270}, 2, {1, 1.022}},
    .pants{"char_4_pent.png", {388, 100}, 2, {1, 1.032}},
    .shirt{"char_4_shirt.png", {383, 412}, 3, {1, 1.032}},
    .faceLayerPoint{10, 30},
    .faceZ = 4,
    .temperament{
        .parts{
            {&FaceRig::hair2, "phase3_Hair_3_2.png", {382, 667}, 0, Point{384, 667}},
            {&FaceRig::earL, "phase3_char1_ear_L.png", {245, 765}},
            {&FaceRig::earR, "phase3_char1_ear_R.png", {525, 765}},
            {&FaceRig::face, "phase3_char1_face.png", {385, 812}},
            {&FaceRig::whiteL, "phase3_char1_white_part_L.png", {314, 791}},
            {&FaceRig::whiteR, "phase3_char1_white_part_R.png", {456, 791}},
            {&FaceRig::ballL, "phase3_char1_eyeball_L.png", {315, 786}},
            {&FaceRig::ballR, "phase3_char1_eyeball_R.png", {455, 786}},
            {&FaceRig::lidL, "phase3_eye_ani_L_1.png", {317, 796}},
            {&FaceRig::lidR, "phase3_eye_ani_R_1.png", {453, 799}},
            {&FaceRig::nose, "phase3_char1_nose.png", {385, 746}},
            {&FaceRig::lips, "phase3_char1_lips_7.png", {384, 694}},
            {&FaceRig::browL, "phase3_char1_eyebrow_L_1.png", {315, 846}, 0, Point{311, 855}},
            {&FaceRig::browR, "phase3_char1_eyebrow_R_1.png", {458, 846}, 0, Point{458, 855}},
            {&FaceRig::hair, "phase3_Hair_3_1.png", {391, 845}},
        },
        .art{"phase4_"},
        .restHeight = squashed,
        .Breath_Stretch = 0.81,
        .normalStretch = 0.82,
        .smileStretch = 0.81,
        .hurtHeight = 0.795,
        .sideLookScale{1, 0.8005},
        .normalLips = 15,
        .blinkFrames = squeezingBlink(),
        .Follow_Parts = featuresAnd({&FaceRig::whiteL, &FaceRig::whiteR, &FaceRig::lidL, &FaceRig::lidR}),
    },
    .sometimesFollowing{
        {&FaceRig::hair, [](int patient) { return !isEarOrLiver(patient); }},
        {&FaceRig::hair2, [](int patient) { return patient == stomachPatient; }},
    },
    .Idle_Pick_Table{smile, reset, smile, reset, nullptr, nullptr, nullptr, nullptr},
    .adjust = hideSecondHair,
};

// Here the parts have depths of their own, so their order in the list matters less: the side hair
// is listed after the face but lies behind it, at -2 against 1. The shirt, at 4, is in front of
// the whole head layer at 2, the reverse of the stomach patient, whose head at 4 covers a shirt at
// 3. All five hair and flower pieces follow the head on the same condition, and mirrorBrows
// finishes the rig.
const FullBodyStyle liverChild{
    .body{"Done_Body.png", {384, 285}, 0, {1, 1.02}},
    .pants{"char_3_pent.png", {384, 110}, 0, {1.1, 1.03}},
    .shirt{"char_3_shirt.png", {380, 410}, 4, {1.01, 1.034}},
    .faceLayerPoint{16, 375},
    .faceZ = 2,
    .faceLayerSize{385, 322},
    .temperament{
        .parts{
            {&FaceRig::face, "phase4_char1_face.png", {369, 413}, 1},
            {&FaceRig::hair, "phase4_char1_hair.png", {360, 523}, 8},
            {&FaceRig::hairLeft, "phase4_left_hair.png", {185, 357}, -2},
            {&FaceRig::hairRight, "phase4_right_hair.png", {548, 357}, -2},
            {&FaceRig::flowerL, "phase4_left_flower.png", {208, 437}, 8},
            {&FaceRig::flowerR, "phase4_right_flower.png", {520, 437}, 8},
            {&FaceRig::nose, "phase4_char1_nose.png", {369, 354}, 9},
            {&FaceRig::lips, "phase4_char1_lips_14.png", {368, 297}, 9},
            {&FaceRig::earL, "phase4_char1_ear_L.png", {222, 383}, -1},
            {&FaceRig::earR, "phase4_char1_ear_R.png", {517, 383}, -1},
            {&FaceRig::whiteL, "phase4_char1_white_part_L.png", {298, 401}, 5},
            {&FaceRig::whiteR, "phase4_char1_white_part_R.png", {439, 401}, 5},
            {&FaceRig::ballL, "phase4_char1_eyeball_L.png", {294, 400}, 6},
            {&FaceRig::ballR, "phase4_char1_eyeball_R.png", {442, 400}, 6},
            {&FaceRig::lidL, "phase4_eye_ani_L_1.png", {298, 411}, 7},
            {&FaceRig::lidR, "phase4_eye_ani_R_1.png", {439, 411}, 7},
            {&FaceRig::browL, "phase4_char1_eyebrow_L_5.png", {295, 470}, 7},
            {&FaceRig::browR, "phase4_char1_eyebrow_R_5.png", {438, 470}, 7},
        },
        .art{"phase4_"},
        .restHeight = squashed,
        .Breath_Stretch = 0.802,
        .normalStretch = 0.802,
        .smileStretch = 0.81,
        .hurtHeight = 0.795,
        .sideLookScale{1, 0.805},
        .normalLips = 16,
        .blinkFrames = squeezingBlink(),
        .Follow_Parts = featuresAnd({}),
    },
    .sometimesFollowing{
        {&FaceRig::hair, isEarOrLiver},
        {&FaceRig::hairLeft, isEarOrLiver},
        {&FaceRig::hairRight, isEarOrLiver},
        {&FaceRig::flowerL, isEarOrLiver},
        {&FaceRig::flowerR, isEarOrLiver},
    },
    .Idle_Pick_Table{reset, smile, reset, smile, nullptr, nullptr, nullptr, nullptr},
    .adjust = mirrorBrows,
};

// The body, clothes and head all have depth 0, so the order in which Build_Face_Rig() adds them
// counts. The hair and its cut part are in Follow_Parts and follow the head for any patient, which
// is why there is no conditional list. No adjust hook is set, and the rig stays as built. The idle
// table has three slots and none is empty, so each draw brings a smile or a reset: a draw of 7
// gives index 1, a reset.
const FullBodyStyle earChild{
    .body{"Done_Body.png", {380, 285}, 0, {1, 1.03}},
    .pants{"char_2_pent.png", {378, 115}, 0, {1, 1.03}},
    .shirt{"char_2_shirt.png", {366, 412}, 0, {1, 1.026}},
    .faceLayerPoint{0, 60},
    .faceZ = 0,
    .temperament{
        .parts{
            {&FaceRig::earL, "phase1_char1_ear_L.png", {255, 760}},
            {&FaceRig::earR, "phase1_char1_ear_R.png", {510, 750}},
            {&FaceRig::face, "phase1_char1_face.png", {379, 799}},
            {&FaceRig::whiteL, "phase1_char1_white_part_L.png", {316, 780}},
            {&FaceRig::whiteR, "phase1_char1_white_part_R.png", {448, 780}},
            {&FaceRig::ballL, "phase1_char1_eyeball_L.png", {317, 777}},
            {&FaceRig::ballR, "phase1_char1_eyeball_R.png", {449, 777}},
            {&FaceRig::lidL, "phase1_eye_ani_L_1.png", {315, 790}},
            {&FaceRig::lidR, "phase1_eye_ani_R_1.png", {447, 791}},
            {&FaceRig::nose, "phase1_char1_nose.png", {388, 731}},
            {&FaceRig::lips, "phase1_char1_lips_15.png", {386, 681}},
            {&FaceRig::browL, "orange_phase1_char1_eyebrow_L_1.png", {317, 840}, 0, Point{317, 845}},
            {&FaceRig::browR, "orange_phase1_char1_eyebrow_R_1.png", {449, 840}, 0, Point{449, 845}},
            {&FaceRig::hair, "phase1_Hair_1.png", {388, 877}},
            {&FaceRig::hairCut, "hair_cut_part.png", {387, 876}},
        },
        .art{"phase1_", "orange_phase1_"},
        .restHeight = squashed,
        .Breath_Stretch = 0.802,
        .normalStretch = std::nullopt,
        .smileStretch = 0.81,
        .hurtHeight = 0.795,
        .sideLookScale{1, 0.8005},
        .normalLips = 15,
        .blinkFrames{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1},
        .Follow_Parts = featuresAnd(
            {&FaceRig::whiteL, &FaceRig::whiteR, &FaceRig::lidL, &FaceRig::lidR, &FaceRig::hair, &FaceRig::hairCut}),
        .Reblink_On_Stop = true,
        .logsHurt = false,
    },
    .Idle_Pick_Table{smile, reset, reset},
};

} // namespace kelvara
