/*
 * Checks a registry of static methods keyed by class name, method name and signature, which stands
 * in for calls into Java. A caller first looks a method up to fill a StaticMethod handle, then
 * calls through that handle with a list of arguments. The registry checks the arguments against
 * the signature, runs the body if there is one, and records accepted calls in order. The registry
 * is one shared instance, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/native/NativeMethods.h"

using engine::Log;
using engine::NativeArguments;
using engine::NativeCall;
using engine::NativeMethods;
using engine::StaticMethod;

namespace {

constexpr const char* kActivity = "org/example/app/AppActivity";
constexpr const char* kAnalytics = "org/example/app/Analytics";

class NativeMethodsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Many tests provoke log lines on purpose, so echoing is off while they run and TearDown
        // turns it on again. The records are still kept and counted.
        Log::setEcho(false);
        Log::clear();
        methods.clear();
        // An empty body is allowed: the method can be found and called, and the call is recorded,
        // but nothing runs.
        methods.registerStaticMethod(kActivity, "showMore", "()V", {});
        methods.registerStaticMethod(
            kAnalytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
            [this](const NativeArguments& args) { received.push_back(args); });
        methods.registerStaticMethod(kAnalytics, "setCustomDimension", "(ILjava/lang/String;)V",
                                     {});
        methods.registerStaticMethod(kAnalytics, "setTrackUncaughtExceptions", "(Z)V", {});
    }
    void TearDown() override {
        // The registered body captures this fixture, so it must not stay in the shared registry
        // after the fixture is gone.
        methods.clear();
        Log::setEcho(true);
    }

    NativeMethods& methods = NativeMethods::instance();
    // Argument lists seen by the sendEvent body, one entry for each call.
    std::vector<NativeArguments> received;
};

TEST_F(NativeMethodsTest, FindsOnlyTheExactKey) {
    struct Case {
        const char* className;
        const char* method;
        const char* signature;
        bool found;
    };
    // A hit needs class, method and signature to match together, letter case included. The same
    // method name under another class or with another signature is a miss.
    const std::vector<Case> cases = {
        {kActivity, "showMore", "()V", true},
        {kActivity, "showMore", "(Z)V", false},
        {kActivity, "showmore", "()V", false},
        {kAnalytics, "showMore", "()V", false},
        {"", "", "", false},
        {kAnalytics, "setTrackUncaughtExceptions", "(Z)V", true},
    };
    for (const Case& c : cases) {
        Log::clear();
        StaticMethod method;
        EXPECT_EQ(methods.findStaticMethod(method, c.className, c.method, c.signature), c.found)
            << c.method << c.signature;
        // A miss logs one line and a hit logs none, which is why the log is cleared for each case.
        EXPECT_EQ(Log::records().size(), c.found ? 0u : 1u) << c.method << c.signature;
        if (c.found) {
            EXPECT_EQ(method.methodName, c.method);
        }
    }
}

TEST_F(NativeMethodsTest, AMissingMethodLogsOneLineNamingIt) {
    StaticMethod method;
    EXPECT_FALSE(methods.findStaticMethod(method, kActivity, "hideMore", "()V"));
    ASSERT_EQ(Log::records().size(), 1u);
    EXPECT_NE(Log::records()[0].text.find("hideMore"), std::string::npos);
    // A lookup is not a call, so a failed one leaves the call record empty.
    EXPECT_TRUE(methods.calls().empty());
}

TEST_F(NativeMethodsTest, CallsPassArgumentsInOrderAndAreRecorded) {
    StaticMethod event;
    StaticMethod more;
    ASSERT_TRUE(
        methods.findStaticMethod(event, kAnalytics, "sendEvent",
                                 "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"));
    ASSERT_TRUE(methods.findStaticMethod(more, kActivity, "showMore", "()V"));
    EXPECT_TRUE(methods.callStaticVoidMethod(
        event, {std::string("cat"), std::string("act"), std::string("label"), -5}));
    // This method has no body, yet the call succeeds and appears in the record below after
    // sendEvent.
    EXPECT_TRUE(methods.callStaticVoidMethod(more));
    const NativeArguments expected = {std::string("cat"), std::string("act"), std::string("label"),
                                      -5};
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], expected);
    EXPECT_EQ(methods.calls(),
              (std::vector<NativeCall>{
                  {kAnalytics, "sendEvent",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", expected},
                  {kActivity, "showMore", "()V", {}}}));
}

TEST_F(NativeMethodsTest, ArgumentsThatDoNotFitTheSignatureAreRefused) {
    StaticMethod dimension;
    ASSERT_TRUE(methods.findStaticMethod(dimension, kAnalytics, "setCustomDimension",
                                         "(ILjava/lang/String;)V"));
    // The signature wants an int, then a string. The lists are, in turn, too short, in the wrong
    // order, one too long, and a boolean where the int belongs: a boolean is not converted.
    const std::vector<NativeArguments> wrong = {
        {},
        {std::string("x"), 1},
        {1, std::string("x"), true},
        {true, std::string("x")},
    };
    for (const NativeArguments& args : wrong) {
        Log::clear();
        EXPECT_FALSE(methods.callStaticVoidMethod(dimension, args));
        EXPECT_EQ(Log::records().size(), 1u);
    }
    // Refused calls are logged but not recorded, and they do not spoil the handle, which then
    // takes a fitting list.
    EXPECT_TRUE(methods.calls().empty());
    EXPECT_TRUE(methods.callStaticVoidMethod(dimension, {2, std::string("x")}));
}

TEST_F(NativeMethodsTest, EntriesCanBeReplacedAndRemoved) {
    int replaced = 0;
    // The key is already registered by SetUp. The new body takes the old one's place instead of
    // adding a second entry, so the single removal below empties the key and the next one returns
    // false.
    methods.registerStaticMethod(kActivity, "showMore", "()V",
                                 [&](const NativeArguments&) { ++replaced; });
    StaticMethod more;
    ASSERT_TRUE(methods.findStaticMethod(more, kActivity, "showMore", "()V"));
    EXPECT_TRUE(methods.callStaticVoidMethod(more));
    EXPECT_EQ(replaced, 1);

    EXPECT_TRUE(methods.removeStaticMethod(kActivity, "showMore", "()V"));
    EXPECT_FALSE(methods.removeStaticMethod(kActivity, "showMore", "()V"));
    EXPECT_FALSE(methods.hasStaticMethod(kActivity, "showMore", "()V"));
    Log::clear();
    // The handle was filled before the removal, yet the call is refused: holding a handle does not
    // keep a method callable. The refusal is logged, and the record stays at the one earlier call.
    EXPECT_FALSE(methods.callStaticVoidMethod(more));
    EXPECT_EQ(Log::records().size(), 1u);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(methods.calls().size(), 1u);
}

TEST_F(NativeMethodsTest, ABodyMayRemoveItsOwnEntry) {
    // The entry is removed while its own body is running, so the call cannot rely on the entry
    // once the body has started. Removal is the lambda's last step, so it uses none of its
    // captures afterwards.
    methods.registerStaticMethod(kActivity, "once", "()V", [this](const NativeArguments&) {
        methods.removeStaticMethod(kActivity, "once", "()V");
    });
    StaticMethod once;
    ASSERT_TRUE(methods.findStaticMethod(once, kActivity, "once", "()V"));
    EXPECT_TRUE(methods.callStaticVoidMethod(once));
    EXPECT_FALSE(methods.hasStaticMethod(kActivity, "once", "()V"));
}

}  // namespace
