/*
 * Drives the final view scene through its public accessors and synthetic touches, with a captured
 * tattoo picture that the fixture writes to disk before the scene is built. The tests build the
 * scene, drag the tattoo with one finger, turn and scale it with two, and leave through the next
 * and previous buttons. The scene reads shared globals (myflag, PrenextCount) and the saved
 * picture, so both must be in place before it opens. Time moves only when a test steps it, which
 * lets sounds and fades be checked at exact moments.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "common/ActivityList.h"
#include "common/EffectHelpers.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "support/ActivityFixture.h"
#include "support/SceneProbe.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;

class FinalViewTest : public testsupport::ActivityFixture<FinalViewScene> {
  protected:
    // The flag and the picture have to exist before a test opens the scene: the flag 8 leads to
    // the body picture "8_GIRL_BACK.png", and the file supplies the tattoo sprite.
    void SetUp() override {
        ActivityFixture::SetUp();
        myflag = 8;
        // A captured tattoo: opaque in its middle, clear round it.
        std::vector<uint8_t> rgba(768 * 1024 * 4, 0);
        for (int y = 400; y < 600; ++y) {
            for (int x = 300; x < 500; ++x) {
                // Four bytes per pixel, rows of 768: the pixel at x = 300, y = 400 starts at byte
                // (400 * 768 + 300) * 4 = 1230000. Only red and alpha are set, as the buffer
                // starts out all zero.
                uint8_t* p = &rgba[(static_cast<size_t>(y) * 768 + x) * 4];
                p[0] = 200;
                p[3] = 255;
            }
        }
        // The pixel buffer is moved away here, so neither it nor a pointer into it may be used
        // after this line.
        engine::Image* image = engine::Image::createFromPixels(std::move(rgba), 768, 1024, false);
        // A fatal failure inside SetUp makes GoogleTest skip the test body, so no test runs
        // without its picture.
        ASSERT_TRUE(image->saveToFile(writable().path() + "Image_Save.png", true));
    }
    void TearDown() override {
        // The flag is a global and would otherwise carry over into the next test in the same
        // process.
        myflag = 0;
        ActivityFixture::TearDown();
    }
    // Steps past the completion burst that follows the build and then clears the audio record, so
    // a test counts only the sounds it causes itself.
    FinalViewScene* open() {
        start();
        stepSeconds(0.2);
        clearAudio();
        return view();
    }
    // Tests name points in layer coordinates, while touches are sent in world coordinates. It
    // needs a running scene, because it converts through the current view.
    static Vec2 win(Vec2 layer) { return view()->toWorldSpace(layer); }
    engine::Sprite* tattoo() { return view()->tattooSprite(); }
    // Two fingers down at a and b, then moved to c and d in one event.
    void twoFingerMove(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
        touch(engine::TouchPhase::Moved, {{0, a}, {1, b}});
        touch(engine::TouchPhase::Moved, {{0, c}, {1, d}});
    }
};

TEST_F(FinalViewTest, TheBuildShowsTheTattooOnTheChosenPartAndCelebrates) {
    // The scene is only built here and not yet run, which is what allows the check that the burst
    // has not sounded.
    engine::Scene* scene = FinalViewScene::scene();
    // The completion burst starts once the scene runs, not inside the build.
    EXPECT_FALSE(played("completion particle.mp3"));
    engine::Director::instance().replaceScene(scene);
    stepFrames(1);
    FinalViewScene* s = view();
    EXPECT_EQ(picture(s->body()), "8_GIRL_BACK.png");
    ASSERT_NE(tattoo(), nullptr);
    EXPECT_EQ(tattoo()->position(), Vec2(452.5f, 400));
    EXPECT_FLOAT_EQ(tattoo()->scaleX(), 0.7f);
    EXPECT_EQ(tattoo()->localZOrder(), 10);
    EXPECT_NE(s->nextButton()->getActionByTag(kScalePulseTag), nullptr);
    EXPECT_EQ(platformCallCount("multitouchon"), 1u);
    EXPECT_TRUE(engine::Log::contains("My Flag = 8"));
    // The start scale of 0.7 lies below this minimum, so a fresh tattoo can be enlarged but not
    // shrunk.
    EXPECT_FLOAT_EQ(s->minimumScale(), 0.8f);
    EXPECT_FLOAT_EQ(s->maximumScale(), 1.3f);
    stepFrames(1);
    EXPECT_TRUE(played("completion particle.mp3"));
}

TEST_F(FinalViewTest, OneFingerDragsTheTattooStrictlyInsideItsArea) {
    FinalViewScene* s = open();
    touch(engine::TouchPhase::Began, {{0, win({452.5f, 400})}});
    touch(engine::TouchPhase::Moved, {{0, win({500, 500})}});
    EXPECT_EQ(tattoo()->position(), Vec2(500, 500));
    EXPECT_FALSE(s->levelButton()->isVisible());
    EXPECT_FALSE(s->nextButton()->isVisible());
    // A target outside the area is refused as a whole and not clamped to the edge: x stays 500.
    // The drag itself goes on, as the following move to 700 shows.
    touch(engine::TouchPhase::Moved, {{0, win({760, 500})}});
    EXPECT_EQ(tattoo()->position(), Vec2(500, 500));
    touch(engine::TouchPhase::Moved, {{0, win({700, 500})}});
    // The point goes from layer to world coordinates and back, so a small rounding error is
    // allowed.
    EXPECT_NEAR(tattoo()->positionX(), 700, 1e-3);
    touch(engine::TouchPhase::Ended, {{0, win({700, 500})}});
    EXPECT_TRUE(s->levelButton()->isVisible());
    EXPECT_TRUE(s->previousButton()->isVisible());
}

TEST_F(FinalViewTest, TwoFingersTurnByTheChangeOfTheirAngleFromTheSecondMove) {
    open();
    touch(engine::TouchPhase::Began, {{0, {400, 400}}, {1, {500, 400}}});
    // First two-finger move: no turn, whatever the angle.
    twoFingerMove({400, 400}, {500, 420}, {400, 400}, {500, 440});
    // Read after both moves, but it holds the turn of the second one alone: from about -101.31 to
    // -111.80 degrees, so roughly -10.49.
    const float afterFirst = tattoo()->rotation();
    // atan2(dx, dy): the line from (500, 440) to (400, 400), then to (400, 500).
    const float before = std::atan2(-100.0f, -40.0f) * 57.29578f;
    // The finger on the right drops from 440 to 500, so the line goes from about -111.80 to -135
    // degrees and the tattoo turns by a further -23.20.
    const float after = std::atan2(-100.0f, -100.0f) * 57.29578f;
    EXPECT_NEAR(afterFirst,
                std::atan2(-100.0f, -40.0f) * 57.29578f - std::atan2(-100.0f, -20.0f) * 57.29578f,
                1e-3);
    touch(engine::TouchPhase::Moved, {{0, {400, 400}}, {1, {500, 500}}});
    EXPECT_NEAR(tattoo()->rotation() - afterFirst, after - before, 1e-3);
    touch(engine::TouchPhase::Ended, {{0, {400, 400}}, {1, {500, 500}}});
    EXPECT_EQ(view()->dragMode(), FinalViewScene::kDragReady);
}

TEST_F(FinalViewTest, TheScaleStepsInsideItsWindowOnly) {
    open();
    touch(engine::TouchPhase::Began, {{0, {400, 400}}, {1, {500, 400}}});
    // A pinch from the start scale changes nothing, a spread grows it.
    touch(engine::TouchPhase::Moved, {{0, {410, 400}}, {1, {500, 400}}});
    // The fingers close from 100 to 90 apart, which would give 0.7 * 0.9 = 0.63 and is refused.
    // The new distance is still remembered, so the next step is measured from 90 and not from 100.
    EXPECT_FLOAT_EQ(tattoo()->scaleX(), 0.7f);
    touch(engine::TouchPhase::Moved, {{0, {401, 400}}, {1, {500, 400}}});
    // The result is 0.77, still under the minimum of 0.8: the lower limit does not hold back a
    // growing step.
    EXPECT_NEAR(tattoo()->scaleX(), 0.7f * 99.0f / 90.0f, 1e-4);
    // Coincident fingers before the step: unchanged, never NaN.
    touch(engine::TouchPhase::Moved, {{0, {450, 400}}, {1, {450, 400}}});
    touch(engine::TouchPhase::Moved, {{0, {440, 400}}, {1, {460, 400}}});
    EXPECT_NEAR(tattoo()->scaleX(), 0.7f * 99.0f / 90.0f, 1e-4);
    tattoo()->setScale(1.29f);
    // The distance doubles from 20 to 40, which would give 2.58. The step is dropped rather than
    // cut to the maximum of 1.3.
    touch(engine::TouchPhase::Moved, {{0, {430, 400}}, {1, {470, 400}}});
    EXPECT_FLOAT_EQ(tattoo()->scaleX(), 1.29f);
}

TEST_F(FinalViewTest, TattooTapsSoundAtMostTwiceASecond) {
    open();
    const Vec2 at = win({452.5f, 400});
    tapAt(at);
    // The second tap follows without a pause and stays silent, so the count below is still one.
    tapAt(at);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    stepSeconds(0.5);
    tapAt(at);
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 2u);
}

TEST_F(FinalViewTest, WithoutTheCapturedPictureTheBodyStandsAlone) {
    // Has to come before open(), since the scene looks for the picture while it is built.
    std::filesystem::remove(writable().path() + "Image_Save.png");
    FinalViewScene* s = open();
    EXPECT_EQ(s->tattooSprite(), nullptr);
    touch(engine::TouchPhase::Began, {{0, {400, 400}}, {1, {500, 400}}});
    // With no sprite to scale or turn, a full two-finger gesture must still pass through without
    // harm.
    touch(engine::TouchPhase::Moved, {{0, {380, 400}}, {1, {520, 400}}});
    touch(engine::TouchPhase::Ended, {{0, {380, 400}}, {1, {520, 400}}});
    EXPECT_EQ(view(), s);
}

TEST_F(FinalViewTest, NextAndPreviousLeaveUnderTheRoundFade) {
    // The target picks the button: Piercing stands for next, FacePainting for previous. Each pass
    // opens a fresh scene, because the one before has left its own.
    for (Activity target : {Activity::Piercing, Activity::FacePainting}) {
        FinalViewScene* s = open();
        PrenextCount = 3;
        tapOn(target == Activity::Piercing ? s->nextButton() : s->previousButton());
        EXPECT_EQ(PrenextCount, 1);
        EXPECT_FALSE(dispatcher().isEnabled());
        stepSeconds(0.35);
        auto* fade = dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition());
        ASSERT_NE(fade, nullptr);
        EXPECT_FLOAT_EQ(fade->duration(), 1.0f);
        // Outlasts the one-second fade, so the next pass does not start in the middle of a
        // transition.
        stepSeconds(1.1);
    }
}

TEST_F(FinalViewTest, NextStaysInertWhileThePiercingStudioIsNotBuilt) {
    // A null factory makes the activity count as not built. It is set before the scene opens and
    // the button is tapped.
    ActivityList::registerFactory(Activity::Piercing, nullptr);
    FinalViewScene* s = open();
    tapOn(s->nextButton());
    EXPECT_TRUE(
        engine::Log::contains("FinalViewScene: the piercing studio activity is not built yet"));
    EXPECT_TRUE(dispatcher().isEnabled());
    // Longer than the 0.35 s after which a working button already shows its fade, so a late scene
    // change would be noticed.
    stepSeconds(0.5);
    EXPECT_EQ(view(), s);
}

}  // namespace
