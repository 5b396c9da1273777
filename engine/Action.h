#pragma once

#include "engine/Easing.h"
#include "engine/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Node;

/// One run of an action on a node. Any callback may cancel it, and then no further step takes effect.
struct Playback {
    Node& node;
    bool cancelled = false;
};

/// Something that happens to a node, as a function of the time since its start.
/// Under an ease that time may run backwards, below 0 and past the duration; the last update is exactly the duration.
class Step {
public:
    explicit Step(Seconds duration) : duration_(duration) {}
    virtual ~Step() = default;

    Seconds duration() const { return duration_; }

    virtual void start(Playback&) {}
    virtual void update(Playback&, Seconds /*time*/) {}
    /// The step has completed. One that is taken off its node is not told.
    virtual void stop(Playback&) {}

private:
    Seconds duration_;
};

using Action = std::unique_ptr<Step>;

// "To" actions start from wherever the node is and end exactly on their target.

Action moveTo(Seconds duration, Point target);
Action scaleTo(Seconds duration, double both);
Action scaleTo(Seconds duration, double x, double y);
Action rotateTo(Seconds duration, Degrees target);
Action fadeTo(Seconds duration, int opacity);
Action fadeIn(Seconds duration);
Action fadeOut(Seconds duration);
/// For a progress bar.
Action progressTo(Seconds duration, double percent);

// "By" actions add their share each frame, so several add up on one node.

Action moveBy(Seconds duration, Point offset);
Action rotateBy(Seconds duration, Degrees angle);
Action jumpBy(Seconds duration, Point offset, double height, int jumps);

/// Shows the pictures on a sprite one after the other, and stays on the last.
Action frames(Seconds each, const std::vector<std::string>& files);
Action wait(Seconds duration);

// These take no time: the next step starts in the same frame.

Action warpTo(Point position);
Action appear();
Action vanish();
Action call(std::function<void()> callback);
Action perform(std::function<void(Node&)> change);

// Actions made of actions.

Action sequence(std::vector<Action> steps);
/// Lasts as long as its longest part.
Action together(std::vector<Action> parts);
/// The action must take some time.
Action repeat(std::uint64_t times, Action action);
Action ease(Curve curve, Action action);
Action atSpeed(double factor, Action action);

template <class... Steps>
std::vector<Action> listOf(Steps... steps)
{
    std::vector<Action> list;
    list.reserve(sizeof...(steps));
    (list.push_back(std::move(steps)), ...);
    return list;
}

template <class... Steps>
Action sequence(Action first, Steps... rest)
{
    return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Parts>
Action together(Action first, Parts... rest)
{
    return together(listOf(std::move(first), std::move(rest)...));
}

/// The steps in a row, again and again.
template <class... Steps>
Action forever(Steps... steps)
{
    return repeat(UINT64_MAX, sequence(std::move(steps)...));
}

} // namespace engine
