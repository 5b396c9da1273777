/*
 * Plays the examination and the operation of the liver surgery for tests that need to get through
 * them. Each route looks at the scene and the lit panels before it acts, so it does nothing when
 * its stage is not on screen, and it can be called again to carry on from where the surgery
 * stands.
 */
#include "tests/support/Routes.h"

#include "Classes/journey/Damage_Spots.h"
#include "Classes/kit/ToolSteps.h"
#include "tests/liver/Gestures.h"

#include <algorithm>

namespace kelvara {
namespace {

using namespace liver;

bool isLit(const Player& player, std::string_view panel)
{
    return std::ranges::any_of(player.sightings(panel), [](const Sighting& seen) { return seen.opacity > dimmed; });
}

/// A cancelled touch leaves its tool in hand; the end of any other sends it back.
void emptyHand(Player& player)
{
    player.tap({700, 500});
    player.wait(0.7);
}

/// The tool stops at whichever mark it meets first, so each trip aims at one that is still there.
void treatAll(Player& player, std::string_view mark, std::string_view panel, Move (*aimAt)(Point))
{
    // The bound of one trip per spot keeps a mark that cannot be treated from looping for good.
    for (std::size_t trip = 0; trip < Damage_Spots.size(); ++trip) {
        if (!player.sees(mark) || !player.waitUntil([&] { return isLit(player, panel); }, 3))
            return;
        // The last mark may vanish during the wait above, so the list can be empty by now.
        if (const auto marks = player.sightings(mark); !marks.empty())
            play(player, aimAt(marks.front().box.centre()));
    }
}

} // namespace

void playLiverExamination(Player& player)
{
    const auto examining = [&] { return player.scene() == "phase4_liver_surgery"; };
    const auto use = [&](std::string_view panel, Move move, Seconds outcome) {
        if (!examining() || !isLit(player, panel))
            return;
        play(player, move);
        // The outcome is a ceiling, as a change of scene ends the wait early.
        player.waitUntil([&] { return !examining(); }, outcome);
    };

    if (examining())
        emptyHand(player);
    use("phase4_pnl_Gel.png", gel, 4);
    use("phase4_pnl_sonographytool.png", sonography, 1);
    use("pase4_pnl_Tishu-paper.png", tissue, 1);
    use("New_04_NewOxyzen2.png", oxygen, 0);
    use("Heart_View_Light.png", lamp, 1);
}

void playLiverOperation(Player& player)
{
    // The cutting stage has the same scene name, so only the liver picture tells the two apart.
    const auto operating = [&] { return player.scene() == "Cutting_common" && player.sees("phase4_Liver.png"); };
    if (!operating())
        return;

    emptyHand(player);
    treatAll(player, germ, "phase4_laser_Panel.png", laserOn);
    treatAll(player, graze, "StomachOperation_keyView_Tube_Panel.png", creamOn);
    player.waitUntil([&] { return !operating(); }, 4);
    player.wait(0.5);
}

} // namespace kelvara
