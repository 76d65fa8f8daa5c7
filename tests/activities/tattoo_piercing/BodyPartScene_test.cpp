/*
 * Tests the screen on which a body part is chosen for the tattoo and piercing mini game. A tap
 * stores the choice in the global myflag, plays a sound and opens the mini game a second later, so
 * the tests step time around that delay and inspect the running transition. The other ways out,
 * previous, back and level, differ in their transition, and previous must also win over a choice
 * that is still waiting.
 */
#include <gtest/gtest.h>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/SkingPartScene.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/KeyListener.h"
#include "engine/scene/PictureItem.h"
#include "support/ActivityFixture.h"
#include "support/SceneProbe.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;

class BodyPartTest : public testsupport::ActivityFixture<BoddyPartScene> {
  protected:
    // The global myflag carries the choice between scenes, so it is cleared on both sides of a
    // test and no choice leaks into the next one.
    void SetUp() override {
        ActivityFixture::SetUp();
        myflag = 0;
    }
    void TearDown() override {
        myflag = 0;
        ActivityFixture::TearDown();
    }
    BoddyPartScene* open() {
        start();
        stepSeconds(0.2);
        // Drops the sounds made while opening, so that tests can compare the full list of effects
        // with what their own taps caused.
        clearAudio();
        return view();
    }
    static float transitionLength() {
        engine::Transition* t = shelltest::runningTransition();
        // Returns 0 when no transition runs, so a length check fails cleanly instead of reading
        // through null.
        return t ? t->duration() : 0;
    }
};

TEST_F(BodyPartTest, EachPartRecordsItsNumberAndOpensTheMiniGameASecondLater) {
    for (int i = 1; i <= BoddyPartScene::kBodyPartCount; ++i) {
        SCOPED_TRACE(i);
        BoddyPartScene* s = open();
        EXPECT_EQ(s->pictureSetMarker(), 2);
        tapOn(s->bodyPart(i));
        // Part 1 stores 6, part 2 stores 7 and so on; the number tells the mini game which part
        // was tapped.
        EXPECT_EQ(myflag, 5 + i);
        EXPECT_EQ(playedEffects(), std::vector<std::string>{"particleSound.mp3"});
        // Nothing may run at 0.9 s, and the transition must be there at 1.05 s, which pins the
        // delay to about one second.
        stepSeconds(0.9);
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        stepSeconds(0.15);
        EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
        EXPECT_FLOAT_EQ(transitionLength(), 1.0f);
        stepSeconds(1.1);
        EXPECT_NE(shelltest::shownLayer<SkingPartScene>(), nullptr);
    }
}

TEST_F(BodyPartTest, ASecondChoiceWithinTwoSecondsIsIgnored) {
    BoddyPartScene* s = open();
    tapOn(s->bodyPart(3));
    stepSeconds(0.3);
    tapOn(s->bodyPart(1));
    // Part 3 gives 5 + 3 = 8. Had the second tap counted, the value would be 6.
    EXPECT_EQ(myflag, 8);
    EXPECT_EQ(timesPlayed("particleSound.mp3"), 1u);
    stepSeconds(0.8);
    engine::Transition* first = shelltest::runningTransition();
    ASSERT_NE(first, nullptr);
    stepSeconds(1.2);
    EXPECT_NE(shelltest::shownLayer<SkingPartScene>(), nullptr);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(BodyPartTest, PreviousAfterAChoiceMakesTheOnlySceneChange) {
    BoddyPartScene* s = open();
    tapOn(s->bodyPart(2));
    stepSeconds(0.5);
    tapOn(s->previousButton());
    EXPECT_EQ(timesPlayed("Other button.mp3"), 1u);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepFrames(1);
    EXPECT_FLOAT_EQ(transitionLength(), 0.6f);
    // The waiting choice would come due during these frames. Looking at each one catches a mini
    // game that appears only briefly, which a single check at the end would miss.
    for (int i = 0; i < 150; ++i) {
        stepFrames(1);
        EXPECT_EQ(shelltest::shownLayer<SkingPartScene>(), nullptr);
    }
    EXPECT_NE(shelltest::shownLayer<TattooDrawScene>(), nullptr);
    EXPECT_TRUE(dispatcher().isEnabled());
}

TEST_F(BodyPartTest, TheBackItemOpensANewStudioAtOnce) {
    BoddyPartScene* s = open();
    tapOn(s->backItem());
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    stepFrames(1);
    // Unlike the previous button, this item swaps the scene with no transition, so the studio is
    // there one frame later.
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    EXPECT_NE(shelltest::shownLayer<TattooDrawScene>(), nullptr);
}

TEST_F(BodyPartTest, TheLevelButtonShowsAnAdAndFades) {
    BoddyPartScene* s = open();
    PrenextCount = 2;
    // The level button's strip above the back item, which lies over the button's lower part.
    tapLayer(Vec2(47, 1135));
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepFrames(1);
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition()), nullptr);
    EXPECT_FLOAT_EQ(transitionLength(), 0.1f);
    // This exit leaves the page counter alone.
    EXPECT_EQ(PrenextCount, 2);
    (void)s;
}

TEST_F(BodyPartTest, WhereTheBackItemCoversTheLevelButtonTheItemWins) {
    open();
    // The point is 16 units below the centre of the level button, where both can be hit. No ad
    // call shows that the button did not react as well.
    tapLayer(Vec2(50, 1090));
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepFrames(1);
    EXPECT_NE(shelltest::shownLayer<TattooDrawScene>(), nullptr);
}

TEST_F(BodyPartTest, TheBuildAndTheBackKey) {
    start();
    BoddyPartScene* s = view();
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_TRUE(engine::Log::contains("body part scene init..."));
    EXPECT_FLOAT_EQ(s->scaleY(), 0.8f);
    EXPECT_FLOAT_EQ(s->background()->scaleY(), 1.3f);
    EXPECT_EQ(s->bodyPart(1)->parent()->position(), Vec2(226, 317));
    EXPECT_EQ(s->levelButton()->position(), Vec2(47, 1106));
    // The key listener starts disabled and is on by 1.1 s, so the back key below is pressed when
    // it can be heard and still changes nothing.
    EXPECT_FALSE(s->keyListener()->isEnabled());
    stepSeconds(1.1);
    EXPECT_TRUE(s->keyListener()->isEnabled());
    pressBack();
    stepFrames(2);
    EXPECT_EQ(view(), s);
    // The old choice stays until a new one is made.
    myflag = 7;
    start();
    EXPECT_EQ(myflag, 7);
}

}  // namespace
