/*
 * Repeats one action by stopping and restarting it whenever it reports done, on the same target,
 * until this wrapper is itself stopped.
 */
#include "engine/actions/Forever.h"

#include "engine/actions/TimedAction.h"

namespace engine {

Forever* Forever::create(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* forever = new (std::nothrow) Forever();
    if (forever != nullptr) {
        forever->action_ = action;
    }
    return autoreleaseIfInitialised(forever, forever != nullptr);
}

void Forever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    action_->startWithTarget(target);
}

void Forever::stop() {
    if (target_ != nullptr) {
        action_->stop();
    }
    Action::stop();
}

void Forever::step(float dt) {
    action_->step(dt);
    // The inner step may have stopped this wrapper, in which case there is no target to restart
    // on.
    if (target_ == nullptr || !action_->isDone()) {
        return;
    }
    // Carry the time past the end into the next round, so the period counts from the start.
    const auto* timed = dynamic_cast<const TimedAction*>(action_.get());
    // A 1 second action that has reached 1.05 starts its next round 0.05 seconds in; an action
    // that is not timed carries nothing over.
    const double excess = timed != nullptr ? timed->elapsed() - timed->duration() : 0;
    action_->stop();
    action_->startWithTarget(target_);
    if (excess > 0 && action_->duration() > TimedAction::kTolerance) {
        action_->step(static_cast<float>(excess));
    }
}

void Forever::update(float /*t*/) {}

}  // namespace engine
