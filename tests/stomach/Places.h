#pragma once

#include "tests/support/Move.h"

// Where a finger goes in the stomach surgery.

namespace kelvara::stomach {

inline constexpr Move injection{{100, 142}, {465, 390}};
inline constexpr Point plunger{500, 445};
inline constexpr Move cuff{{300, 117}, {605, 470}};
inline constexpr Point pump{636, 448};
inline constexpr Move saline{{495, 110}, {505, 310}};
inline constexpr Move navigator{{650, 110}, {439, 467}};
inline constexpr Move lamp{{640, 900}, {665, 665}};

inline constexpr Move scalpel{{125, 102}, {420, 640}};
/// It begins above the cut, so that it picks up the scalpel wherever that was left.
inline constexpr Move stroke{{580, 650}, {580, 415}};
inline constexpr Move tweezers{{390, 122}, {555, 495}};
inline constexpr Move cream{{620, 112}, {580, 660}};

} // namespace kelvara::stomach
