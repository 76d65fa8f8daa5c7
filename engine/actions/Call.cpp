/*
 * Wraps a function object as an action that invokes it from update, ignoring the progress value;
 * an empty function is skipped.
 */
#include "engine/actions/Call.h"

namespace engine {

Call* Call::create(std::function<void()> function) {
    auto* action = new (std::nothrow) Call();
    if (action != nullptr) {
        action->function_ = std::move(function);
    }
    return autoreleaseIfInitialised(action, action != nullptr);
}

void Call::update(float /*t*/) {
    if (function_) {
        function_();
    }
}

}  // namespace engine
