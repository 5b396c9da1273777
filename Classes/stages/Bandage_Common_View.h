#pragma once

#include "Classes/shell/SceneLayer.h"

namespace kelvara {

class Bandage_Common_View final : public Creatable<Bandage_Common_View> {
private:
    void init() override {}
};

} // namespace kelvara
