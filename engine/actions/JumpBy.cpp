/*
 * Moves the target along a straight line and adds a parabolic lift on top, both computed from the
 * values read at the start.
 */
#include "engine/actions/JumpBy.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps) {
    auto* action = new (std::nothrow) JumpBy();
    return autoreleaseIfInitialised(action,
                                    action && action->initWithJump(duration, delta, height, jumps));
}

bool JumpBy::initWithJump(float duration, Vec2 delta, float height, int jumps) {
    delta_ = delta;
    height_ = height;
    jumps_ = jumps > 0 ? jumps : 1;
    return initWithDuration(duration);
}

void JumpBy::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->position();
    // Worked out anew at each start, so a repeated jump goes on from where the target then is.
    end_ = start_ + delta_;
}

void JumpBy::update(float t) {
    if (target_ == nullptr) {
        return;
    }
    // t = 1 is a landing, not the start of another hop.
    const float hop = t >= 1 ? 0 : std::fmod(t * static_cast<float>(jumps_), 1.0f);
    // Peaks at height_ when hop is 0.5: with 2 jumps, that is at t = 0.25 and 0.75.
    const float lift = height_ * 4 * hop * (1 - hop);
    target_->setPosition({std::lerp(start_.x, end_.x, t), std::lerp(start_.y, end_.y, t) + lift});
}

}  // namespace engine
