/*
 * Builds a dimming layer with a panel of two answers: one removes the layer, the other runs the
 * callback its creator passed in.
 */
#include "desktop/ExitPrompt.h"

#include "engine/Engine.h"
#include "engine/Menu.h"

namespace desktop {
namespace {

using namespace engine;

constexpr Colour dusk{51, 41, 92, 170};
constexpr double roundInFrame = 0.8;

void addText(Node& parent, std::string_view text, int size, Point position)
{
    const TextStyle style{.font = "BradBunR.ttf", .size = size, .colour = {101, 83, 176}, .outlineColour = white};
    parent.add<Label>(text, style).placeAt(position);
}

// The caption shares the picture's x and sits 135 below it, at 320 against 455.
void addAnswer(Menu& menu, std::string_view picture, std::string_view text, double x, MenuItem::Handler handler)
{
    menu.addItem(picture, std::move(handler)).placeAt({x, 455});
    addText(menu, text, 36, {x, 320});
}

} // namespace

ExitPrompt::ExitPrompt(const std::function<void()>& leave) : ColourLayer(dusk, director().windowSize())
{
    listen(TouchListener{.began = [](const Touch&) { return true; }, .swallows = true});

    Menu& panel = add<Menu>().setScale(0).run(ease(backOut, scaleTo(0.3, 1, roundInFrame)));
    panel.addSprite("exit_panel.png", size().centre());
    addText(panel, "Leave the game?", 56, {384, 610});
    addAnswer(panel, "exit_stay.png", "Keep playing", 254, [this](MenuItem&) { removeFromParent(); });
    // The handler keeps its own copy of leave, since the constructor's reference may be to a
    // temporary that is gone by the time of the tap.
    addAnswer(panel, "exit_leave.png", "Exit", 514, [leave](MenuItem&) { leave(); });
}

} // namespace desktop
