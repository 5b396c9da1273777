#pragma once

#include "Classes/shell/SceneLayer.h"
#include "engine/Menu.h"

namespace kelvara {

/// A popup of flags for choosing the language. No screen opens it, it shows only in a landscape window, and every flag
/// stores English.
class LanguageSelection final : public Creatable<LanguageSelection, GameLayer> {
public:
    void onKeyReleased(Key /*key*/) {}
    void onAcceleration(Point /*tilt*/) {}

private:
    void init() override;
    void buildBox();
    void buildFlagMenu();
    void onTouchesEnded() override;

    void Button_TouchMethod(MenuItem& item);
    void storeLanguage();
    void removeFromParentTHIS();
    void navigate() {}

    Ref<Menu> flagMenu;
};

} // namespace kelvara
