/*
 * Sets and drags a Slider whose track is turned to run down the window, and checks its value, its
 * thumb and its reports. Two ranges are at work: the full range limits setValue(), and the
 * narrower allowed range limits drags. The set-up attaches no target, so tests that look at
 * reports call attachTarget() first. As in a real screen, a layer listener lies beneath and counts
 * the touches the slider let through.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Slider.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/Gestures.h"
#include "support/SolidSprite.h"

using namespace engine;

namespace {

// The hue slider's set-up: range 0 to 6.8, allowed 0.2 to 6.5, value 0.2, a 200 × 20 track
// rotated 90° clockwise so its minimum end is at the top.
class SliderTest : public gwtest::DirectorFixture {
  protected:
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
        scene = runNewScene();
        layer = Layer::create();
        scene->addChild(layer);
        TouchListener* below = TouchListener::create();
        below->onBegan = [this](Touch*, Event*) {
            ++layerTouches;
            return true;
        };
        Director::instance().eventDispatcher().addListener(below, layer);

        slider = Slider::create(gwtest::solidSprite(200, 20), gwtest::solidSprite(200, 20),
                                gwtest::solidSprite(30, 30));
        // The range comes before the value, because setValue() clamps to the range in force at
        // that moment.
        slider->setMinimumValue(0);
        slider->setMaximumValue(6.8f);
        slider->setValue(0.2f);
        slider->setMinimumAllowedValue(0.2f);
        slider->setMaximumAllowedValue(6.5f);
        slider->setAnchorPoint(Vec2(0.5f, 1.0f));
        slider->setPosition(75, 510);
        slider->setRotation(90);
        layer->addChild(slider, 90);
    }

    void attachTarget() {
        slider->setValueChangedTarget(
            [this](Slider* sender) { reports.push_back(sender->value()); });
    }
    // The window point over the track at `fraction` of its length.
    Vec2 alongTrack(float fraction) const { return slider->toWorldSpace(Vec2(200 * fraction, 10)); }

    Scene* scene = nullptr;
    Layer* layer = nullptr;
    Slider* slider = nullptr;
    std::vector<float> reports;
    int layerTouches = 0;
};

TEST_F(SliderTest, ValuesSetBeforeTheTargetIsAttachedAreNotReported) {
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    // The set-up has already changed the value and both ranges; attaching a target must not replay
    // any of that.
    attachTarget();
    EXPECT_TRUE(reports.empty());
}

TEST_F(SliderTest, ValueFromCodeClampsToTheRangeAndIsReportedEveryTime) {
    attachTarget();
    // Each pair is the value set and the value expected. 0 and 6.7 lie outside the allowed
    // 0.2..6.5 but stand, since only the full range binds code. The repeated 3.4 must be reported
    // twice.
    const float cases[][2] = {{0, 0},  {3.4f, 3.4f}, {3.4f, 3.4f}, {7, 6.8f},
                              {-1, 0}, {6.5f, 6.5f}, {6.7f, 6.7f}};
    std::vector<float> expected;
    for (const auto& c : cases) {
        slider->setValue(c[0]);
        EXPECT_FLOAT_EQ(slider->value(), c[1]) << c[0];
        expected.push_back(c[1]);
    }
    EXPECT_EQ(reports, expected);
}

TEST_F(SliderTest, RotatedTrackRunsDownTheWindowFromItsMinimum) {
    const Vec2 top = alongTrack(0), bottom = alongTrack(1);
    EXPECT_NEAR(top.x, bottom.x, 1e-3);
    EXPECT_NEAR(top.y - bottom.y, 200, 1e-3);
}

TEST_F(SliderTest, DragFollowsTheFingerAlongTheRotatedTrackInsideTheAllowedRange) {
    attachTarget();
    test::sendTouch(TouchPhase::Began, 0, alongTrack(0.5f));
    // The middle of the track gives 0.5 × 6.8 = 3.4: position maps onto the full range, not the
    // allowed one.
    EXPECT_NEAR(slider->value(), 3.4f, 1e-4);
    // Sideways movement does not count; only the position along the track does.
    test::sendTouch(TouchPhase::Moved, 0, alongTrack(0.25f) + Vec2(8, 0));
    EXPECT_NEAR(slider->value(), 1.7f, 1e-4);
    // Half a track length before the start would be -3.4, and the drag stops at the allowed
    // minimum 0.2, not at 0. Likewise 1.5 lengths would be 10.2 and stops at 6.5, not at 6.8.
    test::sendTouch(TouchPhase::Moved, 0, alongTrack(-0.5f));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    test::sendTouch(TouchPhase::Moved, 0, alongTrack(1.5f));
    EXPECT_FLOAT_EQ(slider->value(), 6.5f);
    test::sendTouch(TouchPhase::Ended, 0, alongTrack(1.5f));
    // The began touch and the three moves report once each; the end adds no report.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_FLOAT_EQ(reports.back(), 6.5f);
    EXPECT_EQ(layerTouches, 0);
    // The thumb sits at the value.
    EXPECT_NEAR(slider->thumbSprite()->positionX(), 200 * 6.5f / 6.8f, 1e-3);
}

TEST_F(SliderTest, HiddenOrZeroScaleSliderCannotBeDragged) {
    attachTarget();
    slider->setScale(0);
    // At scale 0 alongTrack() would give the same point for every fraction, so this drag uses
    // fixed window points.
    gwtest::drag(Vec2(75, 410), {Vec2(75, 480)});
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(layerTouches, 1);

    slider->setScale(1);
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
    // Two ways of being hidden are tried: the slider itself, then a visible slider under a hidden
    // layer.
    slider->setVisible(false);
    gwtest::tap(alongTrack(0.5f));
    layer->setVisible(false);
    slider->setVisible(true);
    gwtest::tap(alongTrack(0.5f));
    EXPECT_TRUE(reports.empty());
}

TEST_F(SliderTest, TouchOnTheThumbBeyondTheTrackCounts) {
    // Value 0 centres the thumb on the track's start. Across the track it spans -5..25 around the
    // middle line at 10, so 23 hits it there; halfway along there is only the track, which ends at
    // 20.
    slider->setValue(0);
    // The 30-unit thumb pokes 5 units out on either side of the 20-unit track.
    EXPECT_TRUE(slider->isTouchInside(slider->toWorldSpace(Vec2(0, 23))));
    EXPECT_FALSE(slider->isTouchInside(slider->toWorldSpace(Vec2(100, 23))));
}

TEST_F(SliderTest, RangeChangesKeepTheValueInsideWithoutReporting) {
    attachTarget();
    slider->setValue(6);
    // Drops the report of setValue(6), so that what follows must come from the range changes.
    reports.clear();
    slider->setMaximumValue(5);
    EXPECT_FLOAT_EQ(slider->value(), 5);
    // A minimum above the maximum of 5 pushes the maximum up to 8 as well. The range shrinks to
    // one value, and the value and the allowed minimum follow it.
    slider->setMinimumValue(8);
    EXPECT_FLOAT_EQ(slider->maximumValue(), 8);
    EXPECT_FLOAT_EQ(slider->value(), 8);
    EXPECT_FLOAT_EQ(slider->minimumAllowedValue(), 8);
    EXPECT_TRUE(reports.empty());
}

TEST_F(SliderTest, MissingPicturesGiveASliderThatCannotBeDragged) {
    Slider* broken = Slider::create("no track.png", "no progress.png", "no thumb.png");
    ASSERT_NE(broken, nullptr);
    EXPECT_EQ(broken->contentSize(), Size());
    // The track has no length here, so this also checks that placing a value on it does no harm.
    broken->setValue(0.5f);
    EXPECT_FALSE(broken->isTouchInside(Vec2(0, 0)));
}

}  // namespace
