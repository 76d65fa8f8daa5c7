#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Bone;
class SkeletonNode;
}  // namespace engine

// A sprite that follows one bone of the skeleton node it is a child of, every frame: its
// position (the bone's world position plus the offset), rotation (the offset minus the bone's
// rotation) and scale (each axis takes the other axis's bone scale plus that other axis's
// offset), each switchable.
class SkeletonSprite : public engine::Sprite {
  public:
    // Autoreleased and added to the skeleton node; null when the picture cannot be loaded.
    static SkeletonSprite* create(const std::string& file, engine::SkeletonNode* skeleton);
    static SkeletonSprite* create(const std::string& file, const engine::Rect& rect,
                                  engine::SkeletonNode* skeleton);
    // A plain sprite that follows nothing.
    static SkeletonSprite* create();

    bool initWithFile(const std::string& file, engine::SkeletonNode* skeleton);
    bool initWithFile(const std::string& file, const engine::Rect& rect,
                      engine::SkeletonNode* skeleton);

    // Finds the bone by name (a name the skeleton lacks attaches nothing) and stores the offsets.
    void AttachBone(const std::string& name);
    void AttachBone(const std::string& name, float offsetX, float offsetY);
    void AttachBone(const std::string& name, float offsetX, float offsetY, float offsetScaleX,
                    float offsetScaleY, float offsetRotation);

    void SetOffsetPosition(float x, float y);
    void SetOffsetRotation(float degrees) { offsetRotation_ = degrees; }
    void SetOffsetScaleX(float scale) { offsetScaleX_ = scale; }
    void SetOffsetScaleY(float scale) { offsetScaleY_ = scale; }
    void CanUpdateScaling(bool follow) { followScale_ = follow; }
    void CanUpdateRotation(bool follow) { followRotation_ = follow; }
    void CanUpdatePosition(bool follow) { followPosition_ = follow; }
    void SetForcedVisibility(bool forced) { forcedVisibility_ = forced; }
    bool GetForcedVisibility() const { return forcedVisibility_; }
    void SetTrack(int track) { track_ = track; }
    int GetTrack() const { return track_; }
    void ExcludedAnimationInList(const std::string& animation);

    // Non-owning: the sprite lives as the node's child.
    engine::SkeletonNode* getSkeletonNode() const { return skeleton_; }
    engine::Bone* GetBone() const { return bone_; }
    bool GetAttachedScaling() const { return followScale_; }
    bool GetAttachedRotation() const { return followRotation_; }
    bool GetAttachedPosition() const { return followPosition_; }
    float GetOffsetX() const { return offsetX_; }
    float GetOffsetY() const { return offsetY_; }
    float GetOffsetRotation() const { return offsetRotation_; }
    float GetOffsetScaleX() const { return offsetScaleX_; }
    float GetOffsetScaleY() const { return offsetScaleY_; }

    void update(float dt) override;

  private:
    bool attachTo(engine::Texture* texture, engine::SkeletonNode* skeleton);

    int track_ = 0;
    engine::SkeletonNode* skeleton_ = nullptr;
    std::string boneName_;
    float offsetX_ = 0;
    float offsetY_ = 0;
    float offsetScaleX_ = 0;
    float offsetScaleY_ = 0;
    float offsetRotation_ = 0;
    bool followScale_ = true;
    bool followRotation_ = true;
    bool followPosition_ = true;
    bool forcedVisibility_ = false;
    std::vector<std::string> excluded_;
    engine::Bone* bone_ = nullptr;
};
