#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class phase3_EarView final : public Creatable<phase3_EarView> {
private:
    void init() override {}
};

} // namespace kelvara
