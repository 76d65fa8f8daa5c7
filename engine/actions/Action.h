#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

// Something a node does over time. The ActionManager starts it (`startWithTarget`, which reads
// the start values), steps it once per tick and calls `stop()` when it ends or is removed early.
class Action : public Object {
  public:
    static constexpr int kInvalidTag = -1;

    // Binds the target and reads the start values. Overrides call the base version first.
    virtual void startWithTarget(Node* target);
    // Runs when the action ends or is removed early; forgets the target.
    virtual void stop();
    // Advances the action by `dt` seconds.
    virtual void step(float dt) = 0;
    // Applies progress `t`: 0 at the start, 1 at the end; eased times may leave [0, 1].
    virtual void update(float t) = 0;
    virtual bool isDone() const = 0;
    // Seconds; 0 for instant actions.
    virtual float duration() const = 0;
    // True for actions that never end (Forever, and sequences that end in one).
    virtual bool isEndless() const { return false; }

    Node* target() const { return target_; }
    int tag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

  protected:
    Node* target_ = nullptr;

  private:
    friend class ActionManager;  // detaches actions of a node that dies without stopping them
    int tag_ = kInvalidTag;
};

}  // namespace engine
