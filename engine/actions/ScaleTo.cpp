/*
 * Interpolates each axis separately from the scale read at the start to its end value.
 */
#include "engine/actions/ScaleTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float sx, float sy) {
    auto* action = new (std::nothrow) ScaleTo();
    return autoreleaseIfInitialised(action, action && action->initWithScale(duration, sx, sy));
}

bool ScaleTo::initWithScale(float duration, float sx, float sy) {
    argX_ = sx;
    argY_ = sy;
    return initWithDuration(duration);
}

void ScaleTo::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    startX_ = target->scaleX();
    startY_ = target->scaleY();
    // The arguments stay unchanged while the end values are set at each start, so a subclass can
    // derive its own end from them and still be restarted.
    endX_ = argX_;
    endY_ = argY_;
}

void ScaleTo::update(float t) {
    if (target_ != nullptr) {
        target_->setScale(std::lerp(startX_, endX_, t), std::lerp(startY_, endY_, t));
    }
}

}  // namespace engine
