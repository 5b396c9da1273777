/*
 * Builds the flag popup and answers its buttons. One handler serves the flags and the close button
 * and tells them apart by tag: the close tag leads to removal after a short wait, any other tag to
 * storing the language. The dimmer has a tag but no handler.
 */
#include "Classes/shell/LanguageSelection.h"

#include "Classes/shell/demoClass.h"

#include <array>

namespace kelvara {
namespace {

// A flag's tag is its number.
constexpr unsigned flagCount = 11;
// Tags from 1000 up stay clear of the flags' own tags, 0 to 10.
constexpr unsigned dimmerTag = 1000;
constexpr unsigned closeTag = 1001;

constexpr std::array flagColumns{269.0, 440.0, 605.0, 765.0};
constexpr std::array flagRows{594.0, 393.0, 201.0};

} // namespace

void LanguageSelection::init()
{
    demoClass::KIVPromotion_ShowHomeScreenPopup(false);
    demoClass::KIVPromotion_HideMoreButton();
    if (size().width > size().height) {
        buildBox();
        buildFlagMenu();
    }
}

void LanguageSelection::buildBox()
{
    // As a menu item, the dimmer keeps every touch from the screen behind it.
    MenuItem& dimmer = add<Menu>().addItem("Complete_PopupBg.png");
    dimmer.setTag(dimmerTag).placeAt(size().centre()).setScaleX(isIphone5 ? 1.3 : 1.2);
    addSprite("PopUp_Box.png", size().centre()).setRotation(90);
}

void LanguageSelection::buildFlagMenu()
{
    const auto onTap = std::bind_front(&LanguageSelection::Button_TouchMethod, this);
    flagMenu = add<Menu>();
    flagMenu->addItem("PopUp_Close.png", onTap).setTag(closeTag).placeAt({880, 691});
    for (unsigned flag = 0; flag < flagCount; ++flag) {
        // Fills rows of four from the left: flag 6 has remainder 2 and quotient 1, so it lands at
        // 605, 393. Eleven flags leave the last row one short.
        const Point place{flagColumns[flag % flagColumns.size()], flagRows[flag / flagColumns.size()]};
        flagMenu->addItem("Language_" + std::to_string(flag) + ".png", onTap).setTag(flag).setScale(0.6).placeAt(place);
    }
}

void LanguageSelection::onTouchesEnded()
{
    logLine("POSX*%0.2f,POSY*%0.2f", Touch_Point.x, Touch_Point.y);
}

void LanguageSelection::Button_TouchMethod(MenuItem& item)
{
    audio().play("otherbutton.mp3");
    const double scale = item.scale().x;
    // Both steps are measured from the scale at the tap: a flag at 0.6 shrinks to 0.5, then grows
    // to 0.7.
    item.run(sequence(scaleTo(0.2, scale - 0.1), scaleTo(0.2, scale + 0.1)));
    // The whole menu goes dead, so a second tap cannot schedule another follow-up during the 0.3
    // second wait.
    flagMenu->setEnabled(false);

    if (item.tag() == closeTag)
        after(0.3, &LanguageSelection::removeFromParentTHIS);
    else
        storeLanguage();
}

void LanguageSelection::storeLanguage()
{
    isLanguageByDevice = true;
    storeSetting("IsLocalAppLanguage", true);
    storeSetting("MyMultiLanguageID", englishLanguageId);
    demoClass::My_LanguageCodeIs(LanguageID);
    after(0.3, &LanguageSelection::navigate);
}

void LanguageSelection::removeFromParentTHIS()
{
    demoClass::KIVPromotion_ShowMoreButton();
    if (isMainScreen)
        demoClass::KIVPromotion_ShowHomeScreenPopup(true);
    removeFromParent();
}

} // namespace kelvara
