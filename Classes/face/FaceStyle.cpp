/*
 * Holds the looks and habits of the face for four kinds of surgery. One table lists the parts with
 * their places and depths, partsFor reads the columns for one surgery, and hairFirst or
 * longHairedParts adjusts the list where needed. The results go into the FaceStyle constants,
 * whose temperament a LivingFace keeps by reference, so they have to outlive it.
 */
#include "Classes/face/FaceStyle.h"

#include <algorithm>
#include <array>

namespace kelvara {
namespace {

// These values index LayoutRow::z, so their order must match the columns there. For the left ear,
// ear is 2 and picks depth 1.
enum Surgery { heart, liver, ear, stomach };

struct LayoutRow {
    PartName part;
    const char* picture;
    Point point;
    // Replaces point in the ear surgery only; the face, for one, goes from (372, 800) to (368,
    // 807).
    Point earPoint;
    // Equal depths leave the stacking to the order of the rows, so with the zeros of the ear and
    // stomach columns, moving a row changes what covers what.
    std::array<int, 4> z; // by surgery
};

// clang-format off
constexpr auto layout = std::to_array<LayoutRow>({
    {&FaceRig::earL,   "phase3_char1_ear_L.png",        {296, 790}, {295, 790}, {-1, -1, 1, 0}},
    {&FaceRig::earR,   "phase3_char1_ear_R.png",        {448, 790}, {447, 790}, {-1, -1, 0, 0}},
    {&FaceRig::face,   "phase3_char1_face.png",         {372, 800}, {368, 807}, { 1,  1, 0, 0}},
    {&FaceRig::whiteL, "phase3_char1_white_part_L.png", {337, 809}, {334, 816}, { 8,  5, 0, 0}},
    {&FaceRig::whiteR, "phase3_char1_white_part_R.png", {409, 809}, {406, 816}, { 8,  5, 0, 0}},
    {&FaceRig::ballL,  "phase3_char1_eyeball_L.png",    {337, 809}, {334, 816}, { 9,  6, 0, 0}},
    {&FaceRig::ballR,  "phase3_char1_eyeball_R.png",    {409, 809}, {406, 816}, { 9,  6, 0, 0}},
    {&FaceRig::lidL,   "phase3_eye_ani_L_1.png",        {339, 811}, {336, 818}, {10,  7, 0, 0}},
    {&FaceRig::lidR,   "phase3_eye_ani_R_1.png",        {408, 811}, {405, 818}, {10,  7, 0, 0}},
    {&FaceRig::lips,   "phase3_char1_lips_9.png",       {373, 737}, {370, 744}, {11,  9, 0, 0}},
    {&FaceRig::browL,  "phase3_char1_eyebrow_L_1.png",  {332, 831}, {329, 838}, {10,  7, 0, 0}},
    {&FaceRig::browR,  "phase3_char1_eyebrow_R_1.png",  {413, 832}, {410, 839}, {10,  7, 0, 0}},
    {&FaceRig::hair,   "phase3_Hair_3_2.png",           {371, 850}, {385, 782}, {11,  8, 0, 0}},
});
// clang-format on

std::vector<PartPlan> partsFor(Surgery surgery)
{
    // Plans made here have no returnPoint, so Stop_Animation brings their parts back to point.
    std::vector<PartPlan> plans;
    plans.reserve(layout.size());
    for (const LayoutRow& row : layout)
        plans.push_back({row.part, row.picture, surgery == ear ? row.earPoint : row.point, row.z[surgery]});
    return plans;
}

/// Where hair and lips share a z, this puts the lips in front.
std::vector<PartPlan> hairFirst(std::vector<PartPlan> plans)
{
    // Moves the last plan to the front and shifts the others back by one. It counts on the hair
    // being the last row of the table, and on a list that is not empty.
    std::rotate(plans.begin(), plans.end() - 1, plans.end());
    return plans;
}

/// He wears his long hair twice, under the sore ear and over it, so that shaving off one copy uncovers the ear.
std::vector<PartPlan> longHairedParts()
{
    std::vector<PartPlan> plans = partsFor(ear);
    // This too needs the hair to be the last row. The reference is not used after push_back, which
    // may move the plans elsewhere.
    PartPlan& hair = plans.back();
    hair.picture = "phase1_Hair_1.png";
    // Depth 2 lies above the left ear's 1, while the first copy stays below it at 0.
    plans.push_back({&FaceRig::hair2, hair.picture, hair.point, 2});
    return plans;
}

// Used as Follow_Parts, this makes the whole head go after the finger, and not the eyeballs alone.
std::vector<PartName> wholeRig()
{
    std::vector<PartName> names;
    names.reserve(layout.size());
    for (const LayoutRow& row : layout)
        names.push_back(row.part);
    return names;
}

} // namespace

// guestArt is left out and so copies art, which makes the smile use the phase3_ pictures as well.
const FaceStyle heartFace{
    .gown = "Heart_View_Opration_Cloths.png",
    .gownZ = 4,
    .faceZ = 5,
    .temperament{
        .parts = hairFirst(partsFor(heart)),
        .art{"phase3_"},
        .Breath_Stretch = 1.02,
        .normalStretch = 1.02,
        .hurtHeight = 1,
        .Follow_Parts = wholeRig(),
        .Reblink_On_Stop = true,
    },
};

const FaceStyle liverFace{
    .gown = "phase4_Opration_Cloths_4.png",
    .gownZ = 1,
    .faceZ = 2,
    .temperament{
        .parts = partsFor(liver),
        .art{"phase3_"},
        .guestArt{"phase4_"},
        .Breath_Stretch = 1.002,
        .normalStretch = 1.002,
        .hurtHeight = 0.98,
        .Follow_Parts{&FaceRig::ballL, &FaceRig::ballR},
        .Recenter_On_Normal = true,
    },
    .Follow_Band = FaceStyle::Band{200, 924},
    .gownLeansLeft = true,
    .closedLidPrefix = "phase4_",
};

// The gown and the face layer share depth 0 here; Build_Face_Rig adds the gown first.
const FaceStyle earFace{
    .gown = "ear_Opration_Cloths.png",
    .gownZ = 0,
    .faceZ = 0,
    .temperament{
        .parts = longHairedParts(),
        .art{"phase3_"},
        .guestArt{"phase1_"},
        .Breath_Stretch = 1.002,
        .normalStretch = 1.002,
        .hurtHeight = 0.99,
        .Follow_Parts{&FaceRig::ballL, &FaceRig::ballR},
        .Reblink_On_Stop = true,
    },
    .logsIdlePicks = true,
};

// With Reset_After_Hurt off, a hurt face schedules no way back and keeps its look until another
// operation changes it.
const FaceStyle stomachFace{
    .gown = "Stomach_View_Opration_Cloths.png",
    .gownZ = 3,
    .faceZ = 4,
    .temperament{
        .parts = partsFor(stomach),
        .art{"phase3_"},
        .Breath_Stretch = 1.02,
        .normalStretch = 1.02,
        .hurtHeight = 1,
        .Follow_Parts = wholeRig(),
        .Reset_After_Hurt = false,
    },
    .Rescale_On_Glance = true,
};

} // namespace kelvara
