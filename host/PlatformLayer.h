#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/native/NativeMethods.h"

namespace host {

// The Android side's stand-in: registers the static methods of the platform classes with the
// native-method helper, records every call that reaches it, and behaves as a phone would where
// the game relies on it (multi-touch switch, saved pictures handed over, screen views logged).
class PlatformLayer {
  public:
    struct Folders {
        std::string writable;  // the game's writable folder, with its trailing separator
        std::string output;    // the run's output folder: pictures handed over land here
    };

    PlatformLayer(engine::NativeMethods& methods, Folders folders);
    ~PlatformLayer();
    PlatformLayer(const PlatformLayer&) = delete;
    PlatformLayer& operator=(const PlatformLayer&) = delete;

    // Registers every method (replacing what is registered under the same keys).
    void install();
    // Removes every method this layer registered.
    void uninstall();

    // Whether a second finger reaches the game; on at process start.
    bool multiTouchEnabled() const { return multiTouch_; }
    const std::vector<engine::NativeCall>& calls() const { return calls_; }
    bool wasCalled(std::string_view methodName) const;
    const std::vector<std::string>& screenViews() const { return screenViews_; }
    // The last line the platform put on screen (an ad shown), for the window's title.
    const std::string& notice() const { return notice_; }
    void setFolders(Folders folders) { folders_ = std::move(folders); }

  private:
    using Body = engine::NativeMethods::Body;
    void add(const char* className, const char* methodName, const char* signature,
             Body behaviour = nullptr);
    void saveImage(const engine::NativeArguments& arguments);

    engine::NativeMethods& methods_;
    Folders folders_;
    std::vector<engine::StaticMethod> registered_;
    std::vector<engine::NativeCall> calls_;
    std::vector<std::string> screenViews_;
    std::string notice_;
    bool multiTouch_ = true;
};

}  // namespace host
