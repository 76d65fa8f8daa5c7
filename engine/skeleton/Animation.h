#pragma once

#include <string>
#include <vector>

namespace engine {

class Skeleton;

// A keyed value of a bone timeline: the angle in x for rotations, x and y otherwise.
struct BoneKey {
    double time = 0;
    float x = 0;
    float y = 0;
};

struct BoneTimeline {
    enum class Property { Rotate, Translate, Scale };
    size_t bone = 0;
    Property property = Property::Rotate;
    std::vector<BoneKey> keys;  // sorted by time
};

struct AttachmentKey {
    double time = 0;
    std::string name;  // empty: the slot shows nothing
};

struct AttachmentTimeline {
    size_t slot = 0;
    std::vector<AttachmentKey> keys;  // sorted by time
};

// Keyed bone and attachment changes over time. Bone keys are relative to the setup pose
// (angles and offsets added, scales multiplied) and interpolated linearly; attachment keys hold
// until the next key.
class Animation {
  public:
    Animation(std::string name, std::vector<BoneTimeline> bones,
              std::vector<AttachmentTimeline> attachments);

    const std::string& name() const { return name_; }
    // The time of the last key.
    double duration() const { return duration_; }
    // Poses the skeleton's bones and slots at `time` (seconds from the animation's start); the
    // caller resets the bones to the setup pose first.
    void apply(Skeleton& skeleton, double time) const;

  private:
    std::string name_;
    std::vector<BoneTimeline> bones_;
    std::vector<AttachmentTimeline> attachments_;
    double duration_ = 0;
};

}  // namespace engine
