/*
 * Checks the conversion between view pixels, whose y grows downwards, and design coordinates,
 * whose y grows upwards. The Director's frame size and design resolution set the scale, and as it
 * is one shared instance, each test sets it up first and resets it at the end.
 */
#include <gtest/gtest.h>

#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/scene/Node.h"
#include "support/DirectorFixture.h"

using engine::Size;
using engine::TouchPoint;
using engine::Vec2;

namespace {

// View pixels (origin top-left) to design units (origin bottom-left), exact fit to 768 x 1024.
TEST(TouchConversion, ViewPixelsBecomeDesignCoordinates) {
    struct Case {
        Size frame;
        Vec2 view;
        Vec2 design;
    };
    // Each axis has its own scale. On a 720 x 1280 frame, view (90, 1280) gives x = 90 * 768 / 720
    // = 96 and y = 1024 - 1280 * 1024 / 1280 = 0.
    const std::vector<Case> cases = {
        {{768, 1024}, {0, 0}, {0, 1024}},      {{768, 1024}, {768, 1024}, {768, 0}},
        {{768, 1024}, {100, 24}, {100, 1000}}, {{1536, 2048}, {300, 2048}, {150, 0}},
        {{720, 1280}, {360, 640}, {384, 512}}, {{720, 1280}, {90, 1280}, {96, 0}},
        {{1080, 1920}, {0, 480}, {0, 768}},
    };
    for (const Case& c : cases) {
        // Starts each case from the same state, so the previous frame size cannot leak in.
        gwtest::resetDirector();
        engine::Director::instance().setFrameSize(c.frame);
        const TouchPoint point = TouchPoint::fromView(3, c.view);
        EXPECT_FLOAT_EQ(point.location.x, c.design.x) << c.frame.width << " " << c.view.x;
        EXPECT_FLOAT_EQ(point.location.y, c.design.y) << c.frame.height << " " << c.view.y;
        // The way back must give the original pixels.
        const Vec2 back = engine::Touch::glToView(c.design);
        EXPECT_FLOAT_EQ(back.x, c.view.x);
        EXPECT_FLOAT_EQ(back.y, c.view.y);
    }
    engine::Director::instance().reset();
}

TEST(TouchConversion, BeforeTheDesignResolutionTheWindowIsTheFrame) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setFrameSize({400, 300});
    const TouchPoint point = TouchPoint::fromView(1, {10, 20});
    EXPECT_FLOAT_EQ(point.location.x, 10);
    // With no design resolution the scale is 1 and only y is flipped: 300 - 20 = 280.
    EXPECT_FLOAT_EQ(point.location.y, 280);
    // An empty frame gives no usable scale, so the conversion returns the unreachable point
    // instead of dividing by zero.
    director.setFrameSize({0, 0});
    EXPECT_EQ(engine::Touch::viewToGL({1, 1}).x, engine::Node::kUnreachablePoint.x);
    director.reset();
}

TEST(TouchConversion, DesignLocationsAreKeptExactly) {
    gwtest::resetDirector();
    engine::Director::instance().setFrameSize({720, 1280});
    // Compared exactly below: a trip through view pixels and back could round these values.
    const TouchPoint point = TouchPoint::fromLocation(2, {383.3f, 0.1f});
    EXPECT_EQ(point.location.x, 383.3f);
    EXPECT_EQ(point.location.y, 0.1f);
    engine::Touch* touch = engine::Touch::create(point);
    EXPECT_EQ(touch->id(), 2);
    EXPECT_EQ(touch->viewLocation().x, point.view.x);
    engine::Director::instance().reset();
}

}  // namespace
