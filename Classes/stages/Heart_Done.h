#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Heart_Done final : public Creatable<Heart_Done> {
private:
    void init() override {}
};

} // namespace kelvara
