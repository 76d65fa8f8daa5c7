#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/native/ValueText.h"

namespace engine {

// Named game-wide values of the game shell, read as text by `expect global`. The game registers
// a reader per value; the pointer forms read the variable at the time of the check, so the
// variables must outlive the host (they are the game's globals).
class GameGlobals {
  public:
    using Reader = std::function<std::string()>;

    void add(std::string name, Reader reader);

    template <class T>
    void add(std::string name, const T* value) {
        add(std::move(name), Reader([value] { return valueText(*value); }));
    }
    template <class T>
    void add(std::string name, const std::atomic<T>* value) {
        add(std::move(name), Reader([value] { return valueText(value->load()); }));
    }

    // The value's text, or nothing when no global has that name.
    std::optional<std::string> read(std::string_view name) const;

  private:
    std::map<std::string, Reader, std::less<>> readers_;
};

}  // namespace engine
