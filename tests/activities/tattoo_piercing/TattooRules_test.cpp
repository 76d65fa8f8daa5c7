/*
 * Pins down the studio's geometry and limits as plain functions, with no scene or engine running.
 * The values sit on or just beside each limit, because some areas leave their edges out and others
 * take them in, and a changed comparison would pass unnoticed at any other point. Degenerate
 * input, such as fingers on one spot or a ratio that is not finite, must leave the scale as it
 * was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "activities/tattoo_piercing/TattooRules.h"

namespace {

using engine::Vec2;

TEST(TattooRulesTest, GateAndStampAreaEdgesAreStrict) {
    struct Case {
        Vec2 p;
        bool gate;
        bool stamp;
    };
    // The gate is x 165 to 610 and y 320 to 920, edges left out, while stamping narrows y to 340
    // to 900. A point such as (300, 330) therefore passes the gate but leaves no stamp.
    const Case cases[] = {
        {{165, 500}, false, false}, {{166, 500}, true, true},   {{609, 500}, true, true},
        {{610, 500}, false, false}, {{300, 320}, false, false}, {{300, 321}, true, false},
        {{300, 340}, true, false},  {{300, 341}, true, true},   {{300, 899}, true, true},
        {{300, 900}, true, false},  {{300, 919}, true, false},  {{300, 920}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TattooRules::inStrokeGate(c.p), c.gate) << c.p.x << ", " << c.p.y;
        EXPECT_EQ(TattooRules::inStampArea(c.p), c.stamp) << c.p.x << ", " << c.p.y;
    }
}

TEST(TattooRulesTest, GumAreaLeavesOutTheLeftAndTheEnds) {
    EXPECT_FALSE(TattooRules::inGumArea({249.9f, 500}));
    // Here the edges belong to the area, unlike those of the gate and the stamp area.
    EXPECT_TRUE(TattooRules::inGumArea({250, 500}));
    EXPECT_FALSE(TattooRules::inGumArea({300, 319.9f}));
    EXPECT_TRUE(TattooRules::inGumArea({300, 320}));
    EXPECT_TRUE(TattooRules::inGumArea({300, 900}));
    EXPECT_FALSE(TattooRules::inGumArea({300, 900.1f}));
}

TEST(TattooRulesTest, StrokeStepsRunFromTheCurrentPointAndLeaveOutThePrevious) {
    // The points are sqrt(9 + 16) = 5 apart, giving five steps of (0.6, 0.8). The last is (203 -
    // 2.4, 404 - 3.2) = (200.6, 400.8), one step short of the previous point, which the segment
    // before has already stamped.
    const auto steps = TattooRules::strokeSteps({203, 404}, {200, 400});
    ASSERT_EQ(steps.size(), 5u);
    EXPECT_EQ(steps.front(), Vec2(203, 404));
    EXPECT_NEAR(steps.back().x, 200.6f, 1e-5);
    EXPECT_NEAR(steps.back().y, 400.8f, 1e-5);
    EXPECT_TRUE(TattooRules::strokeSteps({10, 10}, {10, 10}).empty());
    // A fraction of a unit still stamps the current point.
    EXPECT_EQ(TattooRules::strokeSteps({10, 10}, {10.5f, 10}).size(), 1u);
}

TEST(TattooRulesTest, StrokeTenthsAndFontSizeStayInTheirRanges) {
    int tenths = 3;
    tenths = TattooRules::stepStrokeTenths(tenths, -1);
    EXPECT_EQ(tenths, 3);
    // Whole tenths count exactly from 3 to 30, where adding 0.1 as a float 27 times could drift
    // off 3.0.
    for (int i = 0; i < 27; ++i) {
        tenths = TattooRules::stepStrokeTenths(tenths, +1);
    }
    EXPECT_EQ(tenths, 30);
    EXPECT_EQ(static_cast<float>(tenths) / 10.0f, 3.0f);
    EXPECT_EQ(TattooRules::stepStrokeTenths(30, +1), 30);
    EXPECT_EQ(TattooRules::stepFontSize(75, +1), 76);
    EXPECT_EQ(TattooRules::stepFontSize(11, -1), 10);
    EXPECT_EQ(TattooRules::stepFontSize(10, -1), 10);
}

TEST(TattooRulesTest, DesignDragAndPinch) {
    EXPECT_EQ(TattooRules::clampDesignPosition({500, 700}), Vec2(445, 665));
    EXPECT_EQ(TattooRules::clampDesignPosition({100, 100}), Vec2(360, 600));
    // The move area starts at y 605, although the clamp lets a design go down to 600.
    EXPECT_TRUE(TattooRules::inDesignMoveArea({360, 605}));
    EXPECT_FALSE(TattooRules::inDesignMoveArea({360, 604}));
    // The current pair of fingers comes first: 20 apart now over 10 apart before gives 2.
    EXPECT_FLOAT_EQ(TattooRules::pinchRatio({0, 0}, {20, 0}, {0, 0}, {10, 0}), 2);
    // A distance of zero, before or now, counts as no change, which avoids a division by zero and
    // a scale of zero.
    EXPECT_FLOAT_EQ(TattooRules::pinchRatio({0, 0}, {20, 0}, {5, 5}, {5, 5}), 1);
    EXPECT_FLOAT_EQ(TattooRules::pinchRatio({3, 3}, {3, 3}, {0, 0}, {10, 0}), 1);
    EXPECT_FLOAT_EQ(TattooRules::clampDesignScale(2.0f, 1), 1.2f);
    EXPECT_FLOAT_EQ(TattooRules::clampDesignScale(0.1f, 1), 0.3f);
    // Both fingers spread about the design: it stays where it was, k times farther out.
    const Vec2 moved =
        TattooRules::pinchPosition({400, 620}, {380, 620}, {420, 620}, {390, 620}, {410, 620}, 2);
    EXPECT_EQ(moved, Vec2(400, 620));
    // The midpoint between the fingers moves from (400, 620) to (400, 630), and the design goes
    // with it.
    const Vec2 shifted =
        TattooRules::pinchPosition({400, 620}, {390, 630}, {410, 630}, {390, 620}, {410, 620}, 1);
    EXPECT_EQ(shifted, Vec2(400, 630));
}

TEST(TattooRulesTest, FinalViewDragAreaIsStrict) {
    EXPECT_FALSE(TattooRules::inFinalDragArea({60, 500}));
    EXPECT_TRUE(TattooRules::inFinalDragArea({60.1f, 500}));
    EXPECT_TRUE(TattooRules::inFinalDragArea({759.9f, 500}));
    EXPECT_FALSE(TattooRules::inFinalDragArea({760, 500}));
    EXPECT_FALSE(TattooRules::inFinalDragArea({300, 5}));
    EXPECT_FALSE(TattooRules::inFinalDragArea({300, 925}));
}

TEST(TattooRulesTest, FingerAngleTakesTheXDifferenceFirst) {
    // The angle is measured from the y axis: a pair lying along x gives 90 and one along y gives
    // 0, the reverse of the usual atan2 order.
    EXPECT_FLOAT_EQ(TattooRules::fingerAngle({10, 0}, {0, 0}), 90);
    EXPECT_FLOAT_EQ(TattooRules::fingerAngle({0, 10}, {0, 0}), 0);
    EXPECT_NEAR(TattooRules::fingerAngle({10, 10}, {0, 0}), 45, 1e-4);
}

TEST(TattooRulesTest, FinalViewScaleWindow) {
    const float lo = 0.8f;
    const float hi = 1.3f;
    struct Case {
        float scale;
        float ratio;
        float expected;
    };
    // A refused step returns the old scale and is not cut to the limit: 1.29 x 1.1 = 1.419 gives
    // 1.29, not 1.3. The first row is accepted at 0.77, still under the minimum, so that a tattoo
    // starting at 0.7 can grow into the window.
    const Case cases[] = {
        {0.7f, 1.1f, 0.7f * 1.1f},  // from the start a spread grows the tattoo
        {0.7f, 0.9f, 0.7f},         // and a pinch changes nothing
        {1.0f, 0.8f, 1.0f},         // 0.8 is not strictly above the minimum
        {1.0f, 0.81f, 0.81f},
        {1.29f, 1.1f, 1.29f},  // past the maximum
        {1.0f, 1.3f, 1.0f},
        {1.0f, std::numeric_limits<float>::infinity(), 1.0f},
        {1.0f, std::numeric_limits<float>::quiet_NaN(), 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(TattooRules::finalViewScale(c.scale, c.ratio, lo, hi), c.expected)
            << c.scale << " x " << c.ratio;
    }
}

}  // namespace
