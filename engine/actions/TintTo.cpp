/*
 * Reads the target's colour at the start and mixes each channel separately towards the end colour.
 */
#include "engine/actions/TintTo.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

uint8_t mix(uint8_t from, uint8_t to, float t) {
    const float value = std::round(from + (to - from) * t);
    // A time outside 0 to 1 can leave the byte range: 0 to 255 at t = 1.2 gives 306, held at 255.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

}  // namespace

TintTo* TintTo::create(float duration, Rgb color) {
    auto* action = new (std::nothrow) TintTo();
    if (action != nullptr) {
        action->end_ = color;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void TintTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    start_ = target->color();
}

void TintTo::update(float t) {
    if (target_ != nullptr) {
        target_->setColor(
            {mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
    }
}

}  // namespace engine
