#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// Runs every action of every node. Actions step in the order they were added; an action added
// during a tick waits for the next tick, and each action's first step advances it by 0.
// Holds a reference to each action, none to its target (a node removes its actions when it dies).
class ActionManager {
  public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // Starts `action` on `target` at once. A paused target holds it still.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsFromTarget(Node* target);
    // Actions and paused state of a target that goes away (nothing is stopped).
    void forgetTarget(const Node* target);
    // Forgets everything without stopping (tests start afresh).
    void clear();

    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t runningActionCount(const Node* target) const;
    std::size_t totalActionCount() const;

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;

    void update(float dt);

  private:
    struct Entry;
    struct TargetState;

    TargetState& stateFor(Node* target, bool paused);
    TargetState* findState(const Node* target) const;
    void removeEntry(Entry* entry);
    void compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<const Node*, std::unique_ptr<TargetState>> targets_;
    uint64_t tick_ = 0;
    bool ticking_ = false;
    bool hasDead_ = false;
};

}  // namespace engine
