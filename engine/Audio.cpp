/*
 * Resolves file names for the speaker and reports those that will not start.
 */
#include "engine/Audio.h"

namespace engine {

void Audio::playMusic(std::string_view file)
{
    if (!speaker_.startMusic(assets_.path(file)))
        assets_.reportMissing(file);
}

EffectId Audio::start(std::string_view file, bool looping)
{
    // Ids begin at 1, which leaves 0 to mean failure.
    if (speaker_.startEffect(++lastId_, assets_.path(file), looping))
        return lastId_;
    assets_.reportMissing(file);
    return 0;
}

} // namespace engine
