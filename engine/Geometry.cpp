/*
 * Joins boxes, and builds, inverts and measures the transforms that place content.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

Rect Rect::joined(const Rect& other) const
{
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

Transform Transform::placing(Point position, Degrees rotation, Point scale)
{
    if (rotation == 0)
        return {{scale.x, 0}, {0, scale.y}, position};
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    // Positive angles turn clockwise with y up: at 90 degrees the x axis points to (0, -1).
    return {Point{cosine, -sine} * scale.x, Point{sine, cosine} * scale.y, position};
}

std::optional<Transform> Transform::inverse() const
{
    const double area = areaScale();
    // Turns away a zero, subnormal, infinite or NaN area, since the axes below are divided by it.
    if (!std::isnormal(area))
        return std::nullopt;
    Transform back{{yAxis.y / area, -xAxis.y / area}, {-yAxis.x / area, xAxis.x / area}, {}};
    back.origin = -back.offset(origin);
    return back;
}

Rect Transform::boxAround(Size content) const
{
    // Axes that point left or down pull the box's corner away from the origin: with a horizontal
    // scale of -1, a width of 10 spans from origin.x - 10 to origin.x.
    const Point across = xAxis * content.width;
    const Point up = yAxis * content.height;
    return {origin.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

} // namespace engine
