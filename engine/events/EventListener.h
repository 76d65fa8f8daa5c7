#pragma once

#include "engine/base/Object.h"

namespace engine {

class Node;

// Base of the listeners the dispatcher delivers to. A listener is bound to one node (scene-graph
// priority) when it is added; the dispatcher retains it until it is removed.
class EventListener : public Object {
  public:
    enum class Kind { Touch, MultiTouch, Key };

    Kind kind() const { return kind_; }
    bool isEnabled() const { return enabled_; }
    // A disabled listener receives nothing and drops the touches it had claimed.
    void setEnabled(bool enabled);
    // The node it is bound to; null before it is added and after it is removed.
    Node* node() const { return node_; }

  protected:
    explicit EventListener(Kind kind) : kind_(kind) {}
    // Forget every claimed touch, silently.
    virtual void dropClaims() {}

  private:
    friend class EventDispatcher;

    Kind kind_;
    bool enabled_ = true;
    Node* node_ = nullptr;
    // Order of registration, for listeners bound to the same node.
    unsigned long sequence_ = 0;
};

}  // namespace engine
