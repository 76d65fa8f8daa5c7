/*
 * A timed action with an empty update, so only its duration has an effect.
 */
#include "engine/actions/Delay.h"

namespace engine {

Delay* Delay::create(float duration) {
    auto* action = new (std::nothrow) Delay();
    return autoreleaseIfInitialised(action, action && action->initWithDuration(duration));
}

void Delay::update(float /*t*/) {}

}  // namespace engine
