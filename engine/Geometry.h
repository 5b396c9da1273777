#pragma once

#include <cstdint>
#include <optional>

namespace engine {

using Seconds = double;
using Degrees = double; // clockwise

/// A place or an offset in design units; y points up.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
    constexpr Point centre() const { return {width / 2, height / 2}; }
};

/// An upright box. It contains its edges, so two boxes that only touch do meet.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr bool contains(Point p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= top(); }
    constexpr bool meets(const Rect& other) const
    {
        return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
    }
    Rect joined(const Rect& other) const;
};

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = 255;
};

inline constexpr Colour white{255, 255, 255};
inline constexpr Colour black{0, 0, 0};

/// Maps one space into another: where its two unit axes and its origin land.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    static constexpr Transform moving(Point offset) { return {{1, 0}, {0, 1}, offset}; }
    /// Scales, then turns, then moves.
    static Transform placing(Point position, Degrees rotation, Point scale);

    constexpr Point offset(Point p) const { return xAxis * p.x + yAxis * p.y; }
    constexpr Point operator()(Point p) const { return offset(p) + origin; }
    constexpr Transform operator*(const Transform& inner) const
    {
        return {offset(inner.xAxis), offset(inner.yAxis), (*this)(inner.origin)};
    }

    /// Zero when everything lands on one line or point.
    constexpr double areaScale() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    std::optional<Transform> inverse() const;
    /// The upright box around content of this size.
    Rect boxAround(Size content) const;
};

} // namespace engine
