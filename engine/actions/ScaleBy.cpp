/*
 * Turns the factors kept by ScaleTo into end values relative to the target's start scale.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float scale) {
    return create(duration, scale, scale);
}

ScaleBy* ScaleBy::create(float duration, float sx, float sy) {
    auto* action = new (std::nothrow) ScaleBy();
    return autoreleaseIfInitialised(action, action && action->initWithScale(duration, sx, sy));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // Needs the start scale that the base call has just read: 2 times 1.5 ends at 3.
    endX_ = startX_ * argX_;
    endY_ = startY_ * argY_;
}

}  // namespace engine
