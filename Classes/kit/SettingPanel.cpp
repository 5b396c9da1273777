/*
 * Builds four menu items that share one handler, which tells them apart by tag. The settings item
 * opens and closes a column of the other three, and timers lock the items and switches for a
 * moment after use. Scenes hide or show all four items at once, which is separate from locking the
 * column. Sound changes go through the shared sound setting as well as the audio volumes.
 */
#include "Classes/kit/SettingPanel.h"

#include "Classes/kit/Screenshot.h"
#include "Classes/kit/ToolSteps.h"
#include "Classes/shell/LoadingScene.h"

namespace kelvara {
namespace {

enum Tag : unsigned { settingTag = 1000, homeTag, soundTag, shareTag };

const char* soundPicture()
{
    return isSoundOn == 1 ? "Simulator_soundon.png" : "Simulator_soundof.png";
}

// The turn takes one second whatever the duration of the move. The last step sets the angle to
// exactly 0, so turns do not add up.
Action spinTo(Seconds duration, Point place, Degrees spin)
{
    return sequence(together(rotateBy(1, spin), moveTo(duration, place)), rotateTo(0, 0));
}

} // namespace

void SettingPanel::init()
{
    const Point parked{199, 7110.0 + I5_Height};
    settingMenu = add<Menu>();
    const auto addItem = [this](const char* file, Tag tag, Point position) -> MenuItem& {
        return settingMenu->addItem(file, std::bind_front(&SettingPanel::ActionOnSettingPanel, this))
            .setTag(tag)
            .placeAt(position);
    };
    // The home item is the one in the column that starts unlocked, so it works without the column
    // ever being opened.
    Setting_Items.home = addItem("Simulator_menu.png", homeTag, {60, 964.0 + 3 * I5_Width});
    Setting_Items.sound = addItem(soundPicture(), soundTag, parked).setEnabled(false);
    Setting_Items.share = addItem("Simulator_share.png", shareTag, parked).setEnabled(false);
    Setting_Items.setting = addItem("Simulator_setting.png", settingTag, parked);
}

Point SettingPanel::touchPointOf(const Touch& touch) const
{
    // Turns y over so that it counts down from the panel's top, less one layoutUnit when
    // checkwinsize is 1.
    const Point local = toLocal(touch.position);
    return {local.x, size().height - local.y - (checkwinsize == 1 ? layoutUnit : 0)};
}

void SettingPanel::DisableSettingPanel()
{
    showItems(false);
}

void SettingPanel::EnableSettingPanel()
{
    showItems(true);
}

void SettingPanel::DisabledPanel()
{
    // The settings item is not part of the column, so locking the column leaves it able to close
    // the column again.
    for (MenuItem& item : column())
        item.setEnabled(false);
}

void SettingPanel::EnabledPanel()
{
    for (MenuItem& item : column())
        item.setEnabled(true);
}

void SettingPanel::OpenSettingPanel()
{
    openColumn();
    // The pulse must start after openColumn, which stops all actions on the home item.
    Home_Item().run(forever(scaleTo(0.5, 1.2), scaleTo(0.5, 1)));
}

void SettingPanel::ActionOnSettingPanel(MenuItem& sender)
{
    switch (static_cast<Tag>(sender.tag())) {
    case homeTag: goHome(); break;
    case soundTag: toggleSound(); break;
    case shareTag: share(); break;
    case settingTag: toggleColumn(); break;
    }
    logLine("\nisOpenSettingPanel = %d", isOpenSettingPanel ? 1 : 0);
}

void SettingPanel::goHome()
{
    audio().stopAllEffects();
    audio().setEffectsVolume(0);
    // The surgery's timers belong to the parent, and are stopped before the scene is replaced.
    parent()->cancelTimers();
    director().replace(LoadingScene::createScene());

    // What was switched off on the title screen stays off.
    audio().setMusicVolume(isSoundOn == 1 && music == 1 ? 1 : 0);
    // The volume is 0 since the lines above, so it has to be restored before the button sound for
    // that to be heard.
    if (isSoundOn == 1 && effects == 1)
        audio().setEffectsVolume(1);
    audio().play(buttonSound);
}

void SettingPanel::toggleSound()
{
    // Taps within half a second of the last switch are ignored.
    if (!isSoundClickReady)
        return;
    isSoundOn = isSoundOn == 1 ? 0 : 1;
    if (isSoundOn == 1)
        playTapSound();
    audio().setMusicVolume(isSoundOn);
    audio().setEffectsVolume(isSoundOn);
    Setting_Items.sound->setPicture(soundPicture());
    isSoundClickReady = false;
    after(0.5, &SettingPanel::Sound_Button_Click);
}

void SettingPanel::share()
{
    playTapSound();
    // The panel is a child of the node being pictured, so it hides itself to stay out of the
    // image.
    hide();
    director().runningScene()->setScaleY(1);
    shareScreenshot(*parent());
    show();
}

void SettingPanel::toggleColumn()
{
    if (!isSettingClickReady)
        return;
    if (isOpenSettingPanel)
        closeColumn();
    else
        openColumn();
    isSettingClickReady = false;
    after(1.1, &SettingPanel::Setting_Button_Click);
}

void SettingPanel::openColumn()
{
    playTapSound();
    isOpenSettingPanel = true;
    DisabledPanel();
    // closeColumn cancels this timer; otherwise a column closed early would be unlocked after it
    // had gone.
    restartAfter(isVerticalPanel ? 1.0 : 2.0, &SettingPanel::EnabledPanel);

    const Point top = Setting_Items.setting->position();
    int place = 0;
    for (MenuItem& item : column()) {
        ++place;
        const Rect box = item.bounds();
        // Each item uses its own size: one that is 100 high at place 2 stops 216 below the
        // settings item. Later places take longer, with moves of 1.2, 1.4 and 1.6 seconds.
        const Point offset = isVerticalPanel ? Point{0, -1.08 * box.height} : Point{-box.width, 0};
        item.stopActions().run(spinTo(1 + 0.2 * place, top + offset * place, isVerticalPanel ? 720 : -720));
    }
}

void SettingPanel::closeColumn()
{
    // The pulse may be cut off at any size, so the normal scale is put back by hand.
    Home_Item().setScale(isIphone5 ? 1.15 : 1);
    cancel(&SettingPanel::EnabledPanel);
    playTapSound();
    isOpenSettingPanel = false;
    for (MenuItem& item : column())
        item.setEnabled(false).stopActions().run(spinTo(1, {199, 711.0 + I5_Height}, -720));
}

void SettingPanel::playTapSound()
{
    // Ending the previous tap keeps quick taps from sounding on top of each other.
    audio().stop(tapSoundId);
    tapSoundId = audio().play(buttonSound);
}

void SettingPanel::showItems(bool visible)
{
    Setting_Items.setting->setVisible(visible);
    for (MenuItem& item : column())
        item.setVisible(visible);
}

std::array<Ref<MenuItem>, 3> SettingPanel::column() const
{
    // This order decides the places in the open column, with home nearest the settings item.
    return {Setting_Items.home, Setting_Items.sound, Setting_Items.share};
}

} // namespace kelvara
