#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class phase_3 final : public Creatable<phase_3> {
private:
    void init() override {}
};

} // namespace kelvara
