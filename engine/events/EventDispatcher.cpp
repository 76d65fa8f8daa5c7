#include "engine/events/EventDispatcher.h"

namespace engine {

void EventDispatcher::removeListenersForNode(Node* /*node*/) {}

void EventDispatcher::pauseListenersForNode(Node* /*node*/) {}

void EventDispatcher::resumeListenersForNode(Node* /*node*/) {}

void EventDispatcher::reset() {
    enabled_ = true;
}

}  // namespace engine
