/*
 * Builds the bones and slots of one posed skeleton from shared data, resets them to the setup pose
 * and measures what is shown. Bones and slots keep the order of the data, so an index found by
 * name in the data also indexes the vectors here. Changes to a bone's local fields reach bounds()
 * only after updateWorldTransform().
 */
#include "engine/skeleton/Skeleton.h"

#include <algorithm>

#include "engine/skeleton/RegionAttachment.h"

namespace engine {

Skeleton::Skeleton(SkeletonData* data) : data_(data) {
    bones_.reserve(data->bones().size());
    for (const BoneData& b : data->bones()) {
        // Parents come first, and the reserve keeps their addresses.
        Bone* parent = b.parent >= 0 ? &bones_[static_cast<size_t>(b.parent)] : nullptr;
        bones_.emplace_back(b, parent);
    }
    slots_.reserve(data->slots().size());
    for (const SlotData& s : data->slots()) {
        slots_.emplace_back(s, bones_[s.bone]);
    }
    setToSetupPose();
    // Makes the world transforms match the setup pose, so a new skeleton can be measured at once.
    updateWorldTransform();
}

Bone* Skeleton::findBone(std::string_view name) {
    const int i = data_->findBone(name);
    return i < 0 ? nullptr : &bones_[static_cast<size_t>(i)];
}

Slot* Skeleton::findSlot(std::string_view name) {
    const int i = data_->findSlot(name);
    return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

Attachment* Skeleton::attachment(size_t slot, std::string_view name) const {
    return name.empty() ? nullptr : data_->defaultSkin().find(slot, name);
}

bool Skeleton::setAttachment(std::string_view slotName, std::string_view name) {
    const int slot = data_->findSlot(slotName);
    if (slot < 0) {
        return false;
    }
    Attachment* found = attachment(static_cast<size_t>(slot), name);
    // A null result means "clear the slot" for an empty name, but a failed lookup for any other.
    if (!found && !name.empty()) {
        return false;
    }
    slots_[static_cast<size_t>(slot)].setAttachment(found);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (Bone& b : bones_) {
        b.setToSetupPose();
    }
}

void Skeleton::setSlotsToSetupPose() {
    for (size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].color = slots_[i].data().color;
        // A setup name that the default skin lacks resolves to null, which leaves the slot showing
        // nothing.
        slots_[i].setAttachment(attachment(i, slots_[i].data().attachment));
    }
}

void Skeleton::updateWorldTransform() {
    for (Bone& b : bones_) {
        b.updateWorldTransform();
    }
}

Rect Skeleton::bounds() const {
    bool any = false;
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (const Slot& slot : slots_) {
        const Attachment* a = slot.attachment();
        if (!a || a->kind() != Attachment::Kind::Region) {
            continue;
        }
        Vec2 corners[4];
        // The kind check above is what makes this cast valid.
        static_cast<const RegionAttachment*>(a)->corners(slot.bone().worldTransform(), corners);
        for (const Vec2& p : corners) {
            // The first corner seeds the box. Starting from 0 instead would stretch a quad
            // spanning x 5 to 9 into one spanning 0 to 9.
            minX = any ? std::min(minX, p.x) : p.x;
            minY = any ? std::min(minY, p.y) : p.y;
            maxX = any ? std::max(maxX, p.x) : p.x;
            maxY = any ? std::max(maxY, p.y) : p.y;
            any = true;
        }
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
