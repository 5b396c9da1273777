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

    /// The title follows without a fade, so its first frame would wait for its largest pictures: they decode meanwhile.
    std::vector<std::shared_ptr<const Picture>> Title_Pictures;
};

} // namespace kelvara
