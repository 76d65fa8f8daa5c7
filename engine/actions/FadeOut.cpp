/*
 * A FadeTo with its end opacity fixed at 0, starting from the target's current opacity.
 */
#include "engine/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) {
    auto* action = new (std::nothrow) FadeOut();
    return autoreleaseIfInitialised(action, action && action->initWithOpacity(duration, 0));
}

}  // namespace engine
