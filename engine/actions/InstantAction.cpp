#include "engine/actions/InstantAction.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

void InstantAction::step(float /*dt*/) {
    // Set before update, so code run from there already sees the action as done.
    done_ = true;
    update(1);
}

}  // namespace engine
