#include "tests/support/Routes.h"

#include <cmath>

namespace kelvara {
namespace {

struct Search {
    std::string_view scene;
    double push; // how far to push the knob, as a share of its base's picture: two thirds of its reach
    std::vector<std::string_view> goals;
};

void pushKnob(Player& player, Point push)
{
    const Rect base = player.boxOf("phase4_machine_01.png");
    player.move(onScreen(base.centre() + player.miss) + Point{push.x * base.width, push.y * base.height});
}

/// First sideways, then up or down.
void steerTo(Player& player, const Search& search, Point goal)
{
    constexpr double closeEnough = 10;
    constexpr int patience = 400; // frames; from corner to corner takes 360
    for (int frame = 0; frame < patience && player.scene() == search.scene; ++frame) {
        const Point way = goal - player.boxOf("Blood_Round.png").centre();
        if (std::abs(way.x) > closeEnough) {
            pushKnob(player, {std::copysign(search.push, way.x), 0});
            continue;
        }
        pushKnob(player, {0, std::copysign(search.push, way.y)});
        if (std::abs(way.y) <= closeEnough)
            return;
    }
}

/// Takes the lens to every goal that shimmers through the dusk.
void play(Player& player, const Search& search)
{
    if (player.scene() != search.scene)
        return;
    player.press(player.boxOf("phase4_machine_02.png").centre());
    for (const std::string_view picture : search.goals) {
        for (const Sighting& goal : player.sightings(picture))
            steerTo(player, search, goal.box.centre());
    }
    player.lift();
    player.waitUntil([&] { return player.scene() != search.scene; }, 2);
}

} // namespace

void playStomachJourney(Player& player)
{
    play(player, {"Blood_Bacteria11", 0.23, {"stomuch_coin.png", "StomachOperation_keyView_kEY.png"}});
}

void playLiverJourney(Player& player)
{
    play(player, {"Blood_Bacteria1", 0.19, {"phase4_Damage_01.png"}});
}

} // namespace kelvara
