/*
 * Switches a node's visibility from the progress value and puts back the visibility saved at the
 * start, also when stopped early.
 */
#include "engine/actions/Blink.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    auto* action = new (std::nothrow) Blink();
    if (action != nullptr) {
        action->times_ = times > 0 ? times : 1;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void Blink::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    startVisible_ = target->isVisible();
}

void Blink::stop() {
    // Restored before the base stop, which forgets the target.
    if (target_ != nullptr) {
        target_->setVisible(startVisible_);
    }
    TimedAction::stop();
}

void Blink::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    if (t >= 1 || t <= 0) {
        target_->setVisible(startVisible_);
        return;
    }
    // With times_ 2, t = 0.3 gives phase 0.6, so visible; t = 0.6 gives 0.2, so hidden.
    const float phase = std::fmod(t * static_cast<float>(times_), 1.0f);
    target_->setVisible(phase > 0.5f);
}

}  // namespace engine
