#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/native/NativeArgs.h"

namespace engine {

// The game's native callbacks by name (the functions the platform layer calls into the game).
// Scripts call them between frames with `native NAME ARGS...`.
class NativeCallbacks {
  public:
    using Callback = std::function<void(const NativeArgs&)>;

    void add(std::string name, Callback callback);
    // Calls the named callback; false when no callback has that name.
    bool call(std::string_view name, const NativeArgs& args) const;
    // Every registered name, in order.
    std::vector<std::string> names() const;

  private:
    std::map<std::string, Callback, std::less<>> callbacks_;
};

}  // namespace engine
