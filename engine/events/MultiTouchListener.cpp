/*
 * Creates multi-touch listeners without throwing: a failed allocation is passed on as a failed
 * initialisation.
 */
#include "engine/events/MultiTouchListener.h"

#include <new>

namespace engine {

MultiTouchListener* MultiTouchListener::create() {
    auto* listener = new (std::nothrow) MultiTouchListener();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

}  // namespace engine
