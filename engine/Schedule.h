#pragma once

#include "engine/Action.h"
#include "engine/Callback.h"

#include <optional>
#include <vector>

namespace engine {

/// The actions and timers of one node. Callbacks may change it while it runs: what they cancel is only marked until
/// the next frame, and what they add waits for it.
class Schedule {
public:
    void run(Node& node, Action action);
    void stopActions();
    bool hasActions() const;

    /// Without an interval the timer fires once. One that is already scheduled keeps counting.
    void startTimer(Callback callback, Seconds firstDelay, std::optional<Seconds> interval);
    void cancelTimer(const Callback& callback);
    void cancelTimers();

    void beginFrame();
    void stepActions(Seconds elapsed);
    void stepTimers(Seconds elapsed);

private:
    struct Running {
        Action action;
        Playback playback;
        std::optional<Seconds> time;
    };

    struct Timer {
        Callback callback;
        std::optional<Seconds> firstDelay; // until it has fired
        std::optional<Seconds> interval;
        Seconds count = 0;
        bool cancelled = false;
    };

    Timer* find(const Callback& callback);

    std::vector<std::unique_ptr<Running>> actions_;
    std::vector<Timer> timers_;
    std::size_t actionsDue_ = 0;
    std::size_t timersDue_ = 0;
};

} // namespace engine
