/*
 * Runs the frame loop and holds a counted reference to the running scene and to the pending one. A
 * replacement is only parked in next_ until mainLoop() swaps it in after the scheduler tick, so
 * code asking for it mid-tick finishes with the old scene still running. The function queue is the
 * only state behind a lock; the rest belongs to the main thread.
 */
#include "engine/director/Director.h"

#include "engine/render/Renderer.h"

#include <utility>

#include "engine/base/ReleasePool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Scene.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes that die during static destruction still reach it.
    static Director* director = new Director();
    return *director;
}

Director::Director() {
    scheduler_.setActionManager(&actionManager_);
}

void Director::reset() {
    // Both pointers are cleared before the scenes end, so their exit code no longer finds a
    // running or pending scene.
    Scene* running = std::exchange(running_, nullptr);
    Scene* next = std::exchange(next_, nullptr);
    if (next != nullptr && next != running) {
        next->cleanup();
        next->release();
    }
    if (running != nullptr) {
        endScene(running);
    }
    {
        std::lock_guard lock(queueMutex_);
        queue_.clear();
    }
    inputHook_ = nullptr;
    // Drained after the scenes ended, so objects their exit code autoreleased go as well.
    ReleasePool::instance().drain();
    actionManager_.clear();
    scheduler_.clear();
    eventDispatcher_.reset();
    frameSize_ = {768, 1024};
    designSize_ = {768, 1024};
    hasDesignResolution_ = false;
    frameInterval_ = 1.0 / 60.0;
    frameCount_ = 0;
    paused_ = false;
}

void Director::setFrameSize(Size size) {
    frameSize_ = size;
}

void Director::setDesignResolution(Size size) {
    designSize_ = size;
    hasDesignResolution_ = true;
}

void Director::mainLoop(double dt) {
    if (inputHook_) {
        inputHook_();
    }
    // A function posted by the input hook is already queued here and runs in this same frame.
    runQueuedFunctions();
    if (!paused_) {
        scheduler_.update(static_cast<float>(dt));
    }
    if (next_ != nullptr) {
        swapScene();
    }
    drawScene();
    // Drained after drawing, so objects autoreleased earlier in the frame last through it.
    ReleasePool::instance().drain();
    ++frameCount_;
}

void Director::runQueuedFunctions() {
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(queueMutex_);
        // Taken out under the lock but called outside it: a function may itself call
        // postToMainLoop(), which would otherwise deadlock.
        functions.swap(queue_);
    }
    for (auto& function : functions) {
        function();
    }
}

void Director::purgeCachedData() {
    FrameCache::instance().removeUnusedSpriteFrames();
    TextureCache::instance().removeUnused();
}

void Director::postToMainLoop(std::function<void()> function) {
    std::lock_guard lock(queueMutex_);
    queue_.push_back(std::move(function));
}

void Director::runScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (running_ != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    // Set before the entry callbacks, so they already see this scene as the running one.
    running_ = scene;
    scene->onEnter();
    scene->onEnterFinished();
}

void Director::replaceScene(Scene* scene) {
    // Asking again for the scene already pending must not take a second reference.
    if (scene == nullptr || scene == next_) {
        return;
    }
    scene->retain();
    if (next_ != nullptr) {
        next_->release();
    }
    next_ = scene;
}

void Director::swapScene() {
    Scene* outgoing = running_;
    // Emptied before any callback runs, so a replacement requested during entry or exit is kept
    // for the next frame.
    Scene* incoming = std::exchange(next_, nullptr);
    if (incoming == outgoing) {
        incoming->release();  // replacing a scene by itself changes nothing
        return;
    }
    // Only the scene the transition has entered skips the entry (another scene may replace a
    // transition before it hands over).
    const bool fromTransition =
        outgoing != nullptr && outgoing->isTransition() && incoming->isRunning();
    // The reference held by next_ passes to running_ without another retain. Exit and entry
    // callbacks below already see the incoming scene.
    running_ = incoming;
    // A transition takes over the outgoing scene; otherwise it ends here.
    if (outgoing != nullptr && !incoming->isTransition()) {
        endScene(outgoing);
    } else if (outgoing != nullptr) {
        // Drops only the director's reference, without exit or cleanup; the transition needs its
        // own reference to go on using the scene.
        outgoing->release();
    }
    // A scene coming out of a transition was entered by it.
    if (!fromTransition) {
        incoming->onEnter();
        incoming->onEnterFinished();
    }
}

void Director::endScene(Scene* scene) {
    // A scene that is not running skips the exit callbacks but is still cleaned up. The release
    // comes last because it may delete the scene.
    if (scene->isRunning()) {
        scene->onExitStarting();
        scene->onExit();
    }
    scene->cleanup();
    scene->release();
}

void Director::drawScene() {
    // Without a renderer nothing is drawn.
    if (renderer_ == nullptr || running_ == nullptr) {
        return;
    }
    // Compared on each draw, so a changed frame size or design resolution reaches the renderer
    // before the frame begins.
    if (!(renderer_->designSize() == windowSize())) {
        renderer_->setDesignSize(windowSize());
    }
    renderer_->beginFrame();
    running_->visit(*renderer_, AffineTransform::identity(), 0);
    renderer_->endFrame();
}

}  // namespace engine
