/*
 * Keeps one shared record per target, holding its pause flag and raw pointers to its live entries,
 * while the entry vectors own the timers and updates. Cancelling or replacing work flags the entry
 * dead and unlinks it from the record; the memory goes when compact() runs at the end of a tick.
 * That keeps indices and references steady while callbacks schedule and cancel work in the middle
 * of a pass.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"

namespace engine {

// Shared by a target's timers and its update, so one pause flag holds them all; the pointers here
// do not own.
struct Scheduler::TargetState {
    bool paused = false;
    std::unordered_map<std::string, Timer*> timers;
    UpdateEntry* update = nullptr;
};

struct Scheduler::Timer {
    Callback callback;
    TargetState* state = nullptr;
    double interval = 0;
    double threshold = 0;  // elapsed time at which it fires next
    double elapsed = 0;
    // Time since the previous call, reset to 0 on firing, whereas `elapsed` keeps the remainder
    // past the threshold.
    double sinceCall = 0;
    unsigned repeat = 0;
    unsigned calls = 0;
    // Number of the tick that scheduled it, or 0 outside a tick; update() raises tick_ before work
    // runs, so 0 matches no tick.
    uint64_t addedInTick = 0;
    bool fresh = true;
    bool dead = false;
};

struct Scheduler::UpdateEntry {
    Callback callback;
    TargetState* state = nullptr;
    int priority = 0;
    uint64_t addedInTick = 0;
    bool dead = false;
};

Scheduler::Scheduler() = default;

// Defined here, where the entry types are complete, because the unique_ptr members need that to
// delete them.
Scheduler::~Scheduler() = default;

// `paused` counts only when the record is created; a known target keeps its current pause flag.
Scheduler::TargetState& Scheduler::stateFor(const Object* target, bool paused) {
    auto& state = targets_[target];
    if (!state) {
        state = std::make_unique<TargetState>();
        state->paused = paused;
    }
    return *state;
}

const Scheduler::TargetState* Scheduler::findState(const Object* target) const {
    const auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

void Scheduler::schedule(Callback callback, Object* target, const std::string& key, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!callback) {
        return;
    }
    TargetState& state = stateFor(target, paused);
    Timer*& slot = state.timers[key];
    if (slot != nullptr) {
        slot->dead = true;  // replaced, counted afresh from this call
        hasDead_ = true;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->state = &state;
    timer->interval = std::max(interval, 0.0f);
    // With delay 2 and interval 0.5 it is due at 2, 2.5 and 3 seconds; a delay of 0 or less falls
    // back to the interval.
    timer->threshold = delay > 0 ? delay : timer->interval;
    timer->repeat = repeat;
    timer->addedInTick = ticking_ ? tick_ : 0;
    slot = timer.get();
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const Object* target, const std::string& key) {
    const auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    auto& timers = it->second->timers;
    const auto found = timers.find(key);
    if (found != timers.end()) {
        // Unlinked now, but the Timer itself stays in timers_ until compact(), as its own callback
        // may be the one running.
        found->second->dead = true;
        hasDead_ = true;
        timers.erase(found);
    }
}

bool Scheduler::isScheduled(const Object* target, const std::string& key) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->timers.contains(key);
}

void Scheduler::scheduleUpdate(Callback callback, Object* target, int priority, bool paused) {
    if (!callback) {
        return;
    }
    TargetState& state = stateFor(target, paused);
    if (state.update != nullptr) {
        // The same priority leaves the existing entry with its callback and its place in the
        // order; a new priority needs a new entry, because updates_ is sorted by it.
        if (state.update->priority == priority) {
            return;
        }
        state.update->dead = true;
        hasDead_ = true;
    }
    auto entry = std::make_unique<UpdateEntry>();
    entry->callback = std::move(callback);
    entry->state = &state;
    entry->priority = priority;
    entry->addedInTick = ticking_ ? tick_ : 0;
    state.update = entry.get();
    if (ticking_) {
        // Joins the order after the tick, so the pass in progress keeps its indices.
        pendingUpdates_.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(std::unique_ptr<UpdateEntry> entry) {
    // upper_bound puts an entry behind its equals: priority 0 into 0, 0, 5 lands at index 2, which
    // keeps scheduling order within a priority.
    const auto at = std::upper_bound(
        updates_.begin(), updates_.end(), entry->priority,
        [](int priority, const std::unique_ptr<UpdateEntry>& e) { return priority < e->priority; });
    updates_.insert(at, std::move(entry));
}

void Scheduler::unscheduleUpdate(const Object* target) {
    const auto it = targets_.find(target);
    if (it != targets_.end() && it->second->update != nullptr) {
        it->second->update->dead = true;
        it->second->update = nullptr;
        hasDead_ = true;
    }
}

bool Scheduler::hasUpdate(const Object* target) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->update != nullptr;
}

void Scheduler::unscheduleAllForTarget(const Object* target) {
    const auto it = targets_.find(target);
    if (it == targets_.end()) {
        return;
    }
    TargetState& state = *it->second;
    for (auto& [key, timer] : state.timers) {
        timer->dead = true;
        hasDead_ = true;
    }
    state.timers.clear();
    unscheduleUpdate(target);
}

// Entries have to be marked dead before the record is erased: they linger until compact() with a
// pointer to the freed state, and the passes test the dead flag before following it.
void Scheduler::forgetTarget(const Object* target) {
    unscheduleAllForTarget(target);
    targets_.erase(target);
}

void Scheduler::clear() {
    updates_.clear();
    pendingUpdates_.clear();
    timers_.clear();
    targets_.clear();
    hasDead_ = false;
}

// Creates the record when the target is unknown, so work scheduled for it later starts out paused
// whatever its `paused` argument says.
void Scheduler::pauseTarget(Object* target) {
    stateFor(target, true).paused = true;
}

void Scheduler::resumeTarget(Object* target) {
    const auto it = targets_.find(target);
    if (it != targets_.end()) {
        it->second->paused = false;
    }
}

bool Scheduler::isTargetPaused(const Object* target) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->paused;
}

void Scheduler::update(float dt) {
    ++tick_;
    // Set before the actions run, so work they schedule is stamped with this tick and waits for
    // the next one.
    ticking_ = true;
    if (actionManager_ != nullptr) {
        actionManager_->update(dt);
    }
    runUpdates(dt);
    runTimers(dt);
    ticking_ = false;
    compact();
}

void Scheduler::runUpdates(float dt) {
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        UpdateEntry& entry = *updates_[i];
        if (!entry.dead && entry.addedInTick != tick_ && !entry.state->paused) {
            entry.callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    // By index: timers scheduled during the pass append entries, which wait for the next tick.
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        // The Timer sits on the heap, so this reference survives timers_ growing during the
        // callback.
        Timer& timer = *timers_[i];
        if (!timer.dead && timer.addedInTick != tick_ && !timer.state->paused) {
            stepTimer(timer, dt);
        }
    }
}

// Fires at most once per step and carries the remainder. With interval 0.5 and ticks of 0.2,
// elapsed goes 0, 0.2, 0.4, 0.6: the fourth step fires, passes 0.6 and keeps 0.1; two steps later
// it reaches 0.5 and passes 0.4.
void Scheduler::stepTimer(Timer& timer, float dt) {
    const double advance = timer.fresh ? 0.0 : static_cast<double>(dt);
    timer.fresh = false;
    timer.elapsed += advance;
    timer.sinceCall += advance;
    if (timer.elapsed < timer.threshold - kTolerance) {
        return;
    }
    const auto sinceCall = static_cast<float>(timer.sinceCall);
    timer.sinceCall = 0;
    timer.elapsed -= timer.threshold;
    timer.threshold = timer.interval;
    ++timer.calls;
    // `repeat` counts the calls after the first: with 2, the third firing makes `calls` 3 and
    // retires the timer.
    if (timer.repeat != kRepeatForever && timer.calls > timer.repeat) {
        // Gone before the call, so the callback can schedule itself again.
        timer.dead = true;
        hasDead_ = true;
        // The timer does not store its key, so its slot is found by pointer.
        for (auto it = timer.state->timers.begin(); it != timer.state->timers.end(); ++it) {
            if (it->second == &timer) {
                timer.state->timers.erase(it);
                break;
            }
        }
    }
    timer.callback(sinceCall);
}

void Scheduler::compact() {
    // Merged before the sweep, so an update scheduled and cancelled within the same tick is
    // removed here too.
    for (auto& entry : pendingUpdates_) {
        insertUpdate(std::move(entry));
    }
    pendingUpdates_.clear();
    if (!hasDead_) {
        return;
    }
    hasDead_ = false;
    std::erase_if(timers_, [](const std::unique_ptr<Timer>& t) { return t->dead; });
    std::erase_if(updates_, [](const std::unique_ptr<UpdateEntry>& u) { return u->dead; });
}

}  // namespace engine
