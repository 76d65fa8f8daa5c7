/*
 * Receives the platform's callbacks and turns them into shared state, log lines or work for the
 * main loop. Two flags and the scale go straight into atomics and the button path into a locked
 * string, because callbacks may come from another thread. Whatever touches the director, the
 * settings store, the search paths or a message box is posted instead, so a callback can return
 * before that work has happened. Text arguments pass acceptedText before they are used.
 */
#include "platform/PlatformNatives.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformGlobals.h"
#include "platform/demoClass.h"

namespace {

// Work that must run on the main loop: it lands at the start of the next frame.
void onMainLoop(std::function<void()> work) {
    engine::Director::instance().postToMainLoop(std::move(work));
}

// The task outlives this call, so it owns the key. Setting and flushing in one task keeps the two
// steps together.
void storeBool(std::string key, bool value) {
    onMainLoop([key = std::move(key), value] {
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setBool(key, value);
        store.flush();
    });
}

void showMessageBox(const char* text) {
    if (engine::Application* app = engine::Application::instance()) {
        app->showMessageBox(text, text);
    }
}

// Texts come from outside the library. One longer than any path or number, or with a NUL byte
// inside (which the C calls behind them would cut short), is refused whole with one line.
bool acceptedText(const char* callback, const std::string& text) {
    // The limit is inclusive: 4096 bytes pass, 4097 are refused.
    constexpr size_t kMaxTextBytes = 4096;
    if (text.size() <= kMaxTextBytes && text.find('\0') == std::string::npos) {
        return true;
    }
    // Logs the size and not the text, which may be huge or would be cut at its NUL byte by %s.
    engine::log("%s: text argument of %zu bytes refused (too long or holding a NUL byte)", callback,
                text.size());
    return false;
}

// A mounted pack is a folder with at least one file in it; anything else would leave every
// later picture unfound.
bool holdsPack(const std::string& dir) {
    std::error_code error;
    // With the error argument a missing or unreadable folder is reported in error rather than
    // thrown; an existing but empty folder gives an iterator equal to the end.
    std::filesystem::directory_iterator entries(dir, error);
    return !error && entries != std::filesystem::directory_iterator();
}

// The standard decimal conversion, clamped to the int range.
long parseNumber(const std::string& text) {
    // Conversion stops at the first character that is not part of the number: "12px" gives 12, and
    // text without a leading number gives 0. Where long is as wide as int, strtol itself saturates
    // and the clamps below have nothing to do.
    long n = std::strtol(text.c_str(), nullptr, 10);
    if (n > INT_MAX) {
        return INT_MAX;
    }
    if (n < INT_MIN) {
        return INT_MIN;
    }
    return n;
}

}  // namespace

void PlatformNatives::getMorePath(const std::string& path) {
    if (!acceptedText("getMorePath", path)) {
        return;
    }
    MoreAppPath.set(path);
    engine::log("MoreAppBTNImgPath : %s", path.c_str());
    engine::log("img Path 1");
}

// The byte counts as true for any value but 0. Inside this method the plain name means the method
// itself, so the global flag needs the leading ::.
void PlatformNatives::isMoreAppShowFromService(unsigned char shown) {
    ::isMoreAppShowFromService = shown != 0;
}

void PlatformNatives::isshowFullAdAtLevelScreenFromService(unsigned char shown) {
    ::isshowFullAdAtLevelScreenFromService = shown != 0;
}

void PlatformNatives::PauseView() {
    onMainLoop([] { engine::Director::instance().pause(); });
}

void PlatformNatives::ResumeView() {
    onMainLoop([] { engine::Director::instance().resume(); });
}

void PlatformNatives::FullAdClosedCallback() {}

void PlatformNatives::getMoreAppImgPath() {
    engine::log("img Path");
    engine::log("img Path over");
}

void PlatformNatives::getMoreAppBtnImgPath() {
    engine::log("img Path");
    engine::log("img Path 1");
    engine::log("img Path 2");
    engine::log("img Path over");
}

void PlatformNatives::getMoreAppExtras() {
    engine::log("img Path");
    engine::log("img Path 2");
    engine::log("img Path over");
}

// The setting is a string_view, so the caller receives a string of its own.
std::string PlatformNatives::GetAccessModifier() {
    return std::string(BuildSettings::accessKey);
}

// The text "49" stores 50, and text without a number stores 1.
void PlatformNatives::ScaleMyView(const std::string& number) {
    if (!acceptedText("ScaleMyView", number)) {
        return;
    }
    // n + 1 in floating point, so the largest int does not overflow.
    ScalePixels = static_cast<float>(static_cast<double>(parseNumber(number)) + 1.0);
    // Posted after the new scale is stored, so the task cannot run with the scale from before this
    // call. Without a running scene the value is kept and nothing is rescaled.
    onMainLoop([] {
        if (engine::Director::instance().runningScene()) {
            demoClass::ScaleMyView_Global();
        }
    });
}

// The folder "/data/x" is searched as "/data/x/Vek". The path is captured by value because the
// check and the switch happen later, on the main loop.
void PlatformNatives::getMountFilePath(const std::string& folder) {
    if (!acceptedText("getMountFilePath", folder)) {
        return;
    }
    onMainLoop([dir = folder + "/Vek"] {
        if (!holdsPack(dir)) {
            engine::log("getMountFilePath : no asset pack in %s; the search path is kept",
                        dir.c_str());
            // Leaves isObbLoaded as it was too, so this call sets the flag only once a pack has
            // been found.
            return;
        }
        engine::Files::instance().setSearchPaths({dir});
        engine::log("getMountFilePath  1: %s", dir.c_str());
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setBool("isObbLoaded", true);
        store.flush();
        engine::log("getMountFilePath : %s", dir.c_str());
    });
}

// Sets the stored flag that AdColonyVideoShown sets back to false.
void PlatformNatives::isAdColonyAdAvailable() {
    onMainLoop([] { showMessageBox("AdColony ad Available"); });
    storeBool("isAdColonyAdAvailable", true);
}

void PlatformNatives::AdColonyVideoShown() {
    onMainLoop([] { showMessageBox("AdColony Video Compelte"); });
    storeBool("isAdColonyAdAvailable", false);
}

void PlatformNatives::saveShareCallback() {
    engine::log("Sharing Done");
}

// The log shows the raw byte while the store keeps a boolean: 2 is logged as 2 and stored as true.
void PlatformNatives::isRewardedVideoAdDisplayFromService(unsigned char shown) {
    storeBool("IsRewardedVideoDisplayFromService", shown != 0);
    engine::log("Reward Video Display From Service =====%u", static_cast<unsigned>(shown));
}

// The reward is a setting whose key is itself stored under "TempItem": if that holds "hat", the
// setting "hat" becomes true. The key is read when the task runs, so a change made before then
// decides what is unlocked. The amount is only logged.
void PlatformNatives::getReward(int amount) {
    onMainLoop([] {
        engine::SettingsStore& store = engine::SettingsStore::instance();
        store.setBool(store.getString("TempItem"), true);
        store.flush();
    });
    engine::log("Reward getReward : %d", amount);
}

void PlatformNatives::videoFailCallback() {
    engine::log("Reward Video Fail Callback");
}

void PlatformNatives::isAdLoadFirstTimeAtLevelFromService(unsigned char loaded) {
    storeBool("isAdLoadFirstTimeAtLevelFromService", loaded != 0);
    engine::log("is AdLoad FirstTime AtLevel From Service =====%u", static_cast<unsigned>(loaded));
}

// Returns the same key as GetAccessModifier, under the second name the platform calls.
std::string PlatformNatives::getKeyValue() {
    return std::string(BuildSettings::accessKey);
}
