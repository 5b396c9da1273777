#pragma once

#include "engine/Platform.h"

namespace desktop {

/// The host on a desktop. It answers the title screen's back key with an exit prompt; advertising, promotion and
/// analytics it only logs, so nothing ever reaches a network.
class DesktopHost final : public engine::Host {
public:
    explicit DesktopHost(engine::Log& log) : log_(log) {}

    std::optional<engine::HostValue> call(const engine::HostMethod& method,
                                          std::span<const engine::HostValue> arguments) override;

    bool wantsToExit() const { return wantsToExit_; }

private:
    void toggleExitPrompt();

    engine::Log& log_;
    bool wantsToExit_ = false;
};

} // namespace desktop
