#pragma once

#include "engine/Geometry.h"

#include <algorithm>

namespace desktop {

/// Turns the time that passes into a steady number of game steps, whatever the display's rate.
class Pacer {
public:
    explicit Pacer(engine::Seconds interval) : interval_(interval) {}

    /// After a long stall the game loses the time instead of racing through it.
    int stepsAfter(engine::Seconds elapsed)
    {
        owed_ = std::min(owed_ + elapsed / interval_, mostAtOnce);
        // A step may be taken a little early, or a 60 Hz display's jitter would give now none and now two.
        const int steps = owed_ >= 1 - slack ? std::max(1, static_cast<int>(owed_ - slack)) : 0;
        owed_ -= steps;
        return steps;
    }

    engine::Seconds untilNextStep() const { return std::max(0.0, 1 - slack - owed_) * interval_; }

private:
    static constexpr double mostAtOnce = 6;
    static constexpr double slack = 0.25;

    engine::Seconds interval_;
    double owed_ = 1; // steps
};

} // namespace desktop
