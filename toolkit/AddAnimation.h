/*
 * An action that queues a skeleton animation: create passes the skeleton, name and loop flag to
 * createWith, and play does the queueing.
 */
#pragma once

#include "toolkit/SkeletonTrackAction.h"

// Queues the animation on track 0 with no delay.
class AddAnimation : public SkeletonTrackAction {
  public:
    static AddAnimation* create(engine::SkeletonNode* skeleton, const std::string& name,
                                bool loop) {
        return createWith<AddAnimation>(skeleton, name, loop);
    }

  protected:
    void play(engine::SkeletonNode& skeleton, const std::string& name, bool loop) override;
};
