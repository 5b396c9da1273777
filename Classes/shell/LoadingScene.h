#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class LoadingScene final : public Creatable<LoadingScene> {
private:
    void init() override {}
};

} // namespace kelvara
