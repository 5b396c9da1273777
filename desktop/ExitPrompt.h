#pragma once

#include "engine/Layer.h"

namespace desktop {

/// Asks whether to leave the game, over whatever scene it is added to, and keeps all touches from that scene.
/// It is drawn in the game's own window, since not every desktop has a message box to lend.
class ExitPrompt final : public engine::ColourLayer {
public:
    explicit ExitPrompt(const std::function<void()>& leave);
};

} // namespace desktop
