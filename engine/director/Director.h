#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scheduler/Scheduler.h"

namespace engine {

class Renderer;
class Scene;

// Runs the frame. `mainLoop(dt)`:
//   1. the input hook (the host delivers its touches and keys), then the functions posted to the
//   main loop, in
//      arrival order;
//   2. a scheduler tick (actions, updates, timers), unless paused;
//   3. a pending scene replacement;
//   4. drawing of the running scene;
//   5. the release pool drains.
// Transitions: `replaceScene(transition)` makes the transition the running scene at step 3 and
// leaves the outgoing scene to it (see Scene::isTransition); when it is done the transition calls
// `replaceScene(incoming)`.
class Director {
  public:
    static Director& instance();

    // Fresh state (tests): the running and pending scenes end (exit, cleanup), queues, scheduler,
    // actions and dispatcher are emptied, the pool drains, sizes and interval go back to defaults.
    void reset();

    // Window size: the frame size the host reports until a design resolution is set, then the
    // design size (exact fit).
    void setFrameSize(Size size);
    Size frameSize() const { return frameSize_; }
    void setDesignResolution(Size size);
    bool hasDesignResolution() const { return hasDesignResolution_; }
    Size windowSize() const { return hasDesignResolution_ ? designSize_ : frameSize_; }
    Size visibleSize() const { return windowSize(); }
    Vec2 visibleOrigin() const { return {}; }

    void setFrameInterval(double seconds) { frameInterval_ = seconds; }
    double frameInterval() const { return frameInterval_; }

    // One frame; dt in seconds.
    void mainLoop(double dt);
    uint64_t frameCount() const { return frameCount_; }

    // Starts `scene` at once when none runs; otherwise the same as replaceScene.
    void runScene(Scene* scene);
    // Swapped in at step 3 of the frame; the last call before the swap wins.
    void replaceScene(Scene* scene);
    // Null before any scene; the transition itself while one runs.
    Scene* runningScene() const { return running_; }
    Scene* nextScene() const { return next_; }

    // Stops scheduler ticks (actions and timers hold still); drawing goes on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Drops what the engine keeps for reuse and nothing uses now: cached sprite frames and
    // textures. Nodes keep the pictures they show.
    void purgeCachedData();

    // Thread-safe: runs `function` at step 1 of the next frame. Functions posted while step 1 runs
    // wait for the next frame.
    void postToMainLoop(std::function<void()> function);
    // Runs first in step 1: the host delivers its queued input here.
    void setInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    EventDispatcher& eventDispatcher() { return eventDispatcher_; }

    // Non-owning; null means nothing is drawn.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* renderer() const { return renderer_; }
    // Step 4.
    void drawScene();

  private:
    Director();
    void runQueuedFunctions();
    void swapScene();
    void endScene(Scene* scene);

    Size frameSize_{768, 1024};
    Size designSize_{768, 1024};
    bool hasDesignResolution_ = false;
    double frameInterval_ = 1.0 / 60.0;
    uint64_t frameCount_ = 0;
    bool paused_ = false;
    Scene* running_ = nullptr;  // retained
    Scene* next_ = nullptr;     // retained
    std::mutex queueMutex_;
    std::vector<std::function<void()>> queue_;
    std::function<void()> inputHook_;
    ActionManager actionManager_;
    Scheduler scheduler_;
    EventDispatcher eventDispatcher_;
    Renderer* renderer_ = nullptr;
};

}  // namespace engine
