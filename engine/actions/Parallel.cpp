/*
 * Starts all its actions together and feeds each one its own share of the common time. An action
 * shorter than the whole is finished and stopped on the way, while the longest stay active until
 * stop(). The finished_ flags, one per action, keep an ended action from being updated or stopped
 * again.
 */
#include "engine/actions/Parallel.h"

#include <algorithm>

namespace engine {

Parallel* Parallel::create(std::vector<Action*> actions) {
    auto* action = new (std::nothrow) Parallel();
    return autoreleaseIfInitialised(action, action && action->initWithActions(std::move(actions)));
}

bool Parallel::initWithActions(std::vector<Action*> actions) {
    float longest = 0;
    for (Action* action : actions) {
        if (action != nullptr) {
            longest = std::max(longest, action->duration());
            actions_.emplace_back(action);
        }
    }
    finished_.assign(actions_.size(), false);
    return initWithDuration(longest);
}

void Parallel::startWithTarget(Node* target) {
    TimedAction::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) {
        action->startWithTarget(target);
    }
}

void Parallel::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) {
            // Marked before the call, so a nested stop() passes over this action.
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
    TimedAction::stop();
}

void Parallel::update(float t) {
    const double total = duration();
    const double time = static_cast<double>(t) * total;
    for (std::size_t i = 0; i < actions_.size() && target_ != nullptr; ++i) {
        if (finished_[i]) {
            continue;
        }
        Action* action = actions_[i];
        const double length = action->duration();
        // The longest actions follow t itself (eased overshoot included); shorter ones end
        // once the time reaches their end.
        if (length >= total) {
            action->update(total > 0 ? t : 1.0f);
        } else if (time >= length - kTolerance) {
            action->update(1);
            // A null target means the update stopped the whole group, and stop() has then dealt
            // with this action.
            if (target_ != nullptr) {
                finished_[i] = true;
                action->stop();
            }
        } else {
            // With lengths 1 and 2, t = 0.25 is time 0.5, so the shorter action gets 0.5.
            action->update(static_cast<float>(time / length));
        }
    }
}

}  // namespace engine
