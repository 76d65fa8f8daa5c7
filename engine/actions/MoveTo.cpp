/*
 * Reuses the interpolation of MoveBy, replacing only its end point.
 */
#include "engine/actions/MoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* action = new (std::nothrow) MoveTo();
    if (action != nullptr) {
        action->destination_ = position;
    }
    return autoreleaseIfInitialised(action, action && action->initWithDelta(duration, {}));
}

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Comes after the base call, which would otherwise overwrite it with start plus zero.
    end_ = destination_;
}

}  // namespace engine
