/*
 * Keeps attachments per slot under their own names and looks them up.
 */
#include "engine/skeleton/Skin.h"

namespace engine {

void Skin::add(size_t slot, std::unique_ptr<Attachment> attachment) {
    std::string key = attachment->name();
    // A repeated name replaces the earlier attachment; a slot out of range throws.
    slots_.at(slot)[std::move(key)] = std::move(attachment);
}

Attachment* Skin::find(size_t slot, std::string_view name) const {
    if (slot >= slots_.size()) {
        return nullptr;
    }
    const auto it = slots_[slot].find(name);
    return it == slots_[slot].end() ? nullptr : it->second.get();
}

}  // namespace engine
