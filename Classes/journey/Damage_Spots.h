#pragma once

#include "engine/Geometry.h"

#include <array>

namespace kelvara {

struct DamageSpot {
    engine::Point position;
    double scale;
};

/// The sore places of the liver: the journey finds them, and the operation heals them.
inline constexpr std::array<DamageSpot, 9> Damage_Spots{{
    {{233, 525}, 1},
    {{321, 498}, 1},
    {{160, 477}, 0.7},
    {{156, 628}, 0.7},
    {{253, 749}, 0.7},
    {{392, 761}, 1},
    {{425, 642}, 0.7},
    {{544, 579}, 0.7},
    {{545, 713}, 0.7},
}};

} // namespace kelvara
