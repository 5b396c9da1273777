/*
 * Turns each analytics call into a call of a static Java method on the host. The public methods
 * only choose a method name, a descriptor and the arguments; `report` makes the call and logs a
 * failure, so callers are never told of one.
 */
#include "Classes/shell/GoogleAnalytics.h"

#include "Classes/shell/BuildSettings.h"
#include "Classes/shell/demoClass.h"
#include "engine/Engine.h"

namespace kelvara {
namespace {

void debug(const std::string& line)
{
    engine::platform().log.write("analytics", line);
}

// The descriptor must agree with the arguments in number, order and type, and with the host's
// method: "(ILjava/lang/String;)V" stands for an int, then a string, with nothing returned.
void report(const char* method, const char* descriptor, std::initializer_list<engine::HostValue> arguments)
{
    if (!Host_Call({Host_Analytics_Class, method, descriptor}, arguments))
        debug(std::string("Failed to find static method of ") + method);
}

} // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id)
{
    report("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name)
{
    debug("called");
    report("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool track)
{
    report("setTrackUncaughtExceptions", "(Z)V", {track});
}

void GoogleAnalytics::setDispatchInterval(int seconds)
{
    report("setDispatchInterval", "(I)V", {seconds});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value)
{
    report("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action, const std::string& label,
                                int value)
{
    report("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", {category, action, label, value});
}

} // namespace kelvara
