/*
 * Reuses the hops of JumpBy with a zero delta and a fixed end point.
 */
#include "engine/actions/JumpTo.h"

#include "engine/scene/Node.h"

namespace engine {

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps) {
    auto* action = new (std::nothrow) JumpTo();
    if (action != nullptr) {
        action->destination_ = position;
    }
    return autoreleaseIfInitialised(action,
                                    action && action->initWithJump(duration, {}, height, jumps));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Must follow the base call, which sets end_ to the start position plus the zero delta.
    end_ = destination_;
}

}  // namespace engine
