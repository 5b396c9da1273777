#include "tests/support/Routes.h"

namespace kelvara {
namespace {

constexpr const char* choice = "Level_screen_surgery";

Point buttonOf(Surgery surgery)
{
    switch (surgery) {
    case Surgery::stomach: return {155, 590};
    case Surgery::heart: return {215, 845};
    case Surgery::ear: return {575, 845};
    case Surgery::liver: return {610, 600};
    }
    return {};
}

/// As a child does with a button that does not answer yet: tap, wait a little, tap again.
void tapUntilGone(Player& player, std::string_view scene, Point button)
{
    for (int taps = 0; taps < 8 && player.scene() == scene; ++taps) {
        player.tap(button);
        player.waitUntil([&] { return player.scene() != scene; }, 1.1);
    }
}

void waitForTransition(Player& player)
{
    waitOutTransition(player);
}

} // namespace

void playToChoice(Player& player)
{
    waitForTransition(player);
    player.waitUntil([&] { return player.scene() != "SplashScreen"; });
    tapUntilGone(player, "Main_screen_surgry", {370, 120});
    if (player.waitForScene(choice))
        player.wait(0.9); // the buttons land
}

void chooseSurgery(Player& player, Surgery surgery)
{
    tapUntilGone(player, choice, buttonOf(surgery));
    waitForTransition(player);
}

} // namespace kelvara
