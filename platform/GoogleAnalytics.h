#pragma once

#include <string>

// Reports to the platform's analytics service. Each operation forwards its arguments to the
// analytics class; a missing method writes one debug line under "GoogleAnalyticsJni".
class GoogleAnalytics {
  public:
    GoogleAnalytics() = delete;

    static void setTrackerWithTrackingId(const std::string& id);
    static void sendScreen(const std::string& name);
    static void sendEvent(const std::string& category, const std::string& action,
                          const std::string& label, int value);
    static void setCustomDimension(int index, const std::string& value);
    static void setDispatchInterval(int interval);
    static void setTrackUncaughtExceptions(bool on);
};
