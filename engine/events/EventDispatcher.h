#pragma once

#include <map>
#include <set>
#include <unordered_map>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/events/EventListener.h"
#include "engine/events/KeyListener.h"
#include "engine/events/MultiTouchListener.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"

namespace engine {

class Node;

// Delivers input to listeners bound to nodes. Listeners are offered input in reverse draw order
// of the running scene (top-most first; hidden nodes keep their place), listeners of one node in
// registration order. A listener receives nothing while it is disabled or while its node is not
// running or is paused, and it loses its claims then.
//
// One global on/off switch (a flag, not a counter): while off, events are dropped, not queued.
// When it drops the end or cancel of a touch, the touch and every claim on it are forgotten
// silently: nothing about that touch is delivered later.
class EventDispatcher {
  public:
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Binds `listener` to `node` and retains it. A listener is added once; adding it again, or
    // without a node, is refused with a log line.
    void addListener(EventListener* listener, Node* node);
    void removeListener(EventListener* listener);
    // Listeners bound to `node` go with it (cleanup, destruction).
    void removeListenersForNode(Node* node);
    // Listeners of a paused node receive nothing until it resumes.
    void pauseListenersForNode(Node* node);
    void resumeListenersForNode(Node* node);
    std::size_t listenerCount() const { return listeners_.size(); }
    std::vector<EventListener*> listenersForNode(const Node* node) const;

    // Delivers at once. A touch id that is already down begins afresh; moves and ends of a touch
    // the dispatcher never saw begin are ignored.
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void dispatchKey(KeyCode key, bool pressed);
    // Touches down now (began, not yet ended or cancelled).
    std::size_t activeTouchCount() const { return touches_.size(); }

    // Back to a fresh dispatcher (tests): no listeners or touches, switched on.
    void reset();

  private:
    bool isActive(const EventListener* listener) const;
    // Listeners of the given kinds in delivery order, retained for the length of a dispatch.
    std::vector<Retained<EventListener>> ordered(bool touches);
    // Ranks the listeners again when the tree, a z order, the running scene or the listeners
    // changed since the last ranking.
    void refreshOrder();
    std::vector<Touch*> trackTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    void forgetTouches(const std::vector<TouchPoint>& points);
    void deliverTouch(TouchListener& listener, TouchPhase phase, Touch* touch, bool& swallowed);
    void deliverTouches(MultiTouchListener& listener, TouchPhase phase,
                        const std::vector<Touch*>& touches);

    bool enabled_ = true;
    std::vector<Retained<EventListener>> listeners_;
    // Each node's listeners in registration order; nodes without any are absent.
    std::unordered_map<const Node*, std::vector<EventListener*>> listenersOfNode_;
    std::set<const Node*> pausedNodes_;
    std::map<int, Retained<Touch>> touches_;
    unsigned long nextSequence_ = 0;
    // The last ranking, valid while nothing it depends on changed: touch and key listeners in
    // delivery order. Raw pointers: any listener removal marks the ranking stale.
    struct Order {
        bool stale = true;
        unsigned long treeGeneration = 0;
        const void* scene = nullptr;
        std::vector<EventListener*> touch;
        std::vector<EventListener*> key;
    };
    Order order_;
};

}  // namespace engine
