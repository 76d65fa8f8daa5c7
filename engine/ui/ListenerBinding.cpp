/*
 * Registers a listener for a node with the director's event dispatcher, skipping null and already
 * bound listeners.
 */
#include "engine/ui/ListenerBinding.h"

#include "engine/director/Director.h"
#include "engine/events/EventListener.h"

namespace engine {

void bindListener(EventListener* listener, Node* node) {
    if (listener && !listener->node()) {
        Director::instance().eventDispatcher().addListener(listener, node);
    }
}

}  // namespace engine
