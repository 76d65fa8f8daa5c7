/*
 * Switching a listener off drops its claims at once, without waiting for the next dispatch.
 */
#include "engine/events/EventListener.h"

namespace engine {

void EventListener::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) {
        dropClaims();
    }
}

}  // namespace engine
