/*
 * Clears leftover pose changes before the new animation starts.
 */
#include "toolkit/SetAnimation.h"

void SetAnimation::play(engine::SkeletonNode& skeleton, const std::string& name, bool loop) {
    skeleton.setToSetupPose();
    skeleton.setAnimation(0, name, loop);
}
