/*
 * Gives each test a freshly set up game shell without a device. SetUp resets the engine's shared
 * singletons, points files at the asset pack and a writable folder, and registers empty platform
 * methods whose calls are recorded. Touches and keys wait in input_ until a frame runs, then pass
 * the finger gate with the multi-touch state read from that same record. Tests act by queueing
 * input and stepping frames, then look at the recorded calls.
 */
#include "support/ShellFixture.h"

#include <cstdlib>

#include "app/ActivityRegistry.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "platform/PlatformClasses.h"
#include "support/GLTestContext.h"
#include "support/TouchInput.h"

namespace shelltest {
namespace {

struct Method {
    const char* className;
    const char* name;
    const char* signature;
};

// The platform methods the tests can call. Lookup uses class, name and signature together, so a
// method that demoClass calls needs a matching row here for its call to be recorded.
const std::vector<Method>& platformTable() {
    using C = PlatformClasses;
    static const char* none = "()V";
    static const char* text = "(Ljava/lang/String;)V";
    static const std::vector<Method> table = {
        {C::activity, "getInstance", none},
        {C::activity, "showMore", none},
        {C::activity, "hideMore", none},
        {C::activity, "mainScreenTrue", none},
        {C::activity, "mainScreenFalse", none},
        {C::activity, "adshow", none},
        {C::activity, "adhide", none},
        {C::activity, "call_multilang", text},
        {C::activity, "MoreAppBTNOnClickListenerF", none},
        {C::engineActivity, "showInterstitialAd", none},
        {C::adActivity, "showInterstitialAd", none},
        {C::adActivity, "showRectAd", none},
        {C::adActivity, "hideRectAd", none},
        {C::adActivity, "showVideoAd", none},
        {C::videoAdActivity, "showAdColonyVideoAd", none},
        {C::bridge, "SaveImageAndroidJNI", text},
        {C::bridge, "SaveImageToGallery", text},
        {C::bridge, C::resumeNoticeMethod, none},
        {C::drawingView, "multitouchon", none},
        {C::drawingView, "multitouchoff", none},
        {C::analytics, "setTrackerWithTrackingId", text},
        {C::analytics, "sendScreen", text},
        {C::analytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V"},
        {C::analytics, "setCustomDimension", "(ILjava/lang/String;)V"},
        {C::analytics, "setDispatchInterval", "(I)V"},
        {C::analytics, "setTrackUncaughtExceptions", "(Z)V"},
    };
    return table;
}

}  // namespace

void registerPlatformMethods() {
    engine::NativeMethods& natives = engine::NativeMethods::instance();
    for (const Method& m : platformTable()) {
        // The empty body is enough, since tests look at the recorded call and not at an effect.
        natives.registerStaticMethod(m.className, m.name, m.signature,
                                     [](const engine::NativeArguments&) {});
    }
}

void ShellFixture::SetUp() {
    DirectorFixture::SetUp();
    // Pictures need the GL context; they come from the placeholder pack.
    testsupport::glRenderer();
    engine::Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
    engine::Files::instance().setWritablePath(writable_.path());
    // Closed only after the writable path is set, so that the store opened next belongs to this
    // test's folder.
    engine::SettingsStore::closeInstance();
    // Cleared before registering, so methods a previous test removed or added do not carry over.
    engine::NativeMethods::instance().clear();
    registerPlatformMethods();
    engine::AudioEngine::instance().reset();
    engine::Application::clearRecords();
    engine::Log::setEcho(getenv("GW_LOG_ECHO") != nullptr);
    engine::Log::clear();
    // Every activity reachable, as when the game starts; a test unregisters one to see its
    // links stay inert.
    ActivityRegistry::registerAll();
    // Input reaches the game the way the host delivers it: at the start of a frame, through the
    // platform's finger gate.
    input_ = host::InputFeed();
    // The lambda holds this, so TearDown must remove it before the fixture object is destroyed.
    // The multi-touch state is worked out anew at each delivery.
    test::setLaterDelivery([this] { input_.deliver(multiTouchOn()); });
    ASSERT_FALSE(engine::Files::instance().fullPath("Splash.png").empty())
        << "the placeholder asset pack is missing: build the gw_assets target";
}

void ShellFixture::TearDown() {
    DirectorFixture::TearDown();
    test::setLaterDelivery(nullptr);
    engine::SettingsStore::closeInstance();
    engine::NativeMethods::instance().clear();
}

// Names only, in call order and with repeats, so a test can compare a whole sequence at once.
std::vector<std::string> ShellFixture::platformMethods() const {
    std::vector<std::string> names;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        names.push_back(call.methodName);
    }
    return names;
}

size_t ShellFixture::platformCallCount(const std::string& method) const {
    size_t n = 0;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        n += call.methodName == method ? 1 : 0;
    }
    return n;
}

// Forgets the calls but leaves the methods callable. As multiTouchOn reads the same record, this
// also puts multi-touch back to on.
void ShellFixture::clearPlatformCalls() {
    engine::NativeMethods::instance().clearCalls();
}

void ShellFixture::removeAllPlatformMethods() {
    engine::NativeMethods::instance().clear();
}

// Press and release get a frame each, so the game sees the finger down for one frame before it
// lifts.
void ShellFixture::tap(engine::Vec2 point) {
    touchNextFrame(1, host::FingerGate::Phase::Began, point);
    stepFrames(1);
    touchNextFrame(1, host::FingerGate::Phase::Ended, point);
    stepFrames(1);
}

void ShellFixture::pressBack() {
    input_.keyBack();
    stepFrames(2);
}

// Only queues the touch; nothing reaches the game until a frame is stepped. Several fingers queued
// before one step arrive in the same frame.
void ShellFixture::touchNextFrame(int finger, host::FingerGate::Phase phase, engine::Vec2 at) {
    input_.touch(finger, phase, at);
}

// The last switch call in the record wins, and with none the answer is on. After on, off, the
// result is off.
bool ShellFixture::multiTouchOn() {
    bool on = true;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        if (call.methodName == "multitouchon" || call.methodName == "multitouchoff") {
            on = call.methodName == "multitouchon";
        }
    }
    return on;
}

void ShellFixture::stepUntil(uint64_t start, double seconds) {
    // Counts from a frame number noted earlier, so frames already run are included. With start 10
    // and 0.5 seconds, 30.5 is cut to 30 and the target is 40; if that has passed, no frame runs.
    const auto target = start + static_cast<uint64_t>(seconds / kFrame + 0.5);
    while (frames() < target) {
        stepFrames(1);
    }
}

void ShellFixture::reopenSettings() {
    engine::SettingsStore::closeInstance();
}

}  // namespace shelltest
