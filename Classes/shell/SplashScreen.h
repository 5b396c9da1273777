#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

/// The first scene: one picture for half a second, deaf to touches and keys, and then the title screen.
class SplashScreen final : public Creatable<SplashScreen, GameLayer> {
public:
    /// A timer for a host that installs the assets after launch: moves on once the host has marked them loaded.
    void CheckOBB();

private:
    void init() override;
    void RunMyScene();
};

} // namespace kelvara
