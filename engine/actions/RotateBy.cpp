/*
 * Reads the target's rotation at the start and interpolates to that plus a fixed turn.
 */
#include "engine/actions/RotateBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new (std::nothrow) RotateBy();
    if (action != nullptr) {
        action->delta_ = degrees;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->rotation();
}

void RotateBy::update(float t) {
    if (target_ != nullptr) {
        // The sum is not wrapped, so 350 by 30 runs up to 380 instead of jumping back to 20.
        target_->setRotation(std::lerp(start_, start_ + delta_, t));
    }
}

}  // namespace engine
