/*
 * Walks through its actions along one time line, using the end times summed up at creation. The
 * loop in update finishes every action the time has passed before it feeds the current one, so a
 * long step skips none. The last action stays started until stop().
 */
#include "engine/actions/Sequence.h"

namespace engine {

Sequence* Sequence::create(std::vector<Action*> actions) {
    auto* action = new (std::nothrow) Sequence();
    return autoreleaseIfInitialised(action, action && action->initWithActions(std::move(actions)));
}

bool Sequence::initWithActions(std::vector<Action*> actions) {
    double end = 0;
    for (Action* action : actions) {
        if (action != nullptr) {
            end += action->duration();
            actions_.emplace_back(action);
            ends_.push_back(end);
        }
    }
    return initWithDuration(static_cast<float>(end));
}

void Sequence::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) {
        currentStarted_ = false;
        actions_[current_]->stop();
    }
    TimedAction::stop();
}

void Sequence::finishCurrent() {
    Action* action = actions_[current_];
    // Cleared before the call, so a nested stop() does not stop this action again.
    currentStarted_ = false;
    action->stop();
    ++current_;
}

void Sequence::step(float dt) {
    // An endless last action gets the raw time steps, but only after update has started it.
    const bool inEndlessTail = isEndless() && currentStarted_ && current_ + 1 == actions_.size();
    if (inEndlessTail) {
        actions_.back()->step(dt);
    } else {
        TimedAction::step(dt);
    }
}

void Sequence::update(float t) {
    const double time = static_cast<double>(t) * duration();
    // Every action before the last ends once the time reaches its end; the last one takes
    // times past its end too (eased overshoot).
    while (target_ != nullptr && current_ < actions_.size()) {
        Action* action = actions_[current_];
        if (!currentStarted_) {
            // Set first, so a stop() during the start still reaches this action.
            currentStarted_ = true;
            action->startWithTarget(target_);
        }
        const double begin = current_ == 0 ? 0 : ends_[current_ - 1];
        const double end = ends_[current_];
        const bool reached = time >= end - kTolerance;
        if (reached && current_ + 1 < actions_.size()) {
            action->update(1);
            if (target_ == nullptr) {
                return;  // the action stopped the sequence
            }
            finishCurrent();
            continue;
        }
        const double length = end - begin;
        const bool landed = reached && t <= 1;
        // With lengths 1 and 2, t = 0.5 is time 1.5, so the second action gets 0.25. A zero length
        // gets 1, avoiding the division.
        action->update(landed || length <= 0 ? 1.0f : static_cast<float>((time - begin) / length));
        return;
    }
}

}  // namespace engine
