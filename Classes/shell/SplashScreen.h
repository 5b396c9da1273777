#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class SplashScreen final : public Creatable<SplashScreen> {
private:
    void init() override {}
};

} // namespace kelvara
