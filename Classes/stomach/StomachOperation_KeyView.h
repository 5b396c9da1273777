#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class StomachOperation_KeyView final : public Creatable<StomachOperation_KeyView> {
private:
    void init() override {}
};

} // namespace kelvara
