/*
 * Answers the game's calls to Android static methods on a host that has no Java side. install()
 * registers a closure per method through add(); each closure records the call and then runs its
 * behaviour, if it has one. The behaviours update the state that the getters expose, such as the
 * multi-touch switch, or copy a saved picture. The closures hold a pointer to the layer, so they
 * must be removed before it goes.
 */
#include "host/PlatformLayer.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "platform/PlatformClasses.h"

namespace host {

namespace {

// JNI signatures: the argument types stand in the brackets and V means no return value. They are
// part of the key a method is registered under, so they must match what the game asks for.
constexpr const char* kVoid = "()V";
constexpr const char* kString = "(Ljava/lang/String;)V";
constexpr const char* kTag = "PlatformLayer";
constexpr int kInfo = 4;

// Gives an empty string when the first argument is missing or is not a string, so callers need no
// check of their own.
std::string firstString(const engine::NativeArguments& arguments) {
    if (arguments.empty() || !std::holds_alternative<std::string>(arguments[0])) {
        return {};
    }
    return std::get<std::string>(arguments[0]);
}

}  // namespace

PlatformLayer::PlatformLayer(engine::NativeMethods& methods, Folders folders)
    : methods_(methods), folders_(std::move(folders)) {}

PlatformLayer::~PlatformLayer() {
    // Drops the closures while the layer still exists. The method table is held by reference and
    // must outlive the layer.
    uninstall();
}

void PlatformLayer::install() {
    using C = PlatformClasses;
    // Methods added without a behaviour do nothing but leave a record in calls_.
    for (const char* name : {"getInstance", "showMore", "hideMore", "mainScreenTrue",
                             "mainScreenFalse", "adshow", "adhide", "MoreAppBTNOnClickListenerF"}) {
        add(C::activity, name, kVoid);
    }
    add(C::activity, "call_multilang", kString);
    // Shared by two classes that offer the same method; each registration gets its own copy.
    auto interstitial = [this](const engine::NativeArguments&) {
        notice_ = "Interstitial ad shown";
        engine::Log::platform(kInfo, kTag, notice_);
    };
    add(C::engineActivity, "showInterstitialAd", kVoid, interstitial);
    add(C::adActivity, "showInterstitialAd", kVoid, interstitial);
    for (const char* name : {"showRectAd", "hideRectAd", "showVideoAd"}) {
        add(C::adActivity, name, kVoid);
    }
    add(C::videoAdActivity, "showAdColonyVideoAd", kVoid);
    add(C::bridge, "SaveImageAndroidJNI", kString,
        [this](const engine::NativeArguments& arguments) { saveImage(arguments); });
    add(C::bridge, "SaveImageToGallery", kString);
    add(C::bridge, C::resumeNoticeMethod, kVoid);
    add(C::drawingView, "multitouchon", kVoid,
        [this](const engine::NativeArguments&) { multiTouch_ = true; });
    add(C::drawingView, "multitouchoff", kVoid,
        [this](const engine::NativeArguments&) { multiTouch_ = false; });
    add(C::analytics, "setTrackerWithTrackingId", kString);
    add(C::analytics, "sendScreen", kString, [this](const engine::NativeArguments& arguments) {
        screenViews_.push_back(firstString(arguments));
        engine::Log::platform(kInfo, "Analytics", "screen view: " + screenViews_.back());
    });
    add(C::analytics, "sendEvent", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V");
    add(C::analytics, "setCustomDimension", "(ILjava/lang/String;)V");
    add(C::analytics, "setDispatchInterval", "(I)V");
    add(C::analytics, "setTrackUncaughtExceptions", "(Z)V");
}

void PlatformLayer::uninstall() {
    for (const engine::StaticMethod& method : registered_) {
        methods_.removeStaticMethod(method.className, method.methodName, method.signature);
    }
    // Makes a second call harmless, as when the destructor follows an explicit uninstall(). The
    // recorded calls are kept.
    registered_.clear();
}

// Compares the method name alone, so "showInterstitialAd" matches a call on either class that has
// it.
bool PlatformLayer::wasCalled(std::string_view methodName) const {
    for (const engine::NativeCall& call : calls_) {
        if (call.methodName == methodName) {
            return true;
        }
    }
    return false;
}

void PlatformLayer::add(const char* className, const char* methodName, const char* signature,
                        Body behaviour) {
    // The same three strings are needed again to remove the method in uninstall().
    registered_.push_back({className, methodName, signature});
    methods_.registerStaticMethod(
        className, methodName, signature,
        [this, call = engine::NativeCall{className, methodName, signature, {}},
         behaviour = std::move(behaviour)](const engine::NativeArguments& arguments) {
            // The captured call is a template with no arguments: each invocation copies it and
            // fills in its own. The record is made before the behaviour runs, so a refused picture
            // still counts as a call.
            calls_.push_back(call);
            calls_.back().arguments = arguments;
            if (behaviour) {
                behaviour(arguments);
            }
        });
}

// The share sheet finds the picture by its bare name in the writable folder; here it is copied
// into the run's output folder. Only a plain file name is accepted, never a path.
void PlatformLayer::saveImage(const engine::NativeArguments& arguments) {
    namespace fs = std::filesystem;
    const std::string name = firstString(arguments);
    // "a/b.png" has the file name "b.png", differs from it and is refused. "." and ".." equal
    // their own file names, hence the separate tests.
    if (name.empty() || name != fs::path(name).filename().string() || name == "." || name == "..") {
        engine::Log::platform(kInfo, kTag, "SaveImageAndroidJNI: refused \"" + name + "\"");
        return;
    }
    // The error-code overloads report failure without throwing into the game's call. copy_file()
    // sets the code anew, and if the folder could not be made the copy fails too, so one test
    // afterwards is enough.
    std::error_code failure;
    fs::create_directories(folders_.output, failure);
    fs::copy_file(fs::path(folders_.writable) / name, fs::path(folders_.output) / name,
                  fs::copy_options::overwrite_existing, failure);
    if (failure) {
        engine::Log::platform(
            kInfo, kTag,
            "SaveImageAndroidJNI: cannot share \"" + name + "\": " + failure.message());
        return;
    }
    engine::Log::platform(kInfo, kTag, "SaveImageAndroidJNI: shared \"" + name + "\"");
}

}  // namespace host
