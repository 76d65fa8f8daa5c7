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

}  // namespace engine
