#pragma once

#include "Classes/face/LivingFace.h"

#include <array>

namespace kelvara {

/// How one of the three standing patients looks and behaves.
struct FullBodyStyle {
    /// A picture below the neck, and the two heights that a breath takes it to.
    struct Garment {
        const char* picture;
        Point point;
        int z;
        std::array<double, 2> Breath_Stretch;
    };
    /// A part that follows the finger only for some values of the patient selector.
    struct FollowsIf {
        PartName part;
        bool (*holds)(int patient);
    };

    Garment body, pants, shirt;
    Point faceLayerPoint;
    int faceZ;
    /// The head turns about the middle of this box's lower edge.
    Size faceLayerSize{768, 1024};
    Temperament temperament;
    std::vector<FollowsIf> sometimesFollowing{};
    /// One entry is drawn at a time; an empty one is a pause.
    std::vector<LivingFace::Operation> Idle_Pick_Table;
    /// Gives single parts what their plans cannot say.
    void (*adjust)(const FaceRig&) = nullptr;
};

extern const FullBodyStyle stomachChild;
extern const FullBodyStyle liverChild;
extern const FullBodyStyle earChild;

} // namespace kelvara
