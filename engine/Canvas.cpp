/*
 * Collects quads into the newest sheet, drops those that would not show, and orders each sheet by
 * globalZ once the frame is finished.
 */
#include "engine/Canvas.h"

#include <algorithm>

namespace engine {

void Canvas::add(const Quad& quad)
{
    const Rect screen{0, 0, frame_.size.width, frame_.size.height};
    const Rect box = quad.toScreen.boxAround(quad.source.size());
    if (gathersEverything() || (quad.tint.alpha > 0 && box.width > 0 && box.height > 0 && box.meets(screen)))
        frame_.sheets.back().quads.push_back(quad);
}

void Canvas::beginSheet(int opacity)
{
    frame_.sheets.push_back({{}, opacity});
}

Frame Canvas::finish() &&
{
    std::erase_if(frame_.sheets, [](const Sheet& sheet) { return sheet.quads.empty(); });
    for (Sheet& sheet : frame_.sheets) {
        // The sort is stable, so quads of equal globalZ keep the order they were added in.
        if (!std::ranges::is_sorted(sheet.quads, {}, &Quad::globalZ))
            std::ranges::stable_sort(sheet.quads, {}, &Quad::globalZ);
    }
    return std::move(frame_);
}

} // namespace engine
