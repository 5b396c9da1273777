#include "tests/support/Routes.h"

namespace kelvara {
namespace {

/// Drags only while the stage that this picture belongs to is being played.
void dragBeside(Player& player, std::string_view landmark, Point from, Point to)
{
    if (!player.scene().empty() && player.sees(landmark))
        player.drag(from, to);
}

} // namespace

void playCutting(Player& player)
{
    const auto drag = [&](Point from, Point to) { dragBeside(player, "opera_Cotton.png", from, to); };
    waitOutTransition(player);
    drag({100, 122}, {354, 765});
    player.wait(3);
    drag({310, 102}, {300, 780});
    drag({472, 780}, {472, 400});
    drag({500, 102}, {340, 630});
    drag({675, 102}, {400, 630});
    player.wait(1.1);
}

void playBandage(Player& player)
{
    const auto drag = [&](Point from, Point to) { dragBeside(player, "opera_needleThread_01_Panel.png", from, to); };
    // On its way to the top of the wound the needle passes whichever stitch is next.
    for (int stitch = 0; stitch < 4; ++stitch)
        drag({250, 112}, {370, 725});
    drag({475, 102}, {370, 800});
    player.waitForScene("Heart_Done", 2.5);
}

void playCompletion(Player& player)
{
    waitOutTransition(player);
    if (player.scene() != "Heart_Done")
        return;
    player.tap({384, 126});
    player.waitForScene("LoadingScene", 1);
}

} // namespace kelvara
