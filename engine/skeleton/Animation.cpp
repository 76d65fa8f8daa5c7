/*
 * Turns keyed timelines into bone and slot changes for one moment in time. Bone timelines are
 * sampled and combined with the setup pose, attachment timelines pick the key in force, and
 * timelines without keys are skipped. World transforms are left to the caller.
 */
#include "engine/skeleton/Animation.h"

#include <algorithm>

#include "engine/skeleton/Skeleton.h"

namespace engine {
namespace {

// The keyed value at `time`: held before the first and after the last key, linear between.
BoneKey sample(const std::vector<BoneKey>& keys, double time) {
    // Finds the first key strictly after `time`, so next->time exceeds prev.time and the division
    // below has no zero divisor, even with duplicate key times. `keys` must not be empty, which
    // apply() checks.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](double t, const BoneKey& k) { return t < k.time; });
    if (next == keys.begin()) {
        return keys.front();
    }
    if (next == keys.end()) {
        return keys.back();
    }
    const BoneKey& prev = *(next - 1);
    // Keys x = 10 at 1 s and x = 30 at 3 s give f = 0.25 and x = 15 at 1.5 s. Angles blend as
    // plain numbers: halfway from 350 to 10 is 180.
    const auto f = static_cast<float>((time - prev.time) / (next->time - prev.time));
    return {time, prev.x + (next->x - prev.x) * f, prev.y + (next->y - prev.y) * f};
}

// Assigns from the setup value rather than adding to the bone's current one, so repeated calls do
// not accumulate: setup rotation 30 with value 15 stays 45.
void applyBone(const BoneTimeline& timeline, Bone& bone, double time) {
    const BoneKey value = sample(timeline.keys, time);
    const BoneData& setup = bone.data();
    switch (timeline.property) {
        case BoneTimeline::Property::Rotate:
            bone.rotation = setup.rotation + value.x;
            break;
        case BoneTimeline::Property::Translate:
            bone.x = setup.x + value.x;
            bone.y = setup.y + value.y;
            break;
        case BoneTimeline::Property::Scale:
            bone.scaleX = setup.scaleX * value.x;
            bone.scaleY = setup.scaleY * value.y;
            break;
    }
}

}  // namespace

Animation::Animation(std::string name, std::vector<BoneTimeline> bones,
                     std::vector<AttachmentTimeline> attachments)
    : name_(std::move(name)), bones_(std::move(bones)), attachments_(std::move(attachments)) {
    for (const BoneTimeline& t : bones_) {
        if (!t.keys.empty()) {
            duration_ = std::max(duration_, t.keys.back().time);
        }
    }
    for (const AttachmentTimeline& t : attachments_) {
        if (!t.keys.empty()) {
            duration_ = std::max(duration_, t.keys.back().time);
        }
    }
}

void Animation::apply(Skeleton& skeleton, double time) const {
    for (const BoneTimeline& t : bones_) {
        if (!t.keys.empty()) {
            applyBone(t, skeleton.bones()[t.bone], time);
        }
    }
    for (const AttachmentTimeline& t : attachments_) {
        const auto next =
            std::upper_bound(t.keys.begin(), t.keys.end(), time,
                             [](double at, const AttachmentKey& k) { return at < k.time; });
        // Before the first key the slot keeps whatever attachment it has.
        if (next != t.keys.begin()) {
            Slot& slot = skeleton.slots()[t.slot];
            slot.setAttachment(skeleton.attachment(t.slot, (next - 1)->name));
        }
    }
}

}  // namespace engine
