#pragma once

#include "engine/Character.h"

namespace kelvara {

/// Picks what a waiting character does next: mostly it breathes, and now and then it cheers or blinks, those two in
/// turn.
struct CharacterIdle {
    static constexpr engine::Seconds interval = 2.0;

    /// Starts the next animation and returns the time until the one after it. `lastSpecial` starts at 0 and remembers
    /// whose turn it is.
    static engine::Seconds playNext(engine::Character& character, unsigned& lastSpecial);
};

} // namespace kelvara
