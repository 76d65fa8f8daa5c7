/*
 * Picks the shorter direction at the start, then interpolates between two plain angles.
 */
#include "engine/actions/RotateTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new (std::nothrow) RotateTo();
    if (action != nullptr) {
        action->destination_ = degrees;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    // The short way round, in (-180, 180].
    start_ = target->rotation();
    // The remainder keeps its sign and lies within (-360, 360), so one correction is enough. From
    // 350 to 10 it is -340, which becomes 20, and the turn ends at 370.
    float delta = std::fmod(destination_ - start_, 360.0f);
    if (delta > 180) {
        delta -= 360;
    } else if (delta <= -180) {
        delta += 360;
    }
    end_ = start_ + delta;
}

void RotateTo::update(float t) {
    if (target_ != nullptr) {
        target_->setRotation(std::lerp(start_, end_, t));
    }
}

}  // namespace engine
