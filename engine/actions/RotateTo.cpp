#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new (std::nothrow) RotateTo();
    if (action != nullptr) {
        action->end_ = degrees;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // The short way round, in (-180, 180].
    float delta = std::fmod(end_ - target->rotation(), 360.0f);
    if (delta > 180) {
        delta -= 360;
    } else if (delta <= -180) {
        delta += 360;
    }
    delta_ = delta;
}

void RotateTo::update(float t) {
    // Counted back from the end so that t = 1 lands exactly on the requested angle.
    if (target_ != nullptr) {
        target_->setRotation(end_ - delta_ * (1 - t));
    }
}

}  // namespace engine
