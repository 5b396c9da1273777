#pragma once

#include "engine/Platform.h"

struct SDL_Window;

namespace desktop {

/// The host on a desktop. It answers the title screen's back key with an exit prompt; advertising, promotion and
/// analytics it only logs, so nothing ever reaches a network.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(engine::Log& log) : log_(log) {}

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

    /// Shows the prompt if the game has asked for it since the last time, and returns whether the answer was to leave.
    bool wantsToExit(SDL_Window* window);

private:
    engine::Log& log_;
    bool promptDue_ = false;
};

} // namespace desktop
