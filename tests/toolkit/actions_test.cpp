/*
 * Checks the small actions that set a node's tag or z-order and the one that plays a sound, run
 * alone and inside sequences. Each test puts an action on node_, a child of a running scene, and
 * steps frames of 1/60 s. The first tick of a new action advances it by 0, so after n frames (n -
 * 1) / 60 s have passed. Sound is judged from the audio engine's record of calls.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "toolkit/SoundAction.h"
#include "toolkit/TagChange.h"
#include "toolkit/ZorderGlobal.h"
#include "toolkit/ZorderLocal.h"

namespace {

class ToolkitActions : public gwtest::DirectorFixture {
  protected:
    void SetUp() override {
        gwtest::DirectorFixture::SetUp();
        // The audio engine is shared by the whole process; the reset empties its call record,
        // which the tests index from 0.
        engine::AudioEngine::instance().reset();
        scene_ = runNewScene();
        node_ = engine::Node::create();
        scene_->addChild(node_);
    }

    engine::Scene* scene_ = nullptr;
    engine::Node* node_ = nullptr;
};

// The title screen's busy marker: tag 10 until the 3.74 s delay is over, then 1.
TEST_F(ToolkitActions, TagChangeInASequenceActsWhenTheDelayEnds) {
    node_->setTag(10);
    node_->runAction(
        engine::Sequence::create({engine::Delay::create(3.74f), TagChange::create(1)}));
    stepFrames(1);    // the first tick advances by 0
    // 224 / 60 is 3.733, just short of 3.74, so the next frame is the first that can end the
    // delay.
    stepFrames(224);  // 3.733 s
    EXPECT_EQ(node_->tag(), 10);
    stepFrames(1);  // 3.75 s
    EXPECT_EQ(node_->tag(), 1);
}

TEST_F(ToolkitActions, ValueActionsRunAloneActInsideRunAction) {
    engine::Node* sibling = engine::Node::create();
    scene_->addChild(sibling);
    // With equal z-orders the children keep the order they were added, so node_ starts in front of
    // the list and its later move to the back must come from the action.
    ASSERT_EQ(scene_->children().front(), node_);

    node_->runAction(ZorderLocal::create(1));
    EXPECT_EQ(node_->localZOrder(), 1);
    EXPECT_EQ(scene_->children().back(), node_);  // now drawn after its sibling

    node_->runAction(TagChange::create(7));
    EXPECT_EQ(node_->tag(), 7);
    node_->runAction(ZorderGlobal::create(3));
    EXPECT_FLOAT_EQ(node_->globalZOrder(), 3.0f);
    stepFrames(2);
    EXPECT_EQ(node_->runningActionCount(), 0u);
}

TEST_F(ToolkitActions, ValuesAboveIntMaxBecomeNegative) {
    node_->runAction(ZorderLocal::create(0x80000000u));
    EXPECT_EQ(node_->localZOrder(), INT_MIN);
    EXPECT_EQ(scene_->children().front(), node_);
    // The unsigned value is stored as a signed int with the same bits: all ones reads as -1, and
    // 0x80000000 above as INT_MIN.
    node_->runAction(TagChange::create(0xFFFFFFFFu));
    EXPECT_EQ(node_->tag(), -1);
    uint32_t stored = 42;
    ZorderLocal* action = ZorderLocal::create(stored);
    // Here getFileName gives a pointer to the stored number.
    EXPECT_EQ(*action->getFileName(), 42u);
}

TEST_F(ToolkitActions, SoundActionLoopsForItsDurationThenStops) {
    auto& audio = engine::AudioEngine::instance();
    SoundAction* action = SoundAction::create("laugh.mp3", 2.0f, 1);
    ASSERT_NE(action, nullptr);
    node_->runAction(action);
    // The effect starts inside runAction, so the id can be read before a frame has run.
    const uint32_t id = action->getID();
    ASSERT_NE(id, 0u);
    EXPECT_TRUE(audio.isEffectPlaying(id));
    ASSERT_EQ(audio.calls().size(), 1u);
    EXPECT_EQ(audio.calls()[0].call, "playEffect");
    EXPECT_EQ(audio.calls()[0].file, "laugh.mp3");
    EXPECT_TRUE(audio.calls()[0].loop);

    // 120 frames make 119 / 60 = 1.983 s; frame 121 completes the 2 s and stops the effect.
    stepFrames(120);  // elapsed 1.983 s
    EXPECT_TRUE(audio.isEffectPlaying(id));
    stepFrames(1);  // 2.0 s
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_EQ(audio.calls().back().call, "stopEffect");
    EXPECT_EQ(audio.calls().back().id, id);
}

TEST_F(ToolkitActions, SoundActionStopsItsEffectWhenRemovedEarly) {
    auto& audio = engine::AudioEngine::instance();
    SoundAction* action = SoundAction::create("laugh.mp3", 5.0f, 1);
    node_->runAction(action);
    stepFrames(10);
    // Read before the stop, since the action may be released once the node lets go of it.
    const uint32_t id = action->getID();
    node_->stopAllActions();
    EXPECT_FALSE(audio.isEffectPlaying(id));
    EXPECT_EQ(audio.calls().back().call, "stopEffect");
}

TEST_F(ToolkitActions, SoundActionStartsOnlyWhenASequenceReachesIt) {
    auto& audio = engine::AudioEngine::instance();
    SoundAction* sound = SoundAction::create("laugh.mp3", 1.0f, 0);
    node_->runAction(engine::Sequence::create({engine::Delay::create(0.5f), sound}));
    // 29 / 60 s is still inside the 0.5 s delay; frame 31 reaches it exactly and the sound starts
    // in that same frame.
    stepFrames(30);  // 0.483 s
    EXPECT_TRUE(audio.calls().empty());
    stepFrames(1);
    ASSERT_EQ(audio.calls().size(), 1u);
    // The third argument of create was 0, so the effect plays once; the tests above pass 1 and get
    // a loop.
    EXPECT_FALSE(audio.calls()[0].loop);
}

TEST_F(ToolkitActions, SoundActionCloneAndReverseCopyTheSettings) {
    SoundAction* action = SoundAction::create("put sound.mp3", 1.5f, 1);
    // A sound has no backward form: reverse gives a new action with the same settings, as clone
    // does.
    for (SoundAction* copy : {action->clone(), action->reverse()}) {
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, action);
        EXPECT_EQ(copy->getFileName(), "put sound.mp3");
        EXPECT_FLOAT_EQ(copy->duration(), 1.5f);
        EXPECT_EQ(copy->getIDD(), 1);
    }
}

}  // namespace
