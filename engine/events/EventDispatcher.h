#pragma once

namespace engine {

class Node;

// Delivers input to listeners. One global on/off switch (a flag, not a counter): while off,
// events are dropped, not queued.
class EventDispatcher {
  public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Listeners bound to `node` go with it (cleanup, destruction).
    void removeListenersForNode(Node* node);
    // Listeners of a paused or exited node receive nothing until it resumes.
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);

    // Back to a fresh dispatcher (tests).
    void reset();

  private:
    bool enabled_ = true;
};

}  // namespace engine
