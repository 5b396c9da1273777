#pragma once

#include "engine/Platform.h"

namespace sdl {

/// The sound device. Where there is none, a speaker that takes everything and plays nothing.
std::unique_ptr<engine::Speaker> openSpeaker(engine::Log& log);

} // namespace sdl
