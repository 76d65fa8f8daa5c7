#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/Slot.h"

namespace engine {

// A posable instance of skeleton data: its bones and slots (slots in draw order). Keeps the data
// alive.
class Skeleton {
  public:
    explicit Skeleton(SkeletonData* data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    SkeletonData& data() const { return *data_; }
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    // Null when absent.
    Bone* findBone(std::string_view name);
    Slot* findSlot(std::string_view name);
    // The default skin's attachment of that name for the slot; null for an empty name.
    Attachment* attachment(size_t slot, std::string_view name) const;
    // An empty name clears the slot. False (and nothing changed) for an unknown slot or
    // attachment.
    bool setAttachment(std::string_view slot, std::string_view name);

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();
    // The box around the shown region attachments in skeleton space; an empty box at the origin
    // when nothing is shown.
    Rect bounds() const;

  private:
    Retained<SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace engine
