/*
 * Steps the actions and timers of a node through a frame. `beginFrame` drops what was cancelled
 * and fixes how many entries are due; the two step methods then walk just that many. In between,
 * lists grow at the end and entries are merely marked, so the indexes stay valid while callbacks
 * run.
 */
#include "engine/Schedule.h"

#include <algorithm>

namespace engine {
namespace {

/// Thirty sixtieths add up to a hair under a half; this keeps such a step from lasting a frame too long.
constexpr Seconds rounding = 1e-9;

} // namespace

void Schedule::run(Node& node, Action action)
{
    // Each entry has its own allocation, because `stepActions` holds references into it while an
    // action may add another and make the list move.
    actions_.push_back(std::make_unique<Running>(Running{std::move(action), Playback{node}, std::nullopt}));
}

void Schedule::stopActions()
{
    for (const auto& running : actions_)
        running->playback.cancelled = true;
}

bool Schedule::hasActions() const
{
    return std::ranges::any_of(actions_, [](const auto& running) { return !running->playback.cancelled; });
}

void Schedule::startTimer(Callback callback, Seconds firstDelay, std::optional<Seconds> interval)
{
    if (Timer* timer = find(callback)) {
        if (timer->interval)
            timer->interval = interval.value_or(firstDelay);
        return;
    }
    // A first delay equal to the interval is not stored, so a later change of the interval also
    // moves the first firing.
    const bool ownFirstDelay = firstDelay != interval;
    timers_.push_back({std::move(callback), ownFirstDelay ? std::optional(firstDelay) : std::nullopt, interval});
}

void Schedule::cancelTimer(const Callback& callback)
{
    if (Timer* timer = find(callback))
        timer->cancelled = true;
}

void Schedule::cancelTimers()
{
    for (Timer& timer : timers_)
        timer.cancelled = true;
}

void Schedule::beginFrame()
{
    std::erase_if(actions_, [](const auto& running) { return running->playback.cancelled; });
    std::erase_if(timers_, [](const Timer& timer) { return timer.cancelled; });
    actionsDue_ = actions_.size();
    timersDue_ = timers_.size();
}

void Schedule::stepActions(Seconds elapsed)
{
    for (std::size_t i = 0; i < actionsDue_; ++i) {
        auto& [action, playback, time] = *actions_[i];
        // An empty time means not yet started. Starting may itself cancel the action, hence the
        // fresh checks before updating and stopping.
        if (!time && !playback.cancelled)
            action->start(playback);
        time = time.value_or(rounding) + elapsed;
        if (!playback.cancelled)
            action->update(playback, std::min(*time, action->duration()));
        if (!playback.cancelled && *time >= action->duration()) {
            action->stop(playback);
            playback.cancelled = true;
        }
    }
}

void Schedule::stepTimers(Seconds elapsed)
{
    for (std::size_t i = 0; i < timersDue_; ++i) {
        Timer& timer = timers_[i];
        const Seconds due = timer.firstDelay.value_or(timer.interval.value_or(0));
        timer.count += elapsed;
        if (timer.cancelled || timer.count + rounding < due)
            continue;
        // The surplus carries over, but at most one frame of it: an interval of 0.1 and a frame of
        // 0.25 leave 0.15. A timer fires at most once a frame.
        timer.count = std::min(timer.count - due, elapsed);
        timer.firstDelay.reset();
        // A timer without an interval is marked before its callback runs, so the callback can
        // schedule itself anew.
        timer.cancelled = !timer.interval;
        const Callback callback = timer.callback; // the call may move the timers
        callback();
    }
}

Schedule::Timer* Schedule::find(const Callback& callback)
{
    const auto found = std::ranges::find_if(
        timers_, [&](const Timer& timer) { return !timer.cancelled && timer.callback == callback; });
    return found == timers_.end() ? nullptr : &*found;
}

} // namespace engine
