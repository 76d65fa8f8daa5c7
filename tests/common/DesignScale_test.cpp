/*
 * Compares SX, SY and S with hand-worked ratios while one shared director is given a new frame
 * size for each case, which would expose a scale kept from an earlier call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/DesignScale.h"
#include "engine/director/Director.h"

namespace {

struct ScaleCase {
    float w, h;
    float sx, sy;
};

TEST(DesignScale, FollowsTheWindowAtEachCall) {
    const std::vector<ScaleCase> cases = {
        {768, 1024, 1, 1},
        {1536, 2048, 2, 2},
        {1024, 768, 1, 1},
        // Square: neither strict test holds, so both divide by 1024.
        {1000, 1000, 1000.0f / 1024, 1000.0f / 1024},
        {640, 1136, 640.0f / 768, 1136.0f / 1024},
        {1136, 640, 1136.0f / 1024, 640.0f / 768},
    };
    engine::Director& director = engine::Director::instance();
    for (const ScaleCase& c : cases) {
        director.reset();
        director.setFrameSize(engine::Size(c.w, c.h));
        EXPECT_FLOAT_EQ(SX(), c.sx) << c.w << "x" << c.h;
        EXPECT_FLOAT_EQ(SY(), c.sy) << c.w << "x" << c.h;
        // S is the mean of both axes: 640x1136 gives about (0.833 + 1.109) / 2 = 0.971.
        EXPECT_FLOAT_EQ(S(), (c.sx + c.sy) / 2) << c.w << "x" << c.h;
    }
    director.reset();
}

}  // namespace
