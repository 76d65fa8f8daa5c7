#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Retained.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/Skin.h"
#include "engine/skeleton/Slot.h"

namespace engine {

class Texture;

// Loaded skeleton: bones, slots, skins and animations, shared by every node made from it.
//
// The JSON holds "bones" (array: name, parent, x, y, rotation, scaleX, scaleY; parents first),
// "slots" (array: name, bone, attachment, color "RRGGBBAA"), "skins" (object of skin name ->
// slot name -> attachment name -> {type, path, x, y, rotation, scaleX, scaleY, width, height}) and
// "animations" (object of name -> {"bones": bone -> {"rotate": [{time, angle}], "translate" and
// "scale": [{time, x, y}]}, "slots": slot -> {"attachment": [{time, name}]}}), in file order.
class SkeletonData : public Object {
  public:
    // Autoreleased; null with the reason in `error` when the text is not a valid skeleton or names
    // a region the atlas lacks. Lengths are multiplied by `scale`.
    static SkeletonData* create(std::string_view json, Atlas atlas, float scale,
                                std::string& error);
    ~SkeletonData() override;

    const Atlas& atlas() const { return atlas_; }
    const std::vector<BoneData>& bones() const { return bones_; }
    const std::vector<SlotData>& slots() const { return slots_; }
    const std::vector<std::unique_ptr<Skin>>& skins() const { return skins_; }
    // The skin named "default", else the first; an empty skin when the file has none.
    const Skin& defaultSkin() const { return *skins_[defaultSkin_]; }
    // In file order.
    const std::vector<Animation>& animations() const { return animations_; }
    const Animation* findAnimation(std::string_view name) const;
    // -1 when absent.
    int findBone(std::string_view name) const;
    int findSlot(std::string_view name) const;
    // Gives every region attachment on atlas page `page` that page's texture (null: not drawn)
    // and keeps the texture alive.
    void setPageTexture(size_t page, Texture* texture);

  private:
    SkeletonData() = default;
    friend class SkeletonJson;

    Atlas atlas_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<std::unique_ptr<Skin>> skins_;
    size_t defaultSkin_ = 0;
    std::vector<Animation> animations_;
    std::vector<Retained<Texture>> pageTextures_;
};

}  // namespace engine
