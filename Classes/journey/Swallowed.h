#pragma once

#include "Classes/shell/GameState.h"

// What the stomach's patient has swallowed: the journey finds it, and the operation takes it out.

namespace kelvara {

inline bool swallowedACoin()
{
    return rndmObject == 1;
}

inline const char* swallowedPicture()
{
    return swallowedACoin() ? "stomuch_coin.png" : "StomachOperation_keyView_kEY.png";
}

} // namespace kelvara
