/*
 * A FadeTo with its end opacity fixed at 255, starting from the target's current opacity.
 */
#include "engine/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) {
    auto* action = new (std::nothrow) FadeIn();
    return autoreleaseIfInitialised(action, action && action->initWithOpacity(duration, 255));
}

}  // namespace engine
