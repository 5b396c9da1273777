#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class phase4_liver_surgery final : public Creatable<phase4_liver_surgery> {
private:
    void init() override {}
};

} // namespace kelvara
