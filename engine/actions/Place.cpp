/*
 * Puts the target at a position stored at creation, in the one update that an instant action makes
 * of its step.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(Vec2 position) {
    auto* action = new (std::nothrow) Place();
    if (action != nullptr) {
        action->position_ = position;
    }
    return autoreleaseIfInitialised(action, action != nullptr);
}

void Place::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setPosition(position_);
    }
}

}  // namespace engine
