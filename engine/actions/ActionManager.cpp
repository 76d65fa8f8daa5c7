/*
 * Keeps two views of the running actions: entries_ owns every entry in step order, and each
 * target's state lists its live entries for lookups by action or tag. Removal takes an entry off
 * its target's list but only marks it dead in entries_, because update may be walking that vector.
 * At the end of a tick compact erases the dead entries and releases their actions.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"

namespace engine {

struct ActionManager::TargetState {
    bool paused = false;
    std::vector<Entry*> entries;  // live entries, in the order added
};

struct ActionManager::Entry {
    Action* action = nullptr;  // retained; released when the entry is compacted away
    TargetState* state = nullptr;
    // update raises tick_ before comparing, so 0 never equals the current tick and an entry added
    // between ticks steps in the next pass.
    uint64_t addedInTick = 0;  // the tick it was added during, 0 outside ticks
    bool fresh = true;
    bool dead = false;
};

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    clear();
}

ActionManager::TargetState& ActionManager::stateFor(Node* target, bool paused) {
    auto& state = targets_[target];
    // `paused` counts only when the state is created; a known target keeps its own flag. A state
    // outlives its last action and goes only through forgetTarget or clear.
    if (!state) {
        state = std::make_unique<TargetState>();
        state->paused = paused;
    }
    return *state;
}

ActionManager::TargetState* ActionManager::findState(const Node* target) const {
    const auto it = targets_.find(target);
    return it == targets_.end() ? nullptr : it->second.get();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    TargetState& state = stateFor(target, paused);
    auto entry = std::make_unique<Entry>();
    entry->action = action;
    entry->state = &state;
    entry->addedInTick = ticking_ ? tick_ : 0;
    action->retain();
    state.entries.push_back(entry.get());
    entries_.push_back(std::move(entry));
    // Started last, once both lists hold the entry, so code run by the start can already find or
    // remove the action.
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Entry* entry) {
    if (entry->dead) {
        return;
    }
    // Marked before stop() runs, so a stop that removes the same action again returns at the check
    // above.
    entry->dead = true;
    hasDead_ = true;
    auto& list = entry->state->entries;
    list.erase(std::find(list.begin(), list.end(), entry));
    // Comes after the bookkeeping because stop() may call back into the manager. The action's
    // reference is held until compact.
    entry->action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->target() == nullptr) {
        return;
    }
    TargetState* state = findState(action->target());
    if (state == nullptr) {
        return;
    }
    const auto it = std::find_if(state->entries.begin(), state->entries.end(),
                                 [action](const Entry* e) { return e->action == action; });
    if (it != state->entries.end()) {
        removeEntry(*it);
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    TargetState* state = findState(target);
    if (state == nullptr) {
        return;
    }
    const auto it = std::find_if(state->entries.begin(), state->entries.end(),
                                 [tag](const Entry* e) { return e->action->tag() == tag; });
    if (it != state->entries.end()) {
        removeEntry(*it);
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetState* state = findState(target);
    if (state == nullptr) {
        return;
    }
    // Actions that the stops run are kept.
    const std::vector<Entry*> stopping = state->entries;
    // Walks the copy because removeEntry erases from state->entries. An entry already removed by
    // an earlier stop is skipped through its dead flag.
    for (Entry* entry : stopping) {
        removeEntry(entry);
    }
}

void ActionManager::forgetTarget(const Node* target) {
    TargetState* state = findState(target);
    if (state == nullptr) {
        return;
    }
    for (Entry* entry : state->entries) {
        // The entry stays in entries_ until compact, but its state is freed below, so nothing may
        // read entry->state once dead is set.
        entry->dead = true;
        entry->action->target_ = nullptr;
    }
    hasDead_ = hasDead_ || !state->entries.empty();
    targets_.erase(target);
}

void ActionManager::clear() {
    for (auto& entry : entries_) {
        entry->action->release();
    }
    entries_.clear();
    targets_.clear();
    hasDead_ = false;
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    const TargetState* state = findState(target);
    if (state == nullptr) {
        return nullptr;
    }
    for (const Entry* entry : state->entries) {
        if (entry->action->tag() == tag) {
            return entry->action;
        }
    }
    return nullptr;
}

std::size_t ActionManager::runningActionCount(const Node* target) const {
    const TargetState* state = findState(target);
    return state == nullptr ? 0 : state->entries.size();
}

std::size_t ActionManager::totalActionCount() const {
    std::size_t count = 0;
    // Counts live entries only; dead ones still waiting in entries_ are left out.
    for (const auto& [target, state] : targets_) {
        count += state->entries.size();
    }
    return count;
}

void ActionManager::pauseTarget(Node* target) {
    // Creates the state if needed, so a node without actions is remembered as paused and actions
    // added later hold still.
    stateFor(target, true).paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (TargetState* state = findState(target)) {
        state->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetState* state = findState(target);
    return state != nullptr && state->paused;
}

void ActionManager::update(float dt) {
    ++tick_;
    ticking_ = true;
    // By index: actions run during the pass append entries, which wait for the next tick.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // The step may grow entries_ and move its unique_ptrs, but the Entry itself stays put, so
        // this pointer remains usable.
        Entry* entry = entries_[i].get();
        // The dead test must come first, since a forgotten target's state no longer exists.
        if (entry->dead || entry->addedInTick == tick_ || entry->state->paused) {
            continue;
        }
        const float advance = entry->fresh ? 0.0f : dt;
        entry->fresh = false;
        entry->action->step(advance);
        // Read again because the step may have removed this entry or forgotten its target.
        if (!entry->dead && entry->action->isDone()) {
            removeEntry(entry);
        }
    }
    ticking_ = false;
    compact();
}

void ActionManager::compact() {
    if (!hasDead_) {
        return;
    }
    // Reset before the releases below, so removals they trigger set it again for the next
    // compaction.
    hasDead_ = false;
    std::vector<Action*> released;
    std::erase_if(entries_, [&released](const std::unique_ptr<Entry>& entry) {
        if (entry->dead) {
            released.push_back(entry->action);
        }
        return entry->dead;
    });
    // Released last: an action's destructor may drop a node that removes more actions.
    for (Action* action : released) {
        action->release();
    }
}

}  // namespace engine
