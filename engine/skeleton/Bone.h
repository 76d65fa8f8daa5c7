#pragma once

#include <string>

#include "engine/base/AffineTransform.h"

namespace engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of the parent bone, -1 for a root
    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;
};

// A bone of a posed skeleton: local fields relative to the parent, and the world transform in the
// skeleton node's space after Skeleton::updateWorldTransform().
class Bone {
  public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { setToSetupPose(); }

    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }
    void setToSetupPose();
    // Parents first: the skeleton updates bones in file order, where parents come first.
    void updateWorldTransform();
    const AffineTransform& worldTransform() const { return world_; }
    float worldX() const { return world_.tx; }
    float worldY() const { return world_.ty; }

    float x = 0, y = 0;
    float rotation = 0;  // degrees, counter-clockwise
    float scaleX = 1, scaleY = 1;

  private:
    const BoneData* data_;
    Bone* parent_;
    AffineTransform world_;
};

}  // namespace engine
