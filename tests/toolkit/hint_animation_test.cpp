/*
 * Checks the layer that shows a hand sliding or blinking and a pulsing ring as hints to the
 * player. The fixture builds the layer in a running scene; a test starts one animation, steps to
 * chosen frames and compares the sprites' place, opacity, scale and visibility with values worked
 * out from the timing. Frames are counted from the call that started the animation, so frame_ must
 * go back to 0 when a test starts another one partway.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/native/NativeMethods.h"
#include "engine/scene/Sprite.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/HintAnimation.h"

namespace {

using engine::Vec2;

class HintAnimationTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        build();
    }
    // Tests call this again after changing the resolution or the search paths, because the layer
    // from SetUp was made under the old ones. The members then point to the new layer, while the
    // old one stays in the scene. A failed ASSERT leaves just this method, not the test.
    void build() {
        hint_ = HintAnimation::create();
        ASSERT_NE(hint_, nullptr);
        scene_->addChild(hint_, 200);
        hand_ = hint_->hand();
        ring_ = hint_->ring();
    }
    // Runs frames up to frame `n` counted from the call that started the animation; the first
    // frame advances the new actions by 0, so frame n shows the state at (n - 1) / 60 s.
    void toFrame(int n) {
        // n counts from the start of the animation, not from the last call, so the values given
        // within a test must rise.
        stepFrames(n - frame_);
        frame_ = n;
    }
    void expectHand(bool visible, uint8_t opacity, Vec2 position) {
        EXPECT_EQ(hand_->isVisible(), visible) << "frame " << frame_;
        EXPECT_EQ(hand_->opacity(), opacity) << "frame " << frame_;
        EXPECT_NEAR(hand_->positionX(), position.x, 1e-3) << "frame " << frame_;
        EXPECT_NEAR(hand_->positionY(), position.y, 1e-3) << "frame " << frame_;
    }

    HintAnimation* hint_ = nullptr;
    engine::Sprite* hand_ = nullptr;
    engine::Sprite* ring_ = nullptr;
    int frame_ = 0;
};

TEST_F(HintAnimationTest, BuildParksBothSpritesAndHidesThePlatformsHomePopup) {
    ASSERT_NE(hand_, nullptr);
    ASSERT_NE(ring_, nullptr);
    for (engine::Sprite* sprite : {hand_, ring_}) {
        // Parked far outside the design area and also transparent, so nothing shows before a hint
        // starts.
        EXPECT_EQ(sprite->position(), Vec2(1000000, 1000000));
        EXPECT_EQ(sprite->opacity(), 0);
        EXPECT_EQ(sprite->parent(), hint_);
    }
    EXPECT_FLOAT_EQ(hand_->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(ring_->scaleY(), 0.8f);
    EXPECT_TRUE(hint_->isTouchEnabled());
    const auto& calls = engine::NativeMethods::instance().calls();
    // The fixture empties the record before building, so this one call comes from creating the
    // layer.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].methodName, "mainScreenFalse");
}

TEST_F(HintAnimationTest, SpritesFollowTheDesignScale) {
    engine::Director::instance().setDesignResolution({768, 2048});  // SX 1, SY 2, S 1.5
    build();
    EXPECT_FLOAT_EQ(hand_->scaleX(), 1.5f);
    // The ring is 0.8 of the design scale: 0.8 × 1.5 = 1.2.
    EXPECT_FLOAT_EQ(ring_->scaleX(), 1.2f);
}

TEST_F(HintAnimationTest, OneWayHintSlidesRepeatedlyAndEndsAtTheStart) {
    // After a delay of 1 s, two slides of 1 s each. The hand is drawn 50 to the right of the given
    // points, so it goes from (150, 200) to (350, 400) and is at (250, 300) halfway.
    hint_->OneWayHintAnimation(1.0f, 100, 200, 300, 400, 2, 1);
    toFrame(60);  // 0.983 s
    // During the delay the hand already stands at the start and counts as visible; its opacity of
    // 0 is what hides it.
    expectHand(true, 0, {150, 200});
    toFrame(61);  // 1.0 s
    expectHand(true, 255, {150, 200});
    toFrame(91);  // 1.5 s
    expectHand(true, 255, {250, 300});
    toFrame(121);  // 2.0 s: there, hidden and back at the start
    expectHand(false, 255, {150, 200});
    // Frame 132 is 2.183 s, the last one inside the 0.2 s for which the hand is hidden between
    // slides.
    toFrame(132);
    EXPECT_FALSE(hand_->isVisible());
    toFrame(133);  // 2.2 s
    expectHand(true, 255, {150, 200});
    toFrame(163);
    expectHand(true, 255, {250, 300});
    // The second slide runs from 2.2 s to 3.2 s and is followed by the same 0.2 s pause, so the
    // hand is back at 3.4 s.
    toFrame(205);  // 3.4 s
    expectHand(true, 255, {150, 200});
    EXPECT_EQ(hand_->runningActionCount(), 0u);
    toFrame(400);
    expectHand(true, 255, {150, 200});
}

TEST_F(HintAnimationTest, OneWayPointsShiftBy50SX) {
    engine::Director::instance().setDesignResolution({1536, 2048});
    build();
    hint_->OneWayHintAnimation(0, 100, 200, 300, 400, 1, 1);
    toFrame(1);
    // The design is twice as wide as the base, so the shift is 100 and the start moves from x =
    // 100 to 200.
    expectHand(true, 255, {200, 200});
    toFrame(61);
    EXPECT_FALSE(hand_->isVisible());
}

TEST_F(HintAnimationTest, HideHintStopsTheSlideAtOnce) {
    hint_->OneWayHintAnimation(0.5f, 100, 200, 300, 400, 3, 1);
    toFrame(50);
    hint_->HideHint();
    // Hiding works by opacity and a far-off position; the visible flag stays on. Frame 50 falls
    // within the first slide, and the check at frame 300 shows that no leftover action brings the
    // hand back.
    expectHand(true, 0, {10000, 100000});
    EXPECT_EQ(hand_->runningActionCount(), 0u);
    toFrame(300);
    expectHand(true, 0, {10000, 100000});
}

TEST_F(HintAnimationTest, ANewHintRestartsFromItsOwnStart) {
    hint_->OneWayHintAnimation(0, 100, 200, 300, 400, 2, 1);
    toFrame(31);
    hint_->OneWayHintAnimation(0, 500, 600, 700, 800, 1, 2);
    // Without a delay the start state is set inside the call, before a frame runs, although the
    // old slide was halfway.
    expectHand(true, 255, {550, 600});
    frame_ = 0;
    toFrame(61);  // 1 s of a 2 s slide
    expectHand(true, 255, {650, 700});
}

TEST_F(HintAnimationTest, AMoveTimeOfZeroJumps) {
    hint_->OneWayHintAnimation(0, 100, 200, 300, 400, 1, 0);
    toFrame(1);
    // The first tick already completes a slide of no length, so the hand is hidden at once and
    // returns after the usual 0.2 s.
    expectHand(false, 255, {150, 200});
    toFrame(13);  // 0.2 s
    expectHand(true, 255, {150, 200});
}

TEST_F(HintAnimationTest, TwoWayHintGoesThereAndBackUnshifted) {
    // Each round is 1 s there and 1 s back with no pause, so two rounds after the 0.5 s delay end
    // at 4.5 s, which is frame 271.
    hint_->TwoWayHintAnimation(0.5f, 100, 200, 300, 400, 2, 1);
    toFrame(1);
    expectHand(true, 0, {100, 200});
    toFrame(31);
    expectHand(true, 255, {100, 200});
    toFrame(91);  // 1.5 s
    expectHand(true, 255, {300, 400});
    toFrame(151);
    expectHand(true, 255, {100, 200});
    toFrame(211);
    expectHand(true, 255, {300, 400});
    toFrame(271);
    expectHand(true, 255, {100, 200});
    EXPECT_EQ(hand_->runningActionCount(), 0u);
}

TEST_F(HintAnimationTest, BlinkHintFadesInAndOutForEver) {
    hint_->BlinkHint({300, 300});
    // 0.5 s in, 0.5 s full, 0.3 s out, 0.2 s clear: a period of 1.5 s.
    const std::pair<int, uint8_t> samples[] = {{1, 0},  {31, 255},  {61, 255},  {79, 0},
                                               {91, 0}, {121, 255}, {151, 255}, {169, 0}};
    // Frames 79 and 169 are 1.3 s and 2.8 s, the ends of two fade-outs one period apart, so the
    // second half of the table proves the repeat.
    for (const auto& [at, opacity] : samples) {
        toFrame(at);
        expectHand(true, opacity, {300, 300});
    }
}

TEST_F(HintAnimationTest, DelayedBlinkIsUnseenUntilTheDelayEnds) {
    hint_->BlinkHint({300, 300}, 2.0f);
    toFrame(120);
    EXPECT_FLOAT_EQ(hand_->scaleX(), 0.0f);
    EXPECT_GT(hand_->opacity(), 0);  // blinking, but at scale 0
    toFrame(121);
    EXPECT_FLOAT_EQ(hand_->scaleX(), 1.0f);
    EXPECT_FLOAT_EQ(hand_->scaleY(), 1.0f);
    // The action that waited and restored the scale is finished and gone.
    EXPECT_EQ(hand_->runningActionCount(), 1u);  // the blink goes on
}

TEST_F(HintAnimationTest, RoundHintPulsesTheRingAboveEverything) {
    hint_->RoundHint({400, 500}, 0.5f);
    EXPECT_EQ(ring_->localZOrder(), 100000);
    EXPECT_EQ(ring_->position(), Vec2(400, 500));
    EXPECT_TRUE(ring_->isVisible());
    toFrame(30);
    // The first shrink, from 0.8 to 0.3, happens unseen; the ring appears as it starts to grow.
    EXPECT_EQ(ring_->opacity(), 0);
    toFrame(31);  // 0.5 s: shrunk to 0.3 S
    EXPECT_FLOAT_EQ(ring_->scaleX(), 0.3f);
    toFrame(33);
    EXPECT_EQ(ring_->opacity(), 255);
    toFrame(62);  // 1.01 s: grown back to 0.8 S
    EXPECT_FLOAT_EQ(ring_->scaleX(), 0.8f);
    hint_->HideRoundHint();
    EXPECT_EQ(ring_->position(), Vec2(10000, 100000));
    EXPECT_EQ(ring_->opacity(), 0);
    EXPECT_EQ(ring_->runningActionCount(), 0u);
}

TEST_F(HintAnimationTest, ScalingEffectPulsesAnyNodeUntilStopped) {
    engine::Node* button = engine::Node::create();
    scene_->addChild(button);
    button->setScale(3);
    hint_->setScalingEffect(button);
    // The effect sets the scale to 1 before it pulses, so the button's own scale of 3 is lost. It
    // then grows to 1.1 in 0.3 s and shrinks back in another 0.3 s.
    EXPECT_FLOAT_EQ(button->scaleX(), 1.0f);
    toFrame(19);
    EXPECT_FLOAT_EQ(button->scaleX(), 1.1f);
    toFrame(37);
    EXPECT_FLOAT_EQ(button->scaleY(), 1.0f);
    // 0.75 s is halfway up the second pulse, so the scale of 1 after the stop comes from the
    // reset.
    toFrame(46);
    hint_->StopScalingEffect(button);
    EXPECT_FLOAT_EQ(button->scaleX(), 1.0f);
    EXPECT_EQ(button->runningActionCount(), 0u);
    // A null node is accepted and ignored.
    hint_->setScalingEffect(nullptr);
}

TEST_F(HintAnimationTest, MissingPicturesLeaveEveryHintHarmless) {
    engine::Files::instance().setSearchPaths({});
    // Without this the cache could still supply the pictures loaded in SetUp, and the empty search
    // path would have no effect.
    engine::TextureCache::instance().removeAll();
    build();
    EXPECT_EQ(hand_, nullptr);
    EXPECT_EQ(ring_, nullptr);
    hint_->OneWayHintAnimation(0, 1, 2, 3, 4, 2, 1);
    hint_->TwoWayHintAnimation(0, 1, 2, 3, 4, 2, 1);
    hint_->BlinkHint({1, 2});
    hint_->BlinkHint({1, 2}, 1);
    hint_->RoundHint({1, 2}, 1);
    hint_->HideHint();
    hint_->HideRoundHint();
    stepFrames(5);
    EXPECT_TRUE(engine::Log::contains("Indication_Hand.png"));
}

TEST_F(HintAnimationTest, SceneFactoryHoldsOneHintLayer) {
    engine::Scene* scene = HintAnimation::scene();
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_NE(dynamic_cast<HintAnimation*>(scene->children()[0]), nullptr);
}

}  // namespace
