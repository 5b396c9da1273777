#pragma once

#include "engine/Action.h"

namespace kelvara {

/// How a button of the front screens arrives: it waits its turn off screen, then bounces into its place.
inline engine::Action flyIn(engine::Seconds delay, engine::Seconds duration, engine::Point home)
{
    using namespace engine;
    return sequence(wait(delay), ease(bounceOut, moveTo(duration, home)));
}

} // namespace kelvara
