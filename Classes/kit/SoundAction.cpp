/*
 * Plays a sound for the length of a sequence step: start() keeps the effect's id, and stop() cuts
 * that effect with it.
 */
#include "Classes/kit/SoundAction.h"

#include "engine/Engine.h"

namespace kelvara {

using namespace engine;

// A duration of zero or less becomes two frames.
SoundAction::SoundAction(std::string file, Seconds duration, bool loop)
    : Step(duration > 0 ? duration : 2 * director().frameInterval()), file_(std::move(file)), loop_(loop)
{
}

std::unique_ptr<SoundAction> SoundAction::create(std::string file, Seconds duration, bool loop)
{
    return std::make_unique<SoundAction>(std::move(file), duration, loop);
}

void SoundAction::start(Playback& /*playback*/)
{
    effect_ = loop_ ? audio().loop(file_) : audio().play(file_);
}

void SoundAction::stop(Playback& /*playback*/)
{
    audio().stop(effect_);
}

} // namespace kelvara
