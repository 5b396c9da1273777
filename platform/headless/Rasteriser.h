#pragma once

#include "engine/Canvas.h"
#include "platform/images/Bitmap.h"

#include <functional>

namespace headless {

using PixelsOf = std::function<const images::Bitmap&(const engine::Picture&)>;

/// Draws a frame without a graphics card, smoothly and the same on every machine.
images::Bitmap rasterise(const engine::Frame& frame, engine::Size pixels, const PixelsOf& pixelsOf);

} // namespace headless
