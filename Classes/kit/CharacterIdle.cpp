#include "Classes/kit/CharacterIdle.h"

#include "engine/Engine.h"

namespace kelvara {

engine::Seconds CharacterIdle::playNext(engine::Character& character)
{
    constexpr unsigned cheer = 1;
    constexpr unsigned blink = 5;
    const unsigned pick = engine::dice().next() % 5 + 1;

    character.clearTracks();
    if ((pick != cheer && pick != blink) || pick == Last_Special_Pick) {
        character.setAnimation(0, "Idle", false);
        return interval;
    }
    Last_Special_Pick = pick;
    character.setAnimation(0, pick == cheer ? "Happy" : "Idle_EB", false);
    return pick == cheer ? 1.6666 : interval;
}

} // namespace kelvara
