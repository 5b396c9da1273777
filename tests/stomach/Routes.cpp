/*
 * Plays the examination and the opening of the stomach through touches on a Player. Both routes
 * look at what is shown before each gesture, so they make no more touches once their stage is
 * gone. A surgery needs the examination twice, before and after the journey, and what is on the
 * screen decides which steps the second pass leaves out.
 */
#include "tests/support/Routes.h"

#include "tests/stomach/Places.h"

namespace kelvara {

using namespace stomach;

void playStomachExamination(Player& player)
{
    const auto examining = [&] { return player.scene() == "Stomach_Operation_View"; };
    const auto rest = [&](Seconds duration) { player.waitUntil(std::not_fn(examining), duration); };
    // The scene may go while the finger hovers; the finger then only lifts.
    const auto use = [&](const Move& move, Seconds afterwards) {
        if (!examining())
            return;
        player.press(move.from);
        player.slideTo(move.to);
        // Each round is two frames at normal pace, so the finger stays for at most 64 frames, a
        // little over a second, and stops within one round once the scene goes.
        for (int i = 0; i < 32 && examining(); ++i)
            player.hover(2 / 60.0);
        player.lift();
        rest(afterwards);
    };
    const auto tap = [&](Point point, Seconds afterwards) {
        if (examining())
            player.tap(point);
        rest(afterwards);
    };

    // Back from the journey, the navigator is still at the mouth and only the lamp is left.
    if (player.sees("Stomach_View_Move_Tool_04.png"))
        rest(1.1);
    if (!player.sees("Heart_View_Banded-_pati.png")) {
        use(injection, 0.3);
        tap(plunger, 1);
        use(cuff, 0.3);
        for (const Seconds afterwards : {0.3, 0.3, 1.8})
            tap(pump, afterwards);
        use(saline, 3.1);
    }
    use(navigator, 1.1);
    use(lamp, 1.1);
    // An empty name is a transition under way; when the examination still runs there is nothing to
    // wait for.
    if (player.scene().empty())
        player.waitForScene("Cutting_common", 1.1);
}

void playStomachOpening(Player& player)
{
    const auto operating = [&] { return player.sees("StomachOperation_keyView_Stomach_01.png"); };
    for (const auto& [move, afterwards] : {std::pair{scalpel, 0.2}, {stroke, 0.2}, {tweezers, 3.9}, {cream, 4.2}}) {
        if (!operating())
            break;
        play(player, move);
        player.wait(afterwards);
    }
}

} // namespace kelvara
