/*
 * Reads the target's position at the start and interpolates from there to a fixed end.
 */
#include "engine/actions/MoveBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = new (std::nothrow) MoveBy();
    return autoreleaseIfInitialised(action, action && action->initWithDelta(duration, delta));
}

bool MoveBy::initWithDelta(float duration, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(duration);
}

void MoveBy::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->position();
    // Kept apart from delta_, so a restart adds the same delta to the new position: from 10 by 5
    // ends at 15, then at 20.
    end_ = start_ + delta_;
}

void MoveBy::update(float t) {
    if (target_ != nullptr) {
        target_->setPosition({std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t)});
    }
}

}  // namespace engine
