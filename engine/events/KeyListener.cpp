/*
 * Creates key listeners without throwing: a failed allocation is passed on as a failed
 * initialisation.
 */
#include "engine/events/KeyListener.h"

#include <new>

namespace engine {

KeyListener* KeyListener::create() {
    auto* listener = new (std::nothrow) KeyListener();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

}  // namespace engine
