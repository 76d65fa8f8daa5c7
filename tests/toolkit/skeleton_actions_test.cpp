/*
 * Checks two actions that change a skeleton's animations from within the action system, so that
 * such a change can be placed in a sequence. Both run on other_, a plain node, while their effect
 * shows on girl_, the skeleton given at creation. One replaces what plays on track 0, the other
 * adds an entry behind it.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/skeleton/SkeletonNode.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/AddAnimation.h"
#include "toolkit/SetAnimation.h"

namespace {

class SkeletonActions : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        girl_ = engine::SkeletonNode::create("girl.json", "girl.atlas");
        ASSERT_NE(girl_, nullptr);
        scene_->addChild(girl_);
        other_ = engine::Node::create();
        scene_->addChild(other_);
    }

    std::string currentName() const {
        const engine::TrackEntry* entry = girl_->current(0);
        // An empty track, or an entry without an animation, gives an empty name.
        return entry && entry->animation ? entry->animation->name() : "";
    }

    engine::SkeletonNode* girl_ = nullptr;
    engine::Node* other_ = nullptr;
};

// Both act on the skeleton they were made with, whatever node runs them, at their first step.
TEST_F(SkeletonActions, SetAnimationActsAtTheFirstStepOnItsOwnSkeleton) {
    girl_->setAnimation(0, "Idle", true);
    // The queued Tap is there so that the last check can see it cleared.
    girl_->addAnimation(0, "Tap", false);
    std::string name = "Happy";
    other_->runAction(SetAnimation::create(girl_, name, false));
    name = "overwritten";              // the action keeps its own copy
    EXPECT_EQ(currentName(), "Idle");  // nothing at start
    stepFrames(1);
    EXPECT_EQ(currentName(), "Happy");
    EXPECT_FALSE(girl_->current(0)->loop);
    EXPECT_FALSE(girl_->hasQueuedAnimation(0));  // setting clears the queue
}

TEST_F(SkeletonActions, AddAnimationQueuesBehindTheCurrentEntry) {
    girl_->setAnimation(0, "Idle", false);
    other_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f), AddAnimation::create(girl_, "Tap", true)}));
    // The delay of 0.5 s ends at frame 31, so after 30 frames nothing is queued yet.
    stepFrames(30);
    EXPECT_FALSE(girl_->hasQueuedAnimation(0));
    stepFrames(1);
    EXPECT_EQ(currentName(), "Idle");
    EXPECT_TRUE(girl_->hasQueuedAnimation(0));
}

TEST_F(SkeletonActions, AddAnimationOnAnEmptyTrackStartsAtOnce) {
    other_->runAction(AddAnimation::create(girl_, "Happy", true));
    stepFrames(1);
    // With nothing playing there is nothing to wait behind, so the added entry becomes current in
    // the same step.
    EXPECT_EQ(currentName(), "Happy");
    EXPECT_TRUE(girl_->current(0)->loop);
}

}  // namespace
