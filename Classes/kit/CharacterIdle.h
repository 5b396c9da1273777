#pragma once

#include "engine/Character.h"

namespace kelvara {

/// Picks what a waiting character does next: mostly it breathes, and now and then it cheers or blinks, those two in
/// turn.
class CharacterIdle {
public:
    static constexpr engine::Seconds interval = 2.0;

    /// Starts the next animation and returns the time until the one after it.
    engine::Seconds playNext(engine::Character& character);

private:
    unsigned Last_Special_Pick = 0;
};

} // namespace kelvara
