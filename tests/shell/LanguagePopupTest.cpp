/*
 * Opens the language popup alone and checks what it draws, stores and tells the host. It shows
 * itself only in landscape, so the fixture turns the design size before opening it, and once a
 * flag or the close button has been hit, further touches do nothing.
 */
#include "Classes/shell/LanguageSelection.h"
#include "tests/support/Checks.h"

namespace kelvara {
namespace {

constexpr Point closeButton{880, 691};
constexpr Point lastFlag{605, 201};

class LanguagePopup : public testing::Test {
protected:
    void openInLandscape()
    {
        director().setDesignSize({1024, 768});
        player.open<LanguageSelection>();
        // Drops the host calls and sounds of opening, so the tests see only what their touches
        // cause.
        player.recorder.forgetEvents();
    }

    void tap(Point point)
    {
        player.down(point);
        player.up(point);
    }

    Player player;
};

TEST_F(LanguagePopup, ShowsNothingInPortrait)
{
    player.open<LanguageSelection>();
    EXPECT_FALSE(player.sees("Complete_PopupBg.png"));
    EXPECT_TRUE(inOrder(player.all("host"), {"mainScreenFalse", "hideMore"}));
}

TEST_F(LanguagePopup, AnyFlagStoresEnglishAndLocksTheMenu)
{
    openInLandscape();
    tap(lastFlag);
    tap(closeButton);
    player.wait(1);

    EXPECT_TRUE(isLanguageByDevice && settings().get<bool>("IsLocalAppLanguage"));
    // The last flag was pressed, yet the stored id is 13, English.
    EXPECT_EQ(settings().get<int>("MyMultiLanguageID"), 13);
    EXPECT_THAT(player.all("sound"), ElementsAre("otherbutton.mp3"));
    EXPECT_TRUE(player.sees("Language_10.png"));
}

TEST_F(LanguagePopup, ClosingStoresNothingAndGivesTheHostItsPromotionsBack)
{
    // The popup is opened over the main screen here, so closing it hands that state back to the
    // host.
    isMainScreen = true;
    openInLandscape();
    EXPECT_TRUE(player.sees("PopUp_Box.png"));
    tap(closeButton);
    tap(lastFlag);
    player.wait(0.3);

    EXPECT_FALSE(player.sees("PopUp_Box.png"));
    EXPECT_FALSE(settings().get<bool>("IsLocalAppLanguage"));
    EXPECT_THAT(player.all("host"), ElementsAre("showMore", "mainScreenTrue"));
}

} // namespace
} // namespace kelvara
