#pragma once

#include "Classes/kit/ToolSteps.h"

// In both liver scenes a tool is two pictures: a panel on the shelf, and another that stands in for it in the hand.

namespace kelvara {

// Two places far off the screen, where no finger finds what is parked there.
inline constexpr Point offStage{5000, 5000};
inline constexpr Point outOfReach{7000, 7000};

/// The opacity of the tool whose turn it is.
inline constexpr int lit = 250;

inline bool canPick(const Sprite& panel, Point finger)
{
    return panel.opacity() != dimmed && panel.bounds().contains(finger);
}

/// The tool becomes the next one.
inline void lightUp(Sprite& panel)
{
    panel.setOpacity(lit).run(Tool_Pulse(0.9, 1));
}

/// The tool in hand slides to the shelf, where its panel takes over again.
inline void sendBack(Sprite& inHand, Point shelf, Sprite& panel, Point home)
{
    inHand.run(sequence(moveTo(0.3, shelf), vanish()));
    panel.run(sequence(wait(0.3), warpTo(home), appear()));
}

} // namespace kelvara
