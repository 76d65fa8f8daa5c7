#pragma once

#include <string>

#include "engine/base/Color.h"

namespace engine {

class Attachment;
class Bone;

struct SlotData {
    std::string name;
    size_t bone = 0;
    std::string attachment;  // shown in the setup pose; empty for none
    RgbaF color;
};

// A slot of a posed skeleton: the attachment it shows now and its colour.
class Slot {
  public:
    Slot(const SlotData& data, Bone& bone) : data_(&data), bone_(&bone) {}

    const SlotData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone& bone() const { return *bone_; }
    // Non-owning: attachments belong to the skeleton data's skins. Null shows nothing.
    Attachment* attachment() const { return attachment_; }
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }

    RgbaF color;

  private:
    const SlotData* data_;
    Bone* bone_;
    Attachment* attachment_ = nullptr;
};

}  // namespace engine
