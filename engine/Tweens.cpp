/*
 * Makes the basic actions that change a node over time. One kind of step moves a property to a
 * target, another adds the growth of a path, a third switches pictures, and the last makes a
 * single change when it starts. The factory functions below choose a step and supply the small
 * functions that read and write the node. Steps get the time since their start, not the time since
 * the last frame.
 */
#include "engine/Action.h"
#include "engine/Engine.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double progress(const Step& step, Seconds time)
{
    // A step without length counts as complete, which avoids a division by zero and puts a tween
    // straight on its target.
    return step.duration() > 0 ? time / step.duration() : 1;
}

double between(double from, double to, double share)
{
    return std::lerp(from, to, share);
}

Point between(Point from, Point to, double share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

/// Takes one property of the node from what it is at the start to a target.
template <class Value>
class TweenTo final : public Step {
public:
    using Read = Value (*)(Node&);
    using Write = void (*)(Node&, Value);

    TweenTo(Seconds duration, Value target, Read read, Write write)
        : Step(duration), target_(target), read_(read), write_(write)
    {
    }

    // The start value is read when the step starts, not when it is made, so a tween that has
    // waited sets out from where the node is by then.
    void start(Playback& playback) override { from_ = read_(playback.node); }
    void update(Playback& playback, Seconds time) override
    {
        write_(playback.node, between(from_, target_, progress(*this, time)));
    }

private:
    Value from_{};
    Value target_;
    Read read_;
    Write write_;
};

/// Adds to one property of the node whatever a path has gained since the last frame.
template <class Value>
class TweenBy final : public Step {
public:
    using Path = std::function<Value(double)>;
    using Add = void (*)(Node&, Value);

    TweenBy(Seconds duration, Path path, Add add) : Step(duration), path_(std::move(path)), add_(add) {}

    void start(Playback&) override { added_ = {}; }
    void update(Playback& playback, Seconds time) override
    {
        // Moving by 100, the step adds 25 at a share of 0.25 and another 25 at 0.5. Since it adds
        // differences and writes no absolute value, several such steps can act on one node at once
        // and their effects sum up.
        const Value total = path_(progress(*this, time));
        add_(playback.node, total - added_);
        added_ = total;
    }

private:
    Value added_{};
    Path path_;
    Add add_;
};

class Frames final : public Step {
public:
    Frames(Seconds each, const std::vector<std::string>& files) : Step(each * static_cast<double>(files.size()))
    {
        // Pictures are fetched when the action is made, so that switching between them during play
        // loads nothing.
        for (const std::string& file : files)
            pictures_.push_back(assets().picture(file));
    }

    // Forgetting the last index makes a restarted step set its picture again, even if the index is
    // the same.
    void start(Playback&) override { shown_.reset(); }
    void update(Playback& playback, Seconds time) override
    {
        if (pictures_.empty())
            return;
        const auto count = static_cast<double>(pictures_.size());
        // With 4 pictures, a progress of 0.6 gives 2.4 and so index 2. At the end it gives 4,
        // which the clamp brings back to the last index, 3.
        const auto due = static_cast<std::size_t>(std::clamp(progress(*this, time) * count, 0.0, count - 1));
        // Setting a picture also resets the sprite's region and size, so it is done just on a
        // change. The cast throws `std::bad_cast` for a node that is not a sprite.
        if (due != shown_)
            dynamic_cast<Sprite&>(playback.node).setPicture(pictures_[due]);
        shown_ = due;
    }

private:
    std::vector<std::shared_ptr<const Picture>> pictures_;
    std::optional<std::size_t> shown_;
};

class Instant final : public Step {
public:
    explicit Instant(std::function<void(Node&)> change) : Step(0), change_(std::move(change)) {}

    // The change belongs in `start`, which the schedule calls once a run; updates may come many
    // times.
    void start(Playback& playback) override { change_(playback.node); }

private:
    std::function<void(Node&)> change_;
};

void shift(Node& node, Point offset)
{
    node.placeAt(node.position() + offset);
}

} // namespace

Action moveTo(Seconds duration, Point target)
{
    return std::make_unique<TweenTo<Point>>(
        duration, target, [](Node& node) { return node.position(); },
        [](Node& node, Point position) { node.placeAt(position); });
}

Action scaleTo(Seconds duration, double both)
{
    return scaleTo(duration, both, both);
}

Action scaleTo(Seconds duration, double x, double y)
{
    // Both scales travel as one point, so the same tween serves positions and scales.
    return std::make_unique<TweenTo<Point>>(
        duration, Point{x, y}, [](Node& node) { return node.scale(); },
        [](Node& node, Point scale) { node.setScale(scale.x, scale.y); });
}

Action rotateTo(Seconds duration, Degrees target)
{
    return std::make_unique<TweenTo<double>>(
        duration, target, [](Node& node) { return node.rotation(); },
        [](Node& node, Degrees rotation) { node.setRotation(rotation); });
}

Action fadeTo(Seconds duration, int opacity)
{
    // The tween works in fractions and rounds at the write: halfway from 0 to 255 is 127.5,
    // written as 128.
    return std::make_unique<TweenTo<double>>(
        duration, opacity, [](Node& node) -> double { return node.opacity(); },
        [](Node& node, double value) { node.setOpacity(static_cast<int>(std::lround(value))); });
}

Action fadeIn(Seconds duration)
{
    // This starts from the node's present opacity; a node that is already opaque shows no change
    // unless it is made transparent first, as `Fade` does.
    return fadeTo(duration, 255);
}

Action fadeOut(Seconds duration)
{
    return fadeTo(duration, 0);
}

Action progressTo(Seconds duration, double percent)
{
    // Reading and writing both need a `ProgressBar`; on another node the cast throws.
    return std::make_unique<TweenTo<double>>(
        duration, percent, [](Node& node) { return dynamic_cast<ProgressBar&>(node).percent(); },
        [](Node& node, double value) { dynamic_cast<ProgressBar&>(node).setPercent(value); });
}

Action moveBy(Seconds duration, Point offset)
{
    return std::make_unique<TweenBy<Point>>(
        duration, [offset](double share) { return offset * share; }, shift);
}

Action rotateBy(Seconds duration, Degrees angle)
{
    return std::make_unique<TweenBy<double>>(
        duration, [angle](double share) { return angle * share; },
        [](Node& node, Degrees turn) { node.setRotation(node.rotation() + turn); });
}

Action jumpBy(Seconds duration, Point offset, double height, int jumps)
{
    const auto path = [=](double share) {
        // The fraction is the place within the current jump, and the parabola is 0 at its ends and
        // `height` in the middle. With 2 jumps of height 50, a share of 0.25 gives 50, and 0.5
        // gives 0. At the end a whole number of jumps lands exactly on the offset.
        const double inJump = std::fmod(share * jumps, 1.0);
        return offset * share + Point{0, 4 * height * inJump * (1 - inJump)};
    };
    return std::make_unique<TweenBy<Point>>(duration, path, shift);
}

Action frames(Seconds each, const std::vector<std::string>& files)
{
    return std::make_unique<Frames>(each, files);
}

Action wait(Seconds duration)
{
    return std::make_unique<Step>(duration);
}

Action warpTo(Point position)
{
    return perform([position](Node& node) { node.placeAt(position); });
}

Action appear()
{
    return perform([](Node& node) { node.show(); });
}

Action vanish()
{
    return perform([](Node& node) { node.hide(); });
}

Action call(std::function<void()> callback)
{
    // The callback runs when the step starts, so whatever it captures must live until then.
    return perform([callback = std::move(callback)](Node&) { callback(); });
}

Action perform(std::function<void(Node&)> change)
{
    return std::make_unique<Instant>(std::move(change));
}

} // namespace engine
