/*
 * Allocates listeners with nothrow new, so autoreleaseIfInitialised learns of a failed allocation.
 */
#include "engine/events/TouchListener.h"

#include <new>

namespace engine {

TouchListener* TouchListener::create() {
    auto* listener = new (std::nothrow) TouchListener();
    return autoreleaseIfInitialised(listener, listener != nullptr);
}

}  // namespace engine
