#pragma once

#include "Classes/face/LivingFace.h"

namespace kelvara {

/// How the patient looks and behaves in one of the four examinations.
struct FaceStyle {
    /// The heights, bounds excluded, between which a finger is followed.
    struct Band {
        double bottom, top;
    };

    const char* gown;
    int gownZ;
    int faceZ;
    Temperament temperament;
    std::optional<Band> Follow_Band{};
    bool Rescale_On_Glance = false;
    bool gownLeansLeft = false;
    bool logsIdlePicks = false;
    const char* closedLidPrefix = "phase3_";
};

extern const FaceStyle heartFace;
extern const FaceStyle liverFace;
extern const FaceStyle earFace;
extern const FaceStyle stomachFace;

} // namespace kelvara
