/*
 * Takes the target out of its parent in a single update, passing on the cleanup choice that was
 * stored when the action was created.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new (std::nothrow) RemoveSelf();
    if (action != nullptr) {
        action->cleanup_ = cleanup;
    }
    return autoreleaseIfInitialised(action, action != nullptr);
}

void RemoveSelf::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->removeFromParent(cleanup_);
    }
}

}  // namespace engine
