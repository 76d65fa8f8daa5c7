#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/skeleton/Attachment.h"

namespace engine {

// Named set of attachments, keyed by slot index and attachment name.
class Skin {
  public:
    Skin(std::string name, size_t slotCount) : name_(std::move(name)), slots_(slotCount) {}

    const std::string& name() const { return name_; }
    void add(size_t slot, std::unique_ptr<Attachment> attachment);
    // Null when the slot has no attachment of that name.
    Attachment* find(size_t slot, std::string_view name) const;
    template <typename F>
    void forEach(F&& f) const {
        for (const auto& bySlot : slots_) {
            for (const auto& [name, attachment] : bySlot) {
                f(*attachment);
            }
        }
    }

  private:
    std::string name_;
    std::vector<std::map<std::string, std::unique_ptr<Attachment>, std::less<>>> slots_;
};

}  // namespace engine
