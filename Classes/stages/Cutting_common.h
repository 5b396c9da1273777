#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Cutting_common final : public Creatable<Cutting_common> {
private:
    void init() override {}
};

} // namespace kelvara
