/*
 * Drives the running photoshoot through stepped time: the idle voice, the ways out to the level
 * screen and to dress-up, the way in from the level screen, and some helpers called directly. The
 * end of a touch starts Timer, which hands over to Idle_Vocal after about half a second; a new
 * touch stops both. Leaving the scene locks input at once and changes scenes a little later, so
 * the tests step time between a tap and its result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "app/LevelScreen.h"
#include "engine/base/Log.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "support/SceneProbe.h"
#include "support/TouchInput.h"
#include "tests/activities/dressup_shoes_photo/PhotoshootFixture.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using photoshoottest::PhotoshootFixture;

class PhotoshootFlowTest : public PhotoshootFixture {
  protected:
    // Steps past the entry second with its voice line and then clears the audio record, so later
    // checks see only sounds the test itself caused.
    void buildQuiet() {
        build();
        stepSeconds(1.1);
        clearAudio();
    }
    // A tap where nothing reacts.
    void tapNothing() { tapLayer(Vec2(600, 700)); }
    // Either line counts, because the tests fix when an idle line plays and not which of the two
    // it is.
    static int idleLines() {
        std::vector<std::string> played = playedEffects();
        return static_cast<int>(std::count_if(played.begin(), played.end(), [](const auto& f) {
            return f == "Hey she is waiting where are you.mp3" ||
                   f == "Hey we are not done yet where are you.mp3";
        }));
    }
    // Timer is the short wait after a touch, Idle_Vocal the long one that speaks; the tests expect
    // one to stop as the other starts.
    bool timerRuns() const { return view_->isScheduled(&PhotoshootView::Timer); }
    bool idleRuns() const { return view_->isScheduled(&PhotoshootView::Idle_Vocal); }
};

TEST_F(PhotoshootFlowTest, IdleLinesEveryTwentySecondsFromThirtyOneFramesAfterATouch) {
    buildQuiet();
    tapNothing();
    EXPECT_TRUE(engine::Log::contains("Location Of X is :: 600.000000"));
    EXPECT_TRUE(timerRuns());
    // Frame 29 still belongs to the short wait; two more make 31, by which the hand-over has
    // happened.
    stepFrames(29);
    EXPECT_TRUE(timerRuns());
    EXPECT_FALSE(idleRuns());
    stepFrames(2);
    EXPECT_FALSE(timerRuns());
    EXPECT_TRUE(idleRuns());
    // Counted from the hand-over: silent at 19.9 s, one line by 20.1 s, two by 40.1 s.
    stepSeconds(19.9);
    EXPECT_EQ(idleLines(), 0);
    stepSeconds(0.2);
    EXPECT_EQ(idleLines(), 1);
    stepSeconds(20.0);
    EXPECT_EQ(idleLines(), 2);
    // Each idle line stops the one before.
    EXPECT_EQ(engine::AudioEngine::instance().activeEffectCount(), 1u);
}

TEST_F(PhotoshootFlowTest, ATouchStartsTheIdleWaitAgain) {
    buildQuiet();
    tapNothing();
    stepSeconds(15.0);
    // The finger comes down 15 s into the wait and stays for 10 s. Had the old wait gone on, a
    // line would have been due in that time.
    touch(engine::TouchPhase::Began, {{1, view_->toWorldSpace(Vec2(600, 700))}});
    EXPECT_FALSE(timerRuns());
    EXPECT_FALSE(idleRuns());
    EXPECT_FLOAT_EQ(view_->idleCounter(), 0);
    stepSeconds(10.0);
    EXPECT_EQ(idleLines(), 0);
    touch(engine::TouchPhase::Ended, {{1, view_->toWorldSpace(Vec2(600, 700))}});
    // 0.5 s of Timer and 19.8 s of Idle_Vocal stay just short of the line; the next 0.3 s cross
    // the 20 s mark.
    stepSeconds(0.5 + 19.8);
    EXPECT_EQ(idleLines(), 0);
    stepSeconds(0.3);
    EXPECT_EQ(idleLines(), 1);
}

TEST_F(PhotoshootFlowTest, HomeShowsAnAdAndFadesToTheLevelScreen) {
    buildQuiet();
    tapOn(view_->homeButton());
    // The first call since clearAudio(), so the old sounds are stopped before the button sound
    // starts; the other way round the button sound would be cut off.
    EXPECT_EQ(engine::AudioEngine::instance().calls().front().call, "stopAllEffects");
    EXPECT_TRUE(played("Other button.mp3"));
    EXPECT_FALSE(timerRuns());
    EXPECT_FALSE(inputOn());
    EXPECT_FALSE(view_->touchListener()->isEnabled());
    // The lock is immediate, but the ad and the fade come later, within 0.3 s of the tap.
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepSeconds(0.3);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 1u);
    EXPECT_NE(dynamic_cast<engine::FadeTransition*>(shelltest::runningTransition()), nullptr);
    stepSeconds(0.2);
    EXPECT_NE(shelltest::layerOf<LevelScreen>(engine::Director::instance().runningScene()),
              nullptr);
    // The input lock has to end with the change of scene, or the level screen could not be used.
    EXPECT_TRUE(inputOn());
}

TEST_F(PhotoshootFlowTest, PreviousGoesBackToDressUpUnderTheRoundFade) {
    buildQuiet();
    // Set by hand because the scene is built directly here and not reached page by page. Going
    // back takes one off, 3 to 2.
    PrenextCount = 3;
    tapOn(view_->previousButton());
    EXPECT_EQ(PrenextCount, 2);
    EXPECT_FALSE(idleRuns());
    EXPECT_FALSE(inputOn());
    stepSeconds(0.3);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
    // Unlike home, this way out shows no ad.
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    stepSeconds(1.1);
    EXPECT_NE(shelltest::layerOf<Dressup_View>(engine::Director::instance().runningScene()),
              nullptr);
}

TEST_F(PhotoshootFlowTest, TheLevelScreensLastPageOpensThePhotoshoot) {
    PrenextCount = 3;
    engine::Director::instance().runScene(LevelScreen::createScene());
    auto* level = shelltest::layerOf<LevelScreen>(engine::Director::instance().runningScene());
    ASSERT_NE(level, nullptr);
    stepSeconds(1.3);
    tapOn(level->levelButton(LevelScreen::kActivityCount));
    stepSeconds(0.5 + 0.7);
    EXPECT_NE(shelltest::layerOf<PhotoshootView>(engine::Director::instance().runningScene()),
              nullptr);
}

TEST_F(PhotoshootFlowTest, HelpersNothingCallsKeepTheirLocksShort) {
    buildQuiet();
    // The argument is the length of the lock in seconds: both locks are on at once and gone by
    // 0.55 s.
    view_->Touch_Method(0.5f);
    EXPECT_FALSE(view_->touchListener()->isEnabled());
    EXPECT_FALSE(inputOn());
    stepSeconds(0.55);
    EXPECT_TRUE(view_->touchListener()->isEnabled());
    EXPECT_TRUE(inputOn());

    engine::Sprite* camera = view_->cameraButton();
    // Input stays locked while the sprite travels; by 0.55 s it stands on the target with z order
    // 1.
    view_->Touch_End_MovingSprite(camera, Vec2(300, 300));
    EXPECT_FALSE(inputOn());
    stepSeconds(0.55);
    EXPECT_EQ(camera->position(), Vec2(300, 300));
    EXPECT_EQ(camera->localZOrder(), 1);
    EXPECT_TRUE(inputOn());

    view_->DisableKeyBack();
    EXPECT_FALSE(view_->keyListener()->isEnabled());
    view_->Entry_Sound();
    view_->Tap_Sound();
    EXPECT_EQ(engine::AudioEngine::instance().activeEffectCount(), 0u);
}

}  // namespace
