/*
 * Shows the target in the single update an instant action gets, ignoring the time passed in.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new (std::nothrow) Show();
    return autoreleaseIfInitialised(action, action != nullptr);
}

void Show::update(float /*t*/) {
    if (target_ != nullptr) {
        target_->setVisible(true);
    }
}

}  // namespace engine
