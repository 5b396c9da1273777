/*
 * Plays the ear surgery with whole gestures: wait until a tool lights up, press, slide through its
 * stops, lift. The two scene routes do this for the tools in order, and tests can do it for single
 * ones.
 */
#include "tests/support/Routes.h"

#include "tests/ear/EarGestures.h"

namespace kelvara {
namespace ear {
namespace {

void carryGerms(Player& player)
{
    // Twice, since the tweezers may catch the other germ on their way.
    for (int round = 0; round < 2; ++round) {
        for (const char* germ : germs) {
            if (chase(player, germ))
                player.slideTo(overTray);
        }
    }
}

} // namespace

bool waitForTurn(Player& player, const Gesture& tool)
{
    const auto lit = [&] {
        const auto seen = player.sightings(tool.panel);
        // Full opacity is what marks a tool as ready; a dimmed one is not.
        return !seen.empty() && seen.front().opacity == 255;
    };
    return player.waitUntil(lit, 4.5);
}

void use(Player& player, const Gesture& tool)
{
    if (!waitForTurn(player, tool))
        return;
    player.press(tool.grip);
    for (const Point stop : tool.stops)
        player.slideTo(stop);
    if (&tool == &tweezers)
        carryGerms(player);
    player.lift();
}

bool chase(Player& player, const char* germ)
{
    constexpr double aboveTray = 450;
    for (int lunge = 0; lunge < 3; ++lunge) {
        // Looked up anew for each lunge, because the germs move.
        const auto seen = player.sightings(germ);
        // A germ below this height counts as already on the tray, where overTray is at 290.
        if (seen.empty() || seen.front().box.centre().y < aboveTray)
            return false;
        player.slideTo(seen.front().box.centre() + Point{250, 20});
    }
    return true;
}

} // namespace ear

void playEarExamination(Player& player)
{
    for (const ear::Gesture* tool : {&ear::shaver, &ear::torch, &ear::dropper, &ear::endoscope}) {
        // Using a tool may end the scene, and the remaining ones would then wait in vain.
        if (player.scene() == "phase_3")
            use(player, *tool);
    }
    player.waitUntil([&] { return player.scene() != "phase_3"; }, 3);
}

void playEarTreatment(Player& player)
{
    for (const ear::Gesture* tool : {&ear::suction, &ear::laser, &ear::cream, &ear::tweezers, &ear::spray}) {
        if (player.scene() == "phase3_EarView")
            use(player, *tool);
    }
    player.waitForScene("Heart_Done", 6);
}

} // namespace kelvara
