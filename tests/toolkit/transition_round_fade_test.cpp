/*
 * Runs a TransitionRoundFade between a red and a blue scene and checks visibility, drawn pixels,
 * touches and the final handover. Each RecordingScene counts its own entries and touches, and the
 * fixture holds both so the counts can be read after the director has moved on. Time is counted in
 * frames of 1/60 s: a fade is shown in the frame after replaceScene, and its picture's first tick
 * advances by 0. A fade of d seconds thus hands over 60 x d + 2 frames after it is shown.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/events/TouchListener.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Sprite.h"
#include "support/TouchInput.h"
#include "tests/toolkit/ToolkitFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Rgba;
using testsupport::framePixel;

// Counts how often it is entered and which touches reach its listener.
class RecordingScene : public engine::Scene {
  public:
    static RecordingScene* create(Rgba colour) {
        auto* scene = new RecordingScene();
        scene->init();
        scene->autorelease();
        scene->addChild(engine::ColorLayer::create(colour));
        auto* listener = engine::TouchListener::create();
        listener->onBegan = [scene](engine::Touch*, engine::Event*) {
            ++scene->touches;
            return true;
        };
        engine::Director::instance().eventDispatcher().addListener(listener, scene);
        return scene;
    }
    void onEnter() override {
        engine::Scene::onEnter();
        ++enters;
    }
    int enters = 0;
    int touches = 0;
};

class RoundFadeTest : public toolkittest::ToolkitFixture {
  protected:
    void SetUp() override {
        ToolkitFixture::SetUp();
        engine::Director::instance().setRenderer(&testsupport::glRenderer());
        outgoing_ = RecordingScene::create({255, 0, 0, 255});
        incoming_ = RecordingScene::create({0, 0, 255, 255});
        engine::Director::instance().replaceScene(outgoing_);
        // The new scene takes over in the next frame; without this step outgoing_ would not yet be
        // the running scene that the fade starts from.
        stepFrames(1);
    }
    void TearDown() override {
        engine::Director::instance().setRenderer(nullptr);
        ToolkitFixture::TearDown();
        outgoing_.reset();
        incoming_.reset();
    }

    TransitionRoundFade* startFade(float duration) {
        TransitionRoundFade* fade = TransitionRoundFade::create(duration, incoming_);
        EXPECT_NE(fade, nullptr);
        engine::Director::instance().replaceScene(fade);
        stepFrames(1);  // the director shows the transition
        return fade;
    }
    static engine::Scene* running() { return engine::Director::instance().runningScene(); }
    static void tap() {
        test::queueTouch(engine::TouchPhase::Began, 1, {384, 512});
        test::queueTouch(engine::TouchPhase::Ended, 1, {384, 512});
    }

    engine::Retained<RecordingScene> outgoing_;
    engine::Retained<RecordingScene> incoming_;
};

// At 0.6 s the picture closes for 0.3 s, the scenes swap, it opens for 0.3 s, and one tick
// after that the incoming scene runs on its own.
TEST_F(RoundFadeTest, ClosesSwapsOpensAndHandsOver) {
    // Held because it is asked for its picture after the director has moved on to the incoming
    // scene.
    engine::Retained<TransitionRoundFade> fade = startFade(0.6f);
    EXPECT_EQ(running(), fade.get());
    engine::Node* picture = fade->getChildByTag(TransitionRoundFade::kPictureTag);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(TransitionRoundFade::kPictureTag, -86050082);
    EXPECT_EQ(picture->localZOrder(), 2);
    EXPECT_EQ(picture->position(), engine::Vec2(384, 512));
    EXPECT_FLOAT_EQ(picture->scaleX(), 17.0f);
    EXPECT_FALSE(incoming_->isVisible());
    EXPECT_TRUE(outgoing_->isVisible());
    EXPECT_EQ(incoming_->enters, 1);  // entered when the transition starts

    stepFrames(1);  // the picture's first tick advances by 0
    float last = picture->scaleX();
    // Closing takes 18 frames from scale 17 to 1. The loop covers 17 of them, in which the scale
    // must shrink at every step and the scenes must not swap early.
    for (int i = 0; i < 17; ++i) {  // up to 0.283 s
        stepFrames(1);
        EXPECT_LT(picture->scaleX(), last);
        last = picture->scaleX();
        EXPECT_FALSE(incoming_->isVisible());
    }
    EXPECT_GT(picture->scaleX(), 1.0f);
    stepFrames(1);  // 0.3 s
    EXPECT_FLOAT_EQ(picture->scaleX(), 1.0f);
    EXPECT_TRUE(incoming_->isVisible());
    EXPECT_FALSE(outgoing_->isVisible());

    stepFrames(18);  // 0.6 s
    EXPECT_FLOAT_EQ(picture->scaleX(), 17.0f);
    EXPECT_EQ(running(), fade.get());
    stepFrames(1);
    EXPECT_EQ(running(), incoming_.get());
    // Looked up afresh because the fade has dropped the picture by now, and the pointer taken
    // earlier may no longer be valid.
    EXPECT_EQ(fade->getChildByTag(TransitionRoundFade::kPictureTag), nullptr);
    EXPECT_FALSE(outgoing_->isRunning());
    EXPECT_EQ(incoming_->enters, 1);  // never entered a second time
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
}

TEST_F(RoundFadeTest, ThePictureIsDrawnAboveBothScenes) {
    startFade(0.6f);
    stepFrames(1);
    // Opened 17 times, its clear centre is larger than the window: the outgoing scene shows.
    EXPECT_EQ(framePixel(2, 2), (Rgba{255, 0, 0, 255}));
    // The frame before added no time, so these 18 bring the picture to 0.3 s, where it is closed
    // and the scenes have swapped.
    stepFrames(18);
    // Closed, the picture covers the window but for its centre, where the incoming scene shows.
    EXPECT_EQ(framePixel(2, 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(framePixel(384, 512), (Rgba{0, 0, 255, 255}));
    stepFrames(20);
    EXPECT_EQ(framePixel(2, 2), (Rgba{0, 0, 255, 255}));
}

TEST_F(RoundFadeTest, NoTouchReachesAnySceneUntilTheEnd) {
    // The outgoing scene switches input off before it replaces itself, as the title screen does.
    engine::Director::instance().eventDispatcher().setEnabled(false);
    startFade(0.5f);
    // 32 frames are one without time, 30 for the 0.5 s and one for the handover. Each tap is
    // queued before its frame runs.
    for (int i = 0; i < 32; ++i) {  // the last tap is dropped in the frame that hands over
        tap();
        stepFrames(1);
    }
    EXPECT_EQ(running(), incoming_.get());
    EXPECT_EQ(outgoing_->touches + incoming_->touches, 0);
    tap();
    stepFrames(1);
    EXPECT_EQ(incoming_->touches, 1);
    EXPECT_EQ(outgoing_->touches, 0);
}

TEST_F(RoundFadeTest, AMissingPictureStillEndsTheTransitionWithInputOn) {
    engine::Files::instance().setSearchPaths({});
    // A texture cached earlier could satisfy the load even with no search paths, so the cache is
    // emptied too.
    engine::TextureCache::instance().removeAll();
    startFade(0.5f);
    stepSeconds(1);
    EXPECT_EQ(running(), incoming_.get());
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
    EXPECT_TRUE(engine::Log::contains("TransitionRoundFade.png"));
}

TEST_F(RoundFadeTest, WithNoRunningSceneAnEmptyOutgoingSceneIsUsed) {
    engine::Director::instance().reset();
    engine::Director::instance().setDesignResolution({768, 1024});
    TransitionRoundFade* fade = TransitionRoundFade::create(0.5f, incoming_);
    ASSERT_NE(fade, nullptr);
    // The outgoing scene counts as running before the fade itself is shown, since create supplies
    // one when the director has none.
    ASSERT_NE(fade->outgoingScene(), nullptr);
    EXPECT_TRUE(fade->outgoingScene()->isRunning());
    EXPECT_TRUE(fade->outgoingScene()->children().empty());
    engine::Director::instance().runScene(fade);
    stepSeconds(1);
    EXPECT_EQ(running(), incoming_.get());
}

TEST_F(RoundFadeTest, TheColourFactoryLooksTheSame) {
    engine::Director::instance().replaceScene(
        TransitionRoundFade::create(0.6f, incoming_, engine::Rgb{255, 255, 0}));
    // One frame shows the fade, one adds no time and 18 reach 0.3 s, the closed moment. The corner
    // is black, not the yellow passed in, so the colour argument does not show.
    stepFrames(20);
    EXPECT_EQ(framePixel(2, 2), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(framePixel(384, 512), (Rgba{0, 0, 255, 255}));
    stepFrames(20);
    EXPECT_EQ(running(), incoming_.get());
}

TEST_F(RoundFadeTest, TheRunningSceneCannotBeTheIncomingOne) {
    // outgoing_ is the running scene here and would have to be both ends of the fade; create
    // refuses that just as it refuses null.
    EXPECT_EQ(TransitionRoundFade::create(0.5f, outgoing_.get()), nullptr);
    EXPECT_EQ(TransitionRoundFade::create(0.5f, nullptr), nullptr);
}

}  // namespace
