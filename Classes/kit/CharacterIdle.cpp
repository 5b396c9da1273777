/*
 * Rolls a number from 1 to 5 for each step: 2, 3 and 4 give plain breathing, while 1 cheers and 5
 * blinks unless that same number was the last special, when breathing takes its place.
 */
#include "Classes/kit/CharacterIdle.h"

#include "engine/Engine.h"

namespace kelvara {

engine::Seconds CharacterIdle::playNext(engine::Character& character, unsigned& lastSpecial)
{
    constexpr unsigned cheer = 1;
    constexpr unsigned blink = 5;
    constexpr engine::Seconds cheerLength = 1.6666;
    const unsigned pick = engine::dice().next() % 5 + 1;

    character.clearTracks();
    if ((pick != cheer && pick != blink) || pick == lastSpecial) {
        character.setAnimation(0, "Idle", false);
        return interval;
    }
    lastSpecial = pick;
    character.setAnimation(0, pick == cheer ? "Happy" : "Idle_EB", false);
    return pick == cheer ? cheerLength : interval;
}

} // namespace kelvara
