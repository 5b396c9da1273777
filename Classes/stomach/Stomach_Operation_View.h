#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Stomach_Operation_View final : public Creatable<Stomach_Operation_View> {
private:
    void init() override {}
};

} // namespace kelvara
