/*
 * Hides the target in the single update an instant action gets, ignoring the time passed in.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new (std::nothrow) Hide();
    return autoreleaseIfInitialised(action, action != nullptr);
}

void Hide::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(false);
    }
}

}  // namespace engine
