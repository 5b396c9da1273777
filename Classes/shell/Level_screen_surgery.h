#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Level_screen_surgery final : public Creatable<Level_screen_surgery> {
private:
    void init() override {}
};

} // namespace kelvara
