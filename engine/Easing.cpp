#include "engine/Easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using std::numbers::pi;

/// Dips a tenth below its start.
constexpr double backPull = 1.70158;

double backIn(double t, double pull)
{
    return t * t * ((pull + 1) * t - pull);
}

double swingIn(double t, double period)
{
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / period);
}

/// The first half as the curve comes in, the second as its mirror image.
double bothWays(double t, Curve in)
{
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

double sineIn(double t)
{
    return 1 - std::cos(t * pi / 2);
}

double exponentialOut(double t)
{
    return t >= 1 ? 1 : 1 - std::exp2(-10 * t);
}

double backOut(double t)
{
    return 1 - backIn(1 - t, backPull);
}

double backInOut(double t)
{
    return bothWays(t, [](double half) { return backIn(half, backPull * 1.525); });
}

double bounceIn(double t)
{
    return 1 - bounceOut(1 - t);
}

double bounceOut(double t)
{
    // A ball falls for one time unit, then hops three times, each hop half as long as the one before.
    const double time = t * 2.75;
    if (time < 1)
        return time * time;
    double start = 1;
    double reach = 0.5;
    while (reach > 0.125 && time >= start + 2 * reach) {
        start += 2 * reach;
        reach /= 2;
    }
    const double fromPeak = time - start - reach;
    return 1 - reach * reach + fromPeak * fromPeak;
}

double bounceInOut(double t)
{
    return bothWays(t, bounceIn);
}

double elasticIn(double t)
{
    return swingIn(t, 0.3);
}

double slowElasticIn(double t)
{
    return swingIn(t, 1.0);
}

} // namespace engine
