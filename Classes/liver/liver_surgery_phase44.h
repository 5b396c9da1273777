#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class liver_surgery_phase44 final : public Creatable<liver_surgery_phase44> {
private:
    void init() override {}
};

} // namespace kelvara
