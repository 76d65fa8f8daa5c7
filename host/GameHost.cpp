/*
 * Drives the game frame by frame from outside. Starting it prepares folders, manifest, random
 * seed, natives, context and renderer, then launches the application; stepping, gestures and
 * screenshots use that context and renderer, so a successful start must come first. Waits and
 * gestures are loops around the single-frame step. Input is only queued when it is fed in, and a
 * hook given to the director delivers it. The director therefore holds a reference back to this
 * host, which the destructor takes away.
 */
#include "host/GameHost.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/TextField.h"
#include "host/SdlGLContext.h"
#include "host/TreeDump.h"

namespace host {

namespace {

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

}  // namespace

GameHost::GameHost(Config config)
    : config_(std::move(config)),
      platform_(engine::NativeMethods::instance(),
                {withSeparator(config_.writable), withSeparator(config_.output)}) {}

// The hook captures this host, so it has to be gone before the host is. The context and renderer
// are only detached from the director, not deleted.
GameHost::~GameHost() {
    engine::Director::instance().setInputHook(nullptr);
    engine::Director::instance().setRenderer(nullptr);
}

bool GameHost::start(engine::GameEntry& game, std::string* error) {
    namespace fs = std::filesystem;
    // With an error code the calls do not throw, and a failure does not stop the start; shot and
    // dump report it later if their files cannot be written.
    std::error_code failure;
    fs::create_directories(config_.writable, failure);
    fs::create_directories(config_.output, failure);
    engine::Files& files = engine::Files::instance();
    files.setSearchPaths({config_.assets + "/Vek"});
    files.setWritablePath(config_.writable);
    // Loads that failed before this host started (an earlier host in the process) are not ours.
    failedLoadsSeen_ = engine::TextureCache::instance().failedLoads().size();
    // A missing or bad manifest is only logged: the game still starts, and takeUnlistedPictures
    // then returns an empty list.
    std::string manifestError;
    manifest_ = AssetManifest::load(config_.assets + "/manifest.tsv", &manifestError);
    if (!manifest_) {
        engine::log("host: no picture check: %s", manifestError.c_str());
    }
    // Comes before any call into the game, so its first random draws already follow the configured
    // seed.
    engine::Random::seedAll(config_.seed);
    platform_.install();

    game.registerGlobals(globals_);
    game.registerNatives(natives_);
    // A phone mounts its expansion file and reports the folder; the search path above lets the
    // splash load before that report lands on the first frame.
    natives_.call("getMountFilePath", engine::NativeArgs({config_.assets}));
    game.startHook();
    engine::Application* application = engine::Application::instance();
    if (application == nullptr) {
        *error = "the game's start hook made no application";
        return false;
    }
    // Has to precede makeContext, which is where the host creates a context of its own.
    engine::GLContext::setAttributes(application->glContextAttributes());
    if (!makeContext(error)) {
        return false;
    }
    // Frame size, renderer and input hook are all in place before the launch handler runs, since
    // that handler may already start a scene, as EmptyApplication does.
    engine::Director& director = engine::Director::instance();
    director.setFrameSize(
        {static_cast<float>(context_->frameWidth()), static_cast<float>(context_->frameHeight())});
    renderer_->setDesignSize({kDesignWidth, kDesignHeight});
    director.setRenderer(renderer_);
    // Asks for the multi-touch switch at each delivery instead of fixing its value at launch.
    director.setInputHook([this] { input_.deliver(platform_.multiTouchEnabled()); });
    if (!application->didFinishLaunching()) {
        *error = "the game's launch handler failed";
        return false;
    }
    started_ = true;
    return true;
}

bool GameHost::makeContext(std::string* error) {
    context_ = config_.context;
    renderer_ = config_.renderer;
    // The supplied pair is used only when both are given; with just one of them, the host makes
    // both itself.
    if (context_ != nullptr && renderer_ != nullptr) {
        return true;
    }
    if (config_.window) {
        window_ = SdlGLContext::create(kDesignWidth, kDesignHeight, "Glimmerwick").release();
        context_ = window_;
    } else {
        context_ = engine::HeadlessGLContext::create(kDesignWidth, kDesignHeight).release();
    }
    if (context_ == nullptr) {
        *error = config_.window ? "cannot open the window" : "cannot make the headless GL context";
        return false;
    }
    renderer_ = new engine::Renderer(*context_);
    return true;
}

void GameHost::step(double dt) {
    engine::Director& director = engine::Director::instance();
    context_->makeCurrent();
    ++frames_;
    // With drawEvery_ at 3, frames 3, 6 and 9 are drawn. The max turns zero or a negative value
    // into 1, which avoids a division by zero and draws every frame.
    bool draw = frames_ % static_cast<uint64_t>(std::max(1, drawEvery_)) == 0;
    // The game's own render textures draw through the renderer either way; only the frame's
    // drawing of the scene is skipped.
    director.setRenderer(draw ? renderer_ : nullptr);
    director.mainLoop(dt);
    // Put back straight after the loop, so that code running between frames finds a renderer even
    // when this frame was not drawn.
    director.setRenderer(renderer_);
    frameDrawn_ = draw;
    if (window_) {
        window_->setTitle(platform_.notice().empty() ? "Glimmerwick"
                                                     : "Glimmerwick: " + platform_.notice());
    }
    context_->present();
    gameTime_ += dt;
    // Back to zero as soon as a frame ends with the dispatcher on; otherwise it grows by this
    // frame's dt.
    inputOffSeconds_ = director.eventDispatcher().isEnabled() ? 0 : inputOffSeconds_ + dt;
}

void GameHost::wait(double seconds) {
    // 0.5 s gives 30 frames, 0.01 s is 0.6 of a frame and gives one, and 0.005 s is 0.3 and gives
    // none.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        step();
    }
}

void GameHost::touch(int finger, FingerGate::Phase phase, engine::Vec2 location) {
    input_.touch(finger, phase, location);
}

void GameHost::tap(engine::Vec2 at) {
    touch(0, FingerGate::Phase::Began, at);
    step();
    touch(0, FingerGate::Phase::Ended, at);
    step();
}

void GameHost::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    // The second finger's points only fill the arrays; the count of 1 keeps them from being used.
    moveFingers({from, from}, {to, to}, 1, seconds);
}

void GameHost::pinch(const std::array<engine::Vec2, 2>& start,
                     const std::array<engine::Vec2, 2>& end, double seconds) {
    moveFingers(start, end, 2, seconds);
}

// Presses, each round of moves and lifts are queued for all fingers before a step, so InputFeed
// can send them as one event. The press and the lift take a frame each on top of the moves: 0.1 s
// makes 6 move frames and 8 steps in all.
void GameHost::moveFingers(const std::array<engine::Vec2, 2>& start,
                           const std::array<engine::Vec2, 2>& end, int fingers, double seconds) {
    for (int f = 0; f < fingers; ++f) {
        touch(f, FingerGate::Phase::Began, start[f]);
    }
    step();
    // At least one move frame, so a gesture of zero seconds still jumps to its end point.
    int frames = std::max(1, static_cast<int>(std::lround(seconds / kFrame)));
    // Counting from 1 to frames makes t reach 1 on the last move. Going from x 0 to 60 in 6
    // frames, the moves land on 10, 20 and so on up to 60.
    for (int i = 1; i <= frames; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(frames);
        for (int f = 0; f < fingers; ++f) {
            engine::Vec2 at(start[f].x + (end[f].x - start[f].x) * t,
                            start[f].y + (end[f].y - start[f].y) * t);
            touch(f, FingerGate::Phase::Moved, at);
        }
        step();
    }
    for (int f = 0; f < fingers; ++f) {
        touch(f, FingerGate::Phase::Ended, end[f]);
    }
    step();
}

void GameHost::keyBack() {
    input_.keyBack();
}
void GameHost::keyReturn() {
    input_.keyReturn();
}

void GameHost::type(const std::string& text) {
    input_.type(text);
}

// Calls the application at once, unlike touches and keys, which wait for the next delivery.
// Without an application nothing happens.
void GameHost::background() {
    if (engine::Application* application = engine::Application::instance()) {
        application->didEnterBackground();
    }
}

void GameHost::foreground() {
    if (engine::Application* application = engine::Application::instance()) {
        application->willEnterForeground();
    }
}

void GameHost::reseed(uint64_t seed) {
    engine::Random::seedAll(seed);
}

bool GameHost::shot(const std::string& file, std::string* error) {
    std::string path = withSeparator(config_.output) + file;
    std::error_code failure;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), failure);
    context_->makeCurrent();
    // The last step may have skipped drawing, so the scene is drawn now. The flag is then set so
    // that a second shot before the next step does not draw again.
    if (!frameDrawn_) {
        engine::Director::instance().drawScene();
        frameDrawn_ = true;
    }
    bool saved = renderer_->saveFrameToFile(path);
    // Between frames: what the capture made goes now, as at the end of a frame.
    engine::ReleasePool::instance().drain();
    if (!saved) {
        *error = "cannot write the screenshot " + path;
    }
    return saved;
}

bool GameHost::dump(const std::string& file, std::string* error) {
    std::string path = withSeparator(config_.output) + file;
    std::ofstream out(path, std::ios::binary);
    out << TreeDump::json(engine::Director::instance().runningScene()) << "\n";
    // The stream stays failed after an unsuccessful open or write, so this one test covers both.
    if (!out.flush()) {
        *error = "cannot write the tree dump " + path;
        return false;
    }
    return true;
}

bool GameHost::inputEnabled() const {
    return engine::Director::instance().eventDispatcher().isEnabled();
}

std::vector<std::string> GameHost::takeUnlistedPictures() {
    const std::vector<std::string>& failed = engine::TextureCache::instance().failedLoads();
    std::vector<std::string> unlisted;
    // The min gives an empty range, not an overrun, should the list now be shorter than the mark.
    for (size_t i = std::min(failedLoadsSeen_, failed.size()); i < failed.size(); ++i) {
        // Absolute paths come from the platform (the more-apps picture), not from the pack.
        bool absolute = !failed[i].empty() && failed[i].front() == '/';
        if (manifest_ && !absolute && !manifest_->contains(failed[i])) {
            unlisted.push_back(failed[i]);
        }
    }
    // Moves the mark past everything looked at, including listed and absolute names, so the next
    // call starts with newer failures.
    failedLoadsSeen_ = failed.size();
    return unlisted;
}

}  // namespace host
