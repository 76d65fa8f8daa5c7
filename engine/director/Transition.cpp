/*
 * Runs two scenes side by side while one replaces the other. Initialisation picks and retains
 * both, start() enters the incoming one with input off, and finish() schedules handOver(), which
 * asks the director to replace this transition. The director's change of scene leads back to
 * stop(), which settles both scenes according to whether the hand-over took place.
 */
#include "engine/director/Transition.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/director/Director.h"

namespace engine {

Transition* Transition::create(float duration, Scene* incoming) {
    auto* transition = new (std::nothrow) Transition();
    return autoreleaseIfInitialised(transition,
                                    transition && transition->initWithDuration(duration, incoming));
}

bool Transition::initWithDuration(float duration, Scene* incoming) {
    Director& director = Director::instance();
    if (incoming == nullptr || incoming == director.runningScene()) {
        log("Transition: the incoming scene is missing or already running");
        return false;
    }
    if (!Scene::init()) {
        return false;
    }
    duration_ = duration;
    incoming_ = incoming;
    Scene* outgoing = director.runningScene();
    if (outgoing == nullptr) {
        outgoing = Scene::create();
        if (outgoing == nullptr) {
            return false;
        }
        outgoing->onEnter();
    }
    outgoing_ = outgoing;
    return true;
}

void Transition::onEnter() {
    start();
}

void Transition::onExit() {
    stop();
}

void Transition::start() {
    Scene::onEnter();
    Director::instance().eventDispatcher().setEnabled(false);
    outgoing_->onExitStarting();
    incoming_->onEnter();
}

void Transition::stop() {
    Scene::onExit();
    Director& director = Director::instance();
    director.eventDispatcher().setEnabled(true);
    // The check keeps a scene that has already exited from exiting twice.
    if (outgoing_->isRunning()) {
        outgoing_->onExit();
    }
    outgoing_->cleanup();
    // Tells a completed hand-over from an early end. This relies on the director having set its
    // new running scene before the transition exits.
    if (director.runningScene() == incoming_.get()) {
        incoming_->onEnterFinished();
        return;
    }
    // Ended before it handed over (the director was reset or another scene replaced it): the
    // incoming scene never becomes the running one, so it leaves too.
    if (incoming_->isRunning()) {
        incoming_->onExitStarting();
        incoming_->onExit();
    }
    incoming_->cleanup();
}

void Transition::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint32_t flags) {
    outgoing_->visit(renderer, parentToWorld, flags);
    incoming_->visit(renderer, parentToWorld, flags);
    Scene::visit(renderer, parentToWorld, flags);
}

void Transition::hideOutShowIn() {
    incoming_->setVisible(true);
    outgoing_->setVisible(false);
}

void Transition::finish() {
    for (Scene* scene : {incoming_.get(), outgoing_.get()}) {
        scene->setPosition(0, 0);
        scene->setScale(1);
        scene->setRotation(0);
    }
    incoming_->setVisible(true);
    // Deferred because the caller may be an action of this very transition, which the replacement
    // would tear down while it is still executing.
    scheduleOnce(&Transition::handOver, 0);
}

void Transition::handOver(float /*dt*/) {
    Director::instance().replaceScene(incoming_.get());
}

}  // namespace engine
