#pragma once

#include "desktop/DesktopHost.h"
#include "engine/Engine.h"
#include "platform/sdl/Window.h"

namespace desktop {

/// Steps the game at its own rate and draws it after each batch of steps. Minimised, it only waits.
void playUntilClosed(engine::Engine& engine, const sdl::Window& window, const DesktopHost& host);

} // namespace desktop
