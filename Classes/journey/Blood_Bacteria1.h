#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Blood_Bacteria1 final : public Creatable<Blood_Bacteria1> {
private:
    void init() override {}
};

} // namespace kelvara
