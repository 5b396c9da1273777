#pragma once

#include <string>

namespace kelvara {

/// Passes analytics on to the host's analytics class. The game itself never reaches a network.
class GoogleAnalytics {
public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void setTrackUncaughtExceptions(bool track);
    static void setDispatchInterval(int seconds);
    static void setCustomDimension(int index, const std::string& value);
    static void sendEvent(const std::string& category, const std::string& action, const std::string& label, int value);
};

} // namespace kelvara
