#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// A sprite of the face, and where it belongs.
struct FacePart : Ref<Sprite> {
    Point restPosition;
};

/// The sprites of a patient's head, all inside one layer. Left and right are the player's.
struct FaceRig {
    Ref<Layer> faceLayer;
    FacePart face, earL, earR, hair, whiteL, whiteR, ballL, ballR, lidL, lidR, browL, browR, lips;
    /// Not every patient has these.
    FacePart nose, hair2, hairCut, hairLeft, hairRight, flowerL, flowerR;
    /// Breaths since one last came with a blink.
    int Blink_Counter = 0;
};

using PartName = FacePart FaceRig::*;

/// How one part is made. Parts of equal z stack in the order of their plans.
struct PartPlan {
    PartName part;
    const char* picture;
    Point point;
    int z = 0;
    /// Where it goes when the finger lifts, if not to `point`.
    std::optional<Point> returnPoint{};
};

} // namespace kelvara
