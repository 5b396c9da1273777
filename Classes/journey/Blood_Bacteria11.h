#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Blood_Bacteria11 final : public Creatable<Blood_Bacteria11> {
private:
    void init() override {}
};

} // namespace kelvara
