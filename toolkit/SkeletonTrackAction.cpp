/*
 * Starts a skeleton animation as an action step, once per run, leaving the actual track change to
 * the subclass's play.
 */
#include "toolkit/SkeletonTrackAction.h"

bool SkeletonTrackAction::initWithAniamtion(engine::SkeletonNode* skeleton, const std::string& name,
                                            bool loop) {
    skeleton_ = skeleton;
    name_ = name;
    loop_ = loop;
    return initWithDuration(0);
}

void SkeletonTrackAction::startWithTarget(engine::Node* target) {
    engine::TimedAction::startWithTarget(target);
    // Rearms the action, so running it again plays again.
    played_ = false;
}

void SkeletonTrackAction::update(float) {
    if (played_ || !skeleton_) {
        return;
    }
    played_ = true;
    play(*skeleton_, name_, loop_);
}
