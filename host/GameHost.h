#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/native/GameEntry.h"
#include "engine/native/GameGlobals.h"
#include "engine/native/NativeCallbacks.h"
#include "host/AssetManifest.h"
#include "host/FingerGate.h"
#include "host/InputFeed.h"
#include "host/PlatformLayer.h"

namespace engine {
class GLContext;
class Renderer;
}  // namespace engine

namespace host {

class SdlGLContext;

// The platform entry and the phone around the game: it sets up files, the platform layer, the GL
// context and renderer, starts the game as the platform does, steps frames and feeds input
// between them. One per process.
class GameHost {
  public:
    static constexpr double kFrame = 1.0 / 60.0;
    static constexpr int kDesignWidth = 768;
    static constexpr int kDesignHeight = 1024;

    struct Config {
        std::string assets;    // holds Vek/ (the search path) and manifest.tsv
        std::string output;    // screenshots and pictures the platform was handed
        std::string writable;  // the game's writable folder
        uint64_t seed = 1;
        bool window = false;
        // A context and renderer to draw with (tests share one per process); when null the host
        // makes its own, kept until the process ends since static caches hold GL objects.
        engine::GLContext* context = nullptr;
        engine::Renderer* renderer = nullptr;
    };

    explicit GameHost(Config config);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Starts the game through its entry; false with `error` set when it cannot be started.
    bool start(engine::GameEntry& game, std::string* error);

    // One frame of `dt` seconds.
    void step(double dt = kFrame);
    // The frames `seconds` of game time take at 1/60 s, rounded to the nearest frame.
    void wait(double seconds);
    double gameTime() const { return gameTime_; }
    // Draws the scene only every n-th frame (long random runs); 1 draws every frame.
    void setDrawEvery(int n) { drawEvery_ = n; }

    // Input, in GL design coordinates, delivered at the start of the next frame.
    void touch(int finger, FingerGate::Phase phase, engine::Vec2 location);
    // Gestures, stepping the frames they take: a tap is down, then up one frame later; a drag
    // and a pinch move once a frame for `seconds`.
    void tap(engine::Vec2 at);
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    // Two fingers moving from start[0] to end[0] and from start[1] to end[1].
    void pinch(const std::array<engine::Vec2, 2>& start, const std::array<engine::Vec2, 2>& end,
               double seconds);
    void keyBack();
    void keyReturn();
    void type(const std::string& text);
    void background();
    void foreground();
    void reseed(uint64_t seed);

    // A PNG of the frame as last drawn, under the output folder.
    bool shot(const std::string& file, std::string* error);
    // The running scene's node tree as JSON, under the output folder.
    bool dump(const std::string& file, std::string* error);

    // Whether input reaches the game (the dispatcher is on), and for how long it has been off.
    bool inputEnabled() const;
    double inputOffSeconds() const { return inputOffSeconds_; }
    // Pictures the game failed to load that the manifest does not list, each reported once.
    std::vector<std::string> takeUnlistedPictures();

    const Config& config() const { return config_; }
    PlatformLayer& platform() { return platform_; }
    const engine::GameGlobals& globals() const { return globals_; }
    const engine::NativeCallbacks& natives() const { return natives_; }
    engine::Renderer& renderer() { return *renderer_; }
    // The window, when the host runs one.
    SdlGLContext* window() const { return window_; }

  private:
    bool makeContext(std::string* error);
    void moveFingers(const std::array<engine::Vec2, 2>& start,
                     const std::array<engine::Vec2, 2>& end, int fingers, double seconds);

    Config config_;
    PlatformLayer platform_;
    engine::GameGlobals globals_;
    engine::NativeCallbacks natives_;
    std::optional<AssetManifest> manifest_;
    engine::GLContext* context_ = nullptr;
    engine::Renderer* renderer_ = nullptr;
    SdlGLContext* window_ = nullptr;
    InputFeed input_;
    size_t failedLoadsSeen_ = 0;
    double gameTime_ = 0;
    uint64_t frames_ = 0;
    int drawEvery_ = 1;
    bool frameDrawn_ = false;
    double inputOffSeconds_ = 0;
    bool started_ = false;
};

}  // namespace host
