#pragma once

#include "Classes/shell/SceneLayer.h"
#include "engine/Menu.h"

#include <array>

namespace kelvara {

/// The menu of a surgery scene. A child sees only its home button; the settings button and the column that it opens
/// are parked far off the screen. Scenes hide the panel while a tool is in hand.
class SettingPanel final : public Creatable<SettingPanel, GameLayer> {
public:
    struct Items {
        Ref<MenuItem> setting, home, sound, share;
    };

    Items Setting_Items;
    MenuItem& Home_Item() const { return Setting_Items.home; }

    /// Hides the items.
    void DisableSettingPanel();
    /// Shows them.
    void EnableSettingPanel();
    /// Locks the items of the column.
    void DisabledPanel();
    /// Unlocks them.
    void EnabledPanel();
    /// Opens the column, and draws the eye to the home button.
    void OpenSettingPanel();

private:
    void init() override;
    Point touchPointOf(const Touch& touch) const override;

    void ActionOnSettingPanel(MenuItem& sender);
    void goHome();
    void toggleSound();
    void share();
    void toggleColumn();
    void openColumn();
    void closeColumn();

    void Sound_Button_Click() { isSoundClickReady = true; }
    void Setting_Button_Click() { isSettingClickReady = true; }
    void playTapSound();
    void showItems(bool visible);
    std::array<Ref<MenuItem>, 3> column() const;

    Ref<Menu> settingMenu;
    EffectId tapSoundId = 0;
    bool isVerticalPanel = true;
    bool isOpenSettingPanel = false;
    bool isSoundClickReady = true;
    bool isSettingClickReady = true;
};

} // namespace kelvara
