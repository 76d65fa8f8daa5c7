/*
 * Passes analytics reports on to static methods of the platform's analytics class. Each public
 * method pairs a method name with its JNI signature and hands both to forward, which makes the
 * call and logs a failed lookup. Nothing is returned to the caller, so a report that could not be
 * delivered shows up only in the log.
 */
#include "platform/GoogleAnalytics.h"

#include "engine/base/Log.h"
#include "platform/PlatformCall.h"
#include "platform/PlatformClasses.h"

namespace {

constexpr int kDebugPriority = 3;
constexpr const char* kTag = "GoogleAnalyticsJni";

void forward(const char* method, const char* signature, std::vector<PlatformArg> args) {
    // The lookup matches the signature as well as the name, so a changed parameter type on the
    // Java side also ends in this log line.
    if (!callPlatform(PlatformClasses::analytics, method, signature, std::move(args))) {
        engine::Log::platform(kDebugPriority, kTag,
                              std::string("Failed to find static method of ") + method);
    }
}

}  // namespace

void GoogleAnalytics::setTrackerWithTrackingId(const std::string& id) {
    forward("setTrackerWithTrackingId", "(Ljava/lang/String;)V", {id});
}

void GoogleAnalytics::sendScreen(const std::string& name) {
    engine::Log::platform(kDebugPriority, kTag, "called");
    forward("sendScreen", "(Ljava/lang/String;)V", {name});
}

void GoogleAnalytics::sendEvent(const std::string& category, const std::string& action,
                                const std::string& label, int value) {
    // The values must stand in the order of the signature: three strings, then the int (I).
    forward("sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            {category, action, label, value});
}

void GoogleAnalytics::setCustomDimension(int index, const std::string& value) {
    forward("setCustomDimension", "(ILjava/lang/String;)V", {index, value});
}

void GoogleAnalytics::setDispatchInterval(int interval) {
    forward("setDispatchInterval", "(I)V", {interval});
}

void GoogleAnalytics::setTrackUncaughtExceptions(bool on) {
    forward("setTrackUncaughtExceptions", "(Z)V", {on});
}
