/*
 * Plays one action over and over by mapping the total time to a round and a time within it. The
 * loop in update can close several rounds in one call, so a long step skips none. The last round
 * is left running until stop().
 */
#include "engine/actions/Repeat.h"

namespace engine {

Repeat* Repeat::create(Action* action, unsigned times) {
    if (action == nullptr) {
        return nullptr;
    }
    auto* repeat = new (std::nothrow) Repeat();
    if (repeat != nullptr) {
        repeat->action_ = action;
        repeat->times_ = times > 0 ? times : 1;
    }
    return autoreleaseIfInitialised(
        repeat, repeat && repeat->initWithDuration(action->duration() * static_cast<float>(times)));
}

void Repeat::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    round_ = 0;
    roundStarted_ = false;
}

void Repeat::stop() {
    if (roundStarted_) {
        // Cleared first, so a nested stop() does not stop the action twice.
        roundStarted_ = false;
        action_->stop();
    }
    TimedAction::stop();
}

void Repeat::update(float t) {
    const double length = action_->duration();
    const double time = static_cast<double>(t) * duration();
    while (target_ != nullptr) {
        if (!roundStarted_) {
            roundStarted_ = true;
            action_->startWithTarget(target_);
        }
        const double begin = round_ * length;
        const bool reached = time >= begin + length - kTolerance;
        // With no length, each round is reached at once and all of them run in this call.
        if (reached && round_ + 1 < times_) {
            action_->update(1);
            if (target_ == nullptr) {
                return;  // the action stopped the repeat
            }
            roundStarted_ = false;
            action_->stop();
            ++round_;
            continue;
        }
        const bool landed = reached && t <= 1;
        // For 3 rounds of 1 s, t = 0.5 is time 1.5, so round 1 gets 0.5.
        action_->update(landed || length <= 0 ? 1.0f : static_cast<float>((time - begin) / length));
        return;
    }
}

}  // namespace engine
