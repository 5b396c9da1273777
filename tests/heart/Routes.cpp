#include "tests/support/Routes.h"

namespace kelvara {

void playHeartExamination(Player& player)
{
    // The finger ends beside the target, by as much as it holds the instrument from its tip.
    constexpr std::pair<Point, Point> drags[] = {
        {{100, 112}, {480, 400}}, // stethoscope
        {{300, 117}, {430, 500}}, // x-ray plate
        {{510, 120}, {510, 360}}, // ECG
        {{680, 120}, {510, 265}}, // saline
        {{650, 950}, {630, 760}}, // lamp
    };
    const auto over = [&] { return player.scene() != "Heart_Operation_View"; };
    for (const auto& [from, to] : drags) {
        if (over())
            break;
        player.drag(from, to);
        player.waitUntil(over, 3.1);
    }
    waitOutTransition(player);
}

void playOpenHeart(Player& player)
{
    struct Gesture {
        Point from;
        std::optional<Point> to; // none for a tap
        Seconds pause;
    };
    constexpr Gesture gestures[] = {
        {{80, 112}, Point{430, 736}, 0.1},  // first clamp
        {{230, 112}, Point{335, 626}, 0.1}, // second clamp
        {{390, 107}, Point{360, 666}, 0.4}, // first cut
        {{480, 676}, {}, 0.6},
        {{390, 107}, Point{405, 721}, 0.4}, // second cut
        {{490, 716}, {}, 0.6},
        {{540, 112}, Point{375, 716}, 0.1}, // new tube
        {{660, 112}, Point{360, 716}, 2.5}, // cream
        {{660, 112}, Point{405, 781}, 4.7},
    };
    for (const auto& [from, to, pause] : gestures) {
        if (!player.sees("Heart_View_Start_Heart.png"))
            return player.wait(0.5); // the bandage stage may still be settling
        if (to)
            player.drag(from, *to);
        else
            player.tap(from);
        player.wait(pause);
    }
}

} // namespace kelvara
