/*
 * Builds actions out of other actions: in a row, side by side, repeated or retimed. Each composite
 * is a Step that passes start, update and stop on to its children, translating its own time into
 * theirs. A child can cancel the playback during such a call, and the three helpers then let no
 * further call through. Time may run back, or leave the range from 0 to the duration, when an ease
 * around the composite overshoots.
 */
#include "engine/Action.h"

#include <algorithm>

namespace engine {
namespace {

// A step may cancel its own playback, so every call into one is guarded.

void startStep(Step& step, Playback& playback)
{
    if (!playback.cancelled)
        step.start(playback);
}

void updateStep(Step& step, Playback& playback, Seconds time)
{
    if (!playback.cancelled)
        step.update(playback, time);
}

void stopStep(Step& step, Playback& playback)
{
    if (!playback.cancelled)
        step.stop(playback);
}

/// When time runs backwards the steps passed are rewound, but each is started and stopped only once.
class Sequence final : public Step {
public:
    explicit Sequence(std::vector<Action> steps) : Step(total(steps)), steps_(std::move(steps))
    {
        Seconds begin = 0;
        for (const Action& step : steps_) {
            begins_.push_back(begin);
            begin += step->duration();
        }
    }

    void start(Playback& playback) override
    {
        // The time lies in step current_; furthest_ is the last step started, and stays put when
        // time runs back.
        current_ = furthest_ = 0;
        startStep(*steps_.front(), playback);
    }

    void update(Playback& playback, Seconds time) override
    {
        // The first begin is 0 and the time is clamped to at least 0, so due cannot wrap below
        // zero. With lengths 1, 2 and 1 the begins are 0, 1 and 3, and time 1 already belongs to
        // the second step.
        const auto next = std::ranges::upper_bound(begins_, std::max(time, 0.0));
        const auto due = static_cast<std::size_t>(next - begins_.begin()) - 1;
        for (; current_ > due; --current_)
            updateStep(*steps_[current_], playback, 0);
        while (current_ < due)
            moveOn(playback);
        Step& step = *steps_[current_];
        // At the very end the step gets its exact duration, since subtracting summed begins may
        // miss it by a rounding error. A negative time reaches the first step as it is.
        updateStep(step, playback, time == duration() ? step.duration() : time - begins_[current_]);
    }

    void stop(Playback& playback) override { stopStep(*steps_[furthest_], playback); }

private:
    static Seconds total(const std::vector<Action>& steps)
    {
        Seconds sum = 0;
        for (const Action& step : steps)
            sum += step->duration();
        return sum;
    }

    void moveOn(Playback& playback)
    {
        Step& passed = *steps_[current_++];
        updateStep(passed, playback, passed.duration());
        // When a step is passed again after a rewind, it was already stopped and the one after it
        // already started.
        if (current_ <= furthest_)
            return;
        furthest_ = current_;
        stopStep(passed, playback);
        startStep(*steps_[current_], playback);
    }

    std::vector<Action> steps_;
    std::vector<Seconds> begins_;
    std::size_t current_ = 0;
    std::size_t furthest_ = 0;
};

/// Parts of one length, run side by side.
class Together final : public Step {
public:
    Together(Seconds duration, std::vector<Action> parts) : Step(duration), parts_(std::move(parts)) {}

    void start(Playback& playback) override
    {
        for (const Action& part : parts_)
            startStep(*part, playback);
    }

    void update(Playback& playback, Seconds time) override
    {
        // A part padded by together may differ from the common length by a rounding error, so the
        // end is handed over as the part's own duration.
        for (const Action& part : parts_)
            updateStep(*part, playback, time == duration() ? part->duration() : time);
    }

    void stop(Playback& playback) override
    {
        for (const Action& part : parts_)
            stopStep(*part, playback);
    }

private:
    std::vector<Action> parts_;
};

/// A round that is over stays over: when time runs back past the start of a later round, that round waits there.
class Repeat final : public Step {
public:
    Repeat(std::uint64_t times, Action action)
        : Step(action->duration() * static_cast<double>(times)), last_(times - 1), action_(std::move(action))
    {
    }

    void start(Playback& playback) override
    {
        round_ = 0;
        startStep(*action_, playback);
    }

    void update(Playback& playback, Seconds time) override
    {
        const Seconds length = action_->duration();
        const auto inRound = [&] { return time == duration() ? length : time - static_cast<double>(round_) * length; };
        // With a length of 2, three rounds and time 5, two rounds are closed here and the third is
        // updated to 1. Rounds of zero length all run in one update, so a cancelled playback must
        // end the loop.
        for (; round_ < last_ && inRound() >= length && !playback.cancelled; ++round_) {
            updateStep(*action_, playback, length);
            stopStep(*action_, playback);
            startStep(*action_, playback);
        }
        updateStep(*action_, playback, round_ == 0 ? inRound() : std::max(inRound(), 0.0));
    }

    void stop(Playback& playback) override { stopStep(*action_, playback); }

private:
    std::uint64_t round_ = 0;
    std::uint64_t last_;
    Action action_;
};

/// Plays an action over another length of time, along a curve.
class Retimed final : public Step {
public:
    Retimed(Seconds duration, Curve curve, Action action) : Step(duration), curve_(curve), action_(std::move(action)) {}

    void start(Playback& playback) override { startStep(*action_, playback); }
    void update(Playback& playback, Seconds time) override
    {
        // A curve means nothing outside 0 to 1, so the overshoot of an ease around this one passes straight through.
        const double share = duration() > 0 ? time / duration() : 1;
        updateStep(*action_, playback, (share > 0 && share < 1 ? curve_(share) : share) * action_->duration());
    }
    void stop(Playback& playback) override { stopStep(*action_, playback); }

private:
    Curve curve_;
    Action action_;
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    if (steps.empty())
        return wait(0);
    return std::make_unique<Sequence>(std::move(steps));
}

Action together(std::vector<Action> parts)
{
    Seconds longest = 0;
    for (const Action& part : parts)
        longest = std::max(longest, part->duration());
    // Shorter parts get a wait behind them, so a 1 s part beside a 3 s one is stopped once 1 s is
    // reached and does not run on past its end.
    for (Action& part : parts) {
        if (const Seconds rest = longest - part->duration(); rest > 0)
            part = sequence(std::move(part), wait(rest));
    }
    return std::make_unique<Together>(longest, std::move(parts));
}

Action repeat(std::uint64_t times, Action action)
{
    // Repeat stores times - 1, which would wrap round for zero.
    if (times == 0)
        return wait(0);
    return std::make_unique<Repeat>(times, std::move(action));
}

Action ease(Curve curve, Action action)
{
    const Seconds duration = action->duration();
    return std::make_unique<Retimed>(duration, curve, std::move(action));
}

Action atSpeed(double factor, Action action)
{
    // A factor of 2 plays a 4 s action in 2 s, and at 1 s the action stands at its own 2 s.
    const Seconds duration = action->duration() / factor;
    return std::make_unique<Retimed>(
        duration, [](double t) { return t; }, std::move(action));
}

} // namespace engine
