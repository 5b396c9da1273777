/*
 * A frame is drawn on the processor, sheet by sheet and quad by quad, so later ones cover earlier
 * ones. For each target pixel, drawQuad maps the centre back into the quad, samples the four
 * nearest source pixels and blends the result over what is there. A sheet that is not fully opaque
 * is drawn apart first and then mixed in as a whole.
 */
#include "platform/headless/Rasteriser.h"

#include <algorithm>
#include <cmath>

namespace headless {
namespace {

using namespace engine;
using images::Bitmap;

/// A colour with its alpha multiplied in, so that it can be averaged. Alpha runs from 0 to 1.
struct Light {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 0;

    void add(Colour colour, double weight)
    {
        // A transparent pixel adds nothing, whatever its colour. White at alpha 128 with weight
        // 0.5 has a share of 0.251 and adds 64 to red.
        const double share = weight * colour.alpha / 255;
        red += colour.red * share;
        green += colour.green * share;
        blue += colour.blue * share;
        alpha += share;
    }
};

Light sample(const Bitmap& bitmap, Point at)
{
    // Pixel centres lie at halves. An x of 3.2 lies between the centres 2.5 and 3.5, so corner.x
    // is 2, share.x is 0.7, and columns 2 and 3 weigh 0.3 and 0.7.
    const Point corner{std::floor(at.x - 0.5), std::floor(at.y - 0.5)};
    const Point share = at - Point{0.5, 0.5} - corner;
    Light light;
    for (const int down : {0, 1}) {
        for (const int across : {0, 1}) {
            // Past an edge the border pixel is repeated, which also keeps the index in range.
            const int x = std::clamp(static_cast<int>(corner.x) + across, 0, bitmap.width - 1);
            const int y = std::clamp(static_cast<int>(corner.y) + down, 0, bitmap.height - 1);
            light.add(bitmap.at(x, y), (across ? share.x : 1 - share.x) * (down ? share.y : 1 - share.y));
        }
    }
    return light;
}

void blend(Colour& under, const Light& light, Colour tint)
{
    const double strength = tint.alpha / 255.0;
    const auto mix = [&](std::uint8_t below, double above, std::uint8_t filter) {
        // The light already carries its own alpha, so it is scaled by the tint alone. White at
        // half alpha (127.5) over 100, with an opaque white tint, gives 50 + 127.5, rounded to
        // 178.
        return static_cast<std::uint8_t>(
            std::lround(below * (1 - light.alpha * strength) + above * strength * filter / 255));
    };
    under = {mix(under.red, light.red, tint.red), mix(under.green, light.green, tint.green),
             mix(under.blue, light.blue, tint.blue)};
}

void drawQuad(Bitmap& target, const Transform& screenToTarget, const Quad& quad, const Bitmap& source, Point density)
{
    const Transform toTarget = screenToTarget * quad.toScreen;
    // A quad scaled to nothing has no inverse and covers no pixel.
    const std::optional<Transform> toQuad = toTarget.inverse();
    if (!toQuad)
        return;
    const Rect box = toTarget.boxAround(quad.source.size());
    const Rect whole{0, 0, quad.source.width, quad.source.height};
    // The clamp comes before the cast, because converting a double beyond the range of int is
    // undefined.
    const auto within = [](double value, int limit) { return static_cast<int>(std::clamp<double>(value, 0, limit)); };

    // The 1 makes up for the cast rounding down: a top edge at 7.4 gives the limit 8, so row 7 is
    // still visited. The box may be larger than a turned quad, and contains() sorts out the rest.
    for (int y = within(box.y, target.height); y < within(box.top() + 1, target.height); ++y) {
        for (int x = within(box.x, target.width); x < within(box.right() + 1, target.width); ++x) {
            const Point p = (*toQuad)({x + 0.5, y + 0.5});
            if (!whole.contains(p))
                continue;
            // p.y grows upwards while bitmap rows run downwards, so the row is counted back from
            // source.top().
            const Light light =
                sample(source, {(quad.source.x + p.x) * density.x, (quad.source.top() - p.y) * density.y});
            if (light.alpha > 0)
                blend(target.at(x, y), light, quad.tint);
        }
    }
}

void drawSheet(Bitmap& target, const Frame& frame, const Sheet& sheet, const PixelsOf& pixelsOf)
{
    const Size pixels = target.size();
    // This flips y as well: with a frame 480 high and a target 960 high, y = 0 lands at 960 and y
    // = 480 at 0.
    const Transform screenToTarget = Transform::placing(
        {0, pixels.height}, 0, {pixels.width / frame.size.width, -pixels.height / frame.size.height});
    // Stands in for a quad without a picture: white leaves the tint's colour unchanged.
    const Bitmap plain(1, 1, white);

    for (const Quad& quad : sheet.quads) {
        const Bitmap& source = quad.picture ? pixelsOf(*quad.picture) : plain;
        const Size units = quad.picture ? quad.picture->size() : quad.source.size();
        drawQuad(target, screenToTarget, quad, source, {source.width / units.width, source.height / units.height});
    }
}

} // namespace

Bitmap rasterise(const Frame& frame, Size pixels, const PixelsOf& pixelsOf)
{
    Bitmap target(static_cast<int>(pixels.width), static_cast<int>(pixels.height), black);
    for (const Sheet& sheet : frame.sheets) {
        if (sheet.opacity == 255) {
            drawSheet(target, frame, sheet, pixelsOf);
            continue;
        }
        // Fading each quad by itself would let overlapping quads show through one another.
        Bitmap apart(target.width, target.height, black);
        drawSheet(apart, frame, sheet, pixelsOf);
        for (std::size_t i = 0; i < target.pixels.size(); ++i) {
            Light light;
            light.add(apart.pixels[i], 1);
            blend(target.pixels[i], light, faded(white, sheet.opacity));
        }
    }
    return target;
}

} // namespace headless
