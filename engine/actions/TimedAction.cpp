/*
 * Sums the step times and turns them into a progress value for update.
 */
#include "engine/actions/TimedAction.h"

namespace engine {

bool TimedAction::initWithDuration(float duration) {
    duration_ = duration > 0 ? duration : 0;
    return true;
}

void TimedAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    done_ = false;
}

void TimedAction::step(float dt) {
    elapsed_ += dt;
    done_ = elapsed_ >= duration_ - kTolerance;
    // A zero duration is done at once, so it never divides.
    update(done_ ? 1.0f : static_cast<float>(elapsed_ / duration_));
}

}  // namespace engine
