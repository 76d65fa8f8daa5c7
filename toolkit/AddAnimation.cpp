/*
 * Appends the named animation to track 0 of the skeleton.
 */
#include "toolkit/AddAnimation.h"

void AddAnimation::play(engine::SkeletonNode& skeleton, const std::string& name, bool loop) {
    skeleton.addAnimation(0, name, loop, 0);
}
