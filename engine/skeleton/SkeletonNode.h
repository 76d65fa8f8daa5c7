#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

// A node that poses and draws a skeleton. The skeleton is drawn at the node's origin, whatever
// its anchor, and its bounding box covers the region attachments drawn. It steps its animation
// tracks every frame while running. Game classes may derive from it.
class SkeletonNode : public Node {
  public:
    // Autoreleased; null with one log line when either file is missing or malformed. The atlas
    // page pictures are looked up beside the atlas; a missing page draws nothing.
    static SkeletonNode* create(const std::string& skeletonFile, const std::string& atlasFile,
                                float scale = 1);
    // Shares already loaded data (retained).
    static SkeletonNode* createWithData(SkeletonData* data);

    SkeletonNode() = default;
    virtual bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile,
                               float scale);
    virtual bool initWithData(SkeletonData* data);

    Skeleton& skeleton() { return *skeleton_; }
    const Skeleton& skeleton() const { return *skeleton_; }
    AnimationState& animationState() { return *state_; }
    SkeletonData& data() const { return skeleton_->data(); }

    // Tracks (see AnimationState): null for an unknown animation.
    const TrackEntry* setAnimation(size_t track, const std::string& name, bool loop);
    const TrackEntry* addAnimation(size_t track, const std::string& name, bool loop,
                                   float delay = 0);
    // Null for an empty track.
    const TrackEntry* current(size_t track) const { return state_->current(track); }
    bool hasQueuedAnimation(size_t track) const { return state_->hasQueued(track); }
    void clearTracks() { state_->clearTracks(); }
    void clearTrack(size_t track) { state_->clearTrack(track); }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Animation names in file order; the duration is 0 for an unknown name.
    std::vector<std::string> animationNames() const;
    double animationDuration(const std::string& name) const;
    // Null when absent.
    Bone* findBone(const std::string& name) { return skeleton_->findBone(name); }
    Slot* findSlot(const std::string& name) { return skeleton_->findSlot(name); }
    // False for an unknown slot or attachment; an empty name clears the slot.
    bool setAttachment(const std::string& slot, const std::string& name);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();

    // The box of the drawn region attachments in the parent's space (ignores the anchor); an
    // empty box at the node's position when nothing is drawn.
    Rect boundingBox() const override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    // Maps skeleton space to the parent's space: the node's transform without its anchor shift.
    AffineTransform skeletonToParent() const;

    std::optional<Skeleton> skeleton_;
    std::optional<AnimationState> state_;
    float timeScale_ = 1;
};

}  // namespace engine
