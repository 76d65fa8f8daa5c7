#pragma once

#include "toolkit/SkeletonTrackAction.h"

// Resets the skeleton to its setup pose, then sets the animation on track 0.
class SetAnimation : public SkeletonTrackAction {
  public:
    static SetAnimation* create(engine::SkeletonNode* skeleton, const std::string& name,
                                bool loop) {
        return createWith<SetAnimation>(skeleton, name, loop);
    }

  protected:
    void play(engine::SkeletonNode& skeleton, const std::string& name, bool loop) override;
};
