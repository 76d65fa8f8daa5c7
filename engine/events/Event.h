#pragma once

namespace engine {

class Node;

// What a listener's handler is told besides the touches or the key: the node the listener is
// bound to. Lives only for the handler call.
class Event {
  public:
    explicit Event(Node* currentTarget) : currentTarget_(currentTarget) {}
    Node* currentTarget() const { return currentTarget_; }

  private:
    Node* currentTarget_ = nullptr;
};

}  // namespace engine
