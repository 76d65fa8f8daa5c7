/*
 * Moves a node's opacity in a straight line from the value read at the start to a fixed end value.
 */
#include "engine/actions/FadeTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new (std::nothrow) FadeTo();
    return autoreleaseIfInitialised(action, action && action->initWithOpacity(duration, opacity));
}

bool FadeTo::initWithOpacity(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->opacity();
}

void FadeTo::update(float t) {
    if (target_ != nullptr) {
        // Eased progress can pass 1: from 0 to 255, t = 1.1 gives about 280, which must be clamped
        // before it fits uint8_t.
        const float value = std::round(start_ + (end_ - start_) * t);
        target_->setOpacity(static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f)));
    }
}

}  // namespace engine
