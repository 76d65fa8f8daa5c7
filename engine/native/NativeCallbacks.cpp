/*
 * Maps names to callbacks and runs them on request; adding a name again replaces its callback.
 */
#include "engine/native/NativeCallbacks.h"

namespace engine {

void NativeCallbacks::add(std::string name, Callback callback) {
    callbacks_[std::move(name)] = std::move(callback);
}

bool NativeCallbacks::call(std::string_view name, const NativeArgs& args) const {
    auto found = callbacks_.find(name);
    if (found == callbacks_.end()) {
        return false;
    }
    found->second(args);
    return true;
}

// The map is sorted by key, so the names come out in alphabetical order, not in order of
// registration.
std::vector<std::string> NativeCallbacks::names() const {
    std::vector<std::string> all;
    for (const auto& [name, callback] : callbacks_) {
        all.push_back(name);
    }
    return all;
}

}  // namespace engine
