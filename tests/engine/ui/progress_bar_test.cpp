/*
 * Checks ProgressBar: the size and position it takes from its sprite, the part it shows for a
 * given percentage, midpoint and change rate, what reaches the screen, and how ProgressFromTo
 * moves the percentage over time. The shown rectangle is compared with worked numbers on its own,
 * and a captured frame then confirms that drawing is cut to it. Apart from the null case, the bars
 * wrap a solid 100 x 40 sprite, which keeps the arithmetic easy to follow.
 */
#include <gtest/gtest.h>

#include "engine/actions/ProgressFromTo.h"
#include "engine/base/ReleasePool.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/SolidSprite.h"

using namespace engine;

namespace {

class ProgressBarTest : public gwtest::DirectorFixture {
  protected:
    // The renderer is fetched for its effect alone, so that it exists before the base set-up runs
    // and before a test makes its first sprite.
    void SetUp() override {
        testsupport::glRenderer();
        DirectorFixture::SetUp();
    }
};

TEST_F(ProgressBarTest, TakesTheSpriteSizeAndIsPositionedByItsLowerLeftCorner) {
    ProgressBar* bar = ProgressBar::create(gwtest::solidSprite(100, 40));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->contentSize(), Size(100, 40));
    bar->setPosition(10, 20);
    EXPECT_EQ(bar->boundingBox(), Rect(10, 20, 100, 40));
    // A scale of -1 swaps the corners: 10 trades with 110 and 20 with 60. The box must still come
    // back with a positive size.
    bar->setScale(-1);
    // Scale pivots on the anchor (the centre): the box turns about (60, 40).
    EXPECT_EQ(bar->boundingBox(), Rect(10, 20, 100, 40));
}

TEST_F(ProgressBarTest, PercentageIsClamped) {
    ProgressBar* bar = ProgressBar::create(gwtest::solidSprite(100, 40));
    // Each pair is the value set and the value expected. Both limits are included, as they must
    // pass through unchanged.
    const float cases[][2] = {{43, 43}, {-5, 0}, {150, 100}, {100, 100}, {0, 0}};
    for (const auto& c : cases) {
        bar->setPercentage(c[0]);
        EXPECT_FLOAT_EQ(bar->percentage(), c[1]) << c[0];
    }
}

TEST_F(ProgressBarTest, ShownPartFollowsMidpointAndRate) {
    struct Case {
        Vec2 midpoint, rate;
        float percentage;
        Rect shown;
    };
    // The rate picks the axes that shrink; an axis with 0 keeps its full length. The midpoint says
    // where the shown part stays fixed: at 25 percent from the right, the width is 25 and the left
    // edge is 1 * (100 - 25) = 75. From the centre at 50 percent, the part is 50 x 20 and starts
    // at (25, 10).
    const Case cases[] = {
        // Grows upwards from the bottom edge (skin and hole bars).
        {{0.5f, 0}, {0, 1}, 43, Rect(0, 0, 100, 0.43f * 40)},
        {{0.5f, 0}, {0, 1}, 100, Rect(0, 0, 100, 40)},
        // Grows to the right from the left edge (swipe bar).
        {{0, 0.5f}, {1, 0}, 50, Rect(0, 0, 50, 40)},
        // From the right edge, and from the centre outwards.
        {{1, 0.5f}, {1, 0}, 25, Rect(75, 0, 25, 40)},
        {{0.5f, 0.5f}, {1, 1}, 50, Rect(25, 10, 50, 20)},
        {{0, 0.5f}, {1, 0}, 0, Rect(0, 0, 0, 40)},
    };
    ProgressBar* bar = ProgressBar::create(gwtest::solidSprite(100, 40));
    // One bar serves all rows. Every row sets all three values, so nothing carries over from the
    // row before.
    for (const Case& c : cases) {
        bar->setMidpoint(c.midpoint);
        bar->setBarChangeRate(c.rate);
        bar->setPercentage(c.percentage);
        const Rect shown = bar->shownRect();
        EXPECT_NEAR(shown.minX(), c.shown.minX(), 1e-4);
        EXPECT_NEAR(shown.minY(), c.shown.minY(), 1e-4);
        EXPECT_NEAR(shown.size.width, c.shown.size.width, 1e-4);
        EXPECT_NEAR(shown.size.height, c.shown.size.height, 1e-4);
    }
}

TEST_F(ProgressBarTest, DrawsOnlyTheShownPartInItsColour) {
    ProgressBar* bar = ProgressBar::create(gwtest::solidSprite(100, 40));
    bar->setType(ProgressBar::Type::Bar);
    bar->setMidpoint({0, 0.5f});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(40);
    bar->setColor(Rgb{0, 255, 0});
    bar->setPosition(100, 500);
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    bar->visit(renderer, AffineTransform::identity(), 0);
    Image* frame = renderer.captureFrame();
    ASSERT_NE(frame, nullptr);
    // Design y 520 is row 504 from the top.
    EXPECT_EQ(testsupport::pixelAt(*frame, 105, 504), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*frame, 135, 504), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*frame, 145, 504), (Rgba{0, 0, 0, 255}));
}

TEST_F(ProgressBarTest, NullSpriteGivesAnEmptyBar) {
    // A missing sprite still gives a usable bar of zero size, not null. There is no pixel check at
    // the end: the test requires that setting a percentage and visiting work with nothing to draw.
    ProgressBar* bar = ProgressBar::create(nullptr);
    ASSERT_NE(bar, nullptr);
    bar->setPercentage(50);
    EXPECT_EQ(bar->contentSize(), Size());
    Renderer& renderer = testsupport::glRenderer();
    renderer.beginFrame();
    bar->visit(renderer, AffineTransform::identity(), 0);
}

TEST_F(ProgressBarTest, ProgressFromToAnimatesThePercentage) {
    Scene* scene = runNewScene();
    ProgressBar* bar = ProgressBar::create(gwtest::solidSprite(100, 40));
    scene->addChild(bar);
    bar->runAction(ProgressFromTo::create(1.0f, 0, 100));
    stepFrames(1);  // the first tick starts the action at 0
    EXPECT_FLOAT_EQ(bar->percentage(), 0);
    // Thirty frames after the start are half of the 1 s duration, hence 50. Thirty more must land
    // on exactly 100, and the finished action is then removed.
    stepFrames(30);
    EXPECT_NEAR(bar->percentage(), 50, 1e-3);
    stepFrames(30);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
    EXPECT_EQ(bar->runningActionCount(), 0u);

    // Other targets are left alone.
    Node* plain = Node::create();
    scene->addChild(plain);
    // The target is not a ProgressBar, so there is no percentage to set. The action must still run
    // its time and end, well within these 10 frames as 0.1 s is 6.
    plain->runAction(ProgressFromTo::create(0.1f, 0, 100));
    stepFrames(10);
    EXPECT_EQ(plain->runningActionCount(), 0u);
}

}  // namespace
