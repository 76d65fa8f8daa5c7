/*
 * Checks that each GoogleAnalytics call reaches the platform side as one recorded static method
 * call, with the right class, name, signature and argument order, and that a method that can't be
 * found is only logged. The fixture records the calls, and the log lines are read back through
 * analyticsLines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/native/NativeMethods.h"
#include "platform/GoogleAnalytics.h"
#include "platform/PlatformClasses.h"
#include "support/ShellFixture.h"

namespace {

using C = PlatformClasses;

class GoogleAnalyticsTest : public shelltest::ShellFixture {};

// Returns the texts of this tag in the order they were written. The priority is checked here in
// passing, so each test that reads the lines checks it as well.
std::vector<std::string> analyticsLines() {
    std::vector<std::string> lines;
    for (const engine::LogRecord& r : engine::Log::records()) {
        if (r.channel == engine::LogChannel::Platform && r.tag == "GoogleAnalyticsJni") {
            EXPECT_EQ(r.priority, 3) << r.text;
            lines.push_back(r.text);
        }
    }
    return lines;
}

TEST_F(GoogleAnalyticsTest, ForwardsArgumentsInOrder) {
    GoogleAnalytics::setTrackerWithTrackingId("UA-123456789-1");
    GoogleAnalytics::sendScreen("Glimmerwick : MainScreen");
    GoogleAnalytics::sendEvent("a", "b", "c", 7);
    GoogleAnalytics::setCustomDimension(2, "v");
    GoogleAnalytics::setDispatchInterval(30);
    GoogleAnalytics::setTrackUncaughtExceptions(true);
    const std::vector<engine::NativeCall> expected = {
        {C::analytics,
         "setTrackerWithTrackingId",
         "(Ljava/lang/String;)V",
         {std::string("UA-123456789-1")}},
        {C::analytics,
         "sendScreen",
         "(Ljava/lang/String;)V",
         {std::string("Glimmerwick : MainScreen")}},
        {C::analytics,
         "sendEvent",
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
         {std::string("a"), std::string("b"), std::string("c"), 7}},
        {C::analytics, "setCustomDimension", "(ILjava/lang/String;)V", {2, std::string("v")}},
        {C::analytics, "setDispatchInterval", "(I)V", {30}},
        {C::analytics, "setTrackUncaughtExceptions", "(Z)V", {true}},
    };
    EXPECT_EQ(engine::NativeMethods::instance().calls(), expected);
    // Only the screen view writes a line when the method is found.
    EXPECT_EQ(analyticsLines(), std::vector<std::string>{"called"});
}

TEST_F(GoogleAnalyticsTest, MissingMethodWritesOneLineAndGoesOn) {
    removeAllPlatformMethods();
    // Emptied after the methods are removed, so only lines of the two calls below count.
    engine::Log::clear();
    GoogleAnalytics::sendScreen("Glimmerwick : LevelScreen");
    GoogleAnalytics::setDispatchInterval(30);
    // sendScreen writes "called" before it looks for its method, so that line appears even when
    // the lookup fails. The second call shows that the first failure didn't stop anything.
    EXPECT_EQ(analyticsLines(),
              (std::vector<std::string>{"called", "Failed to find static method of sendScreen",
                                        "Failed to find static method of setDispatchInterval"}));
}

}  // namespace
