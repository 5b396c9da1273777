#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Main_screen_surgry final : public Creatable<Main_screen_surgry> {
private:
    void init() override {}
};

} // namespace kelvara
