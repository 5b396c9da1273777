#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Heart_Operation_View final : public Creatable<Heart_Operation_View> {
private:
    void init() override {}
};

} // namespace kelvara
