#pragma once

#include "engine/Sprite.h"

namespace kelvara {

/// An invisible probe or target of the ear surgery. It is the sound button's picture at some scale, so that picture's
/// margins decide how near a child must come.
inline engine::Sprite& addHitBox(engine::Node& parent, engine::Point place, double scale, int z)
{
    return parent.addSprite("Simulator_soundon.png", place, z).setScale(scale).hide();
}

} // namespace kelvara
