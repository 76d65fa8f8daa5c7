/*
 * Keeps one reader function per name and runs it at each query, so a check sees the value of that
 * moment.
 */
#include "engine/native/GameGlobals.h"

namespace engine {

void GameGlobals::add(std::string name, Reader reader) {
    readers_[std::move(name)] = std::move(reader);
}

std::optional<std::string> GameGlobals::read(std::string_view name) const {
    auto found = readers_.find(name);
    if (found == readers_.end()) {
        return std::nullopt;
    }
    return found->second();
}

}  // namespace engine
