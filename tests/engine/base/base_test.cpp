/*
 * Covers the small building blocks the engine rests on: reference counting with the release pool,
 * rectangles, affine transforms and seeded random streams. The pool tests watch objects through
 * flags set in their destructors, and drain the shared pool by hand.
 */
#include <gtest/gtest.h>

#include "engine/base/AffineTransform.h"
#include "engine/base/Object.h"
#include "engine/base/Random.h"
#include "engine/base/Rect.h"
#include "engine/base/ReleasePool.h"
#include "engine/base/Retained.h"

using namespace engine;

namespace {

// Reports its own destruction through a flag that belongs to the test and must outlive the probe.
struct Probe : Object {
    explicit Probe(bool* gone) : gone_(gone) {}
    ~Probe() override { *gone_ = true; }
    bool* gone_;
};

TEST(ReleasePool, DrainReleasesAutoreleasedObjectsAndKeepsRetainedOnes) {
    bool aGone = false, bGone = false;
    auto* a = new Probe(&aGone);
    a->autorelease();
    auto* created = new Probe(&bGone);
    created->autorelease();
    // The pool owes one release for the creation and Retained holds a second reference. The drain
    // takes the first, so the object lives until reset.
    Retained<Probe> b(created);
    ReleasePool::instance().drain();
    EXPECT_TRUE(aGone);
    EXPECT_FALSE(bGone);
    b.reset();
    EXPECT_TRUE(bGone);
}

TEST(ReleasePool, ObjectAutoreleasedWhileDrainingWaitsForNextDrain) {
    struct Chain : Object {
        // Runs in the middle of a drain, when the head is destroyed, and so adds to the pool while
        // it is being emptied.
        ~Chain() override { next->autorelease(); }
        Object* next = nullptr;
    };
    bool gone = false;
    auto* tail = new Probe(&gone);
    auto* head = new Chain;
    head->next = tail;
    head->autorelease();
    ReleasePool::instance().drain();
    EXPECT_FALSE(gone);
    ReleasePool::instance().drain();
    EXPECT_TRUE(gone);
}

TEST(Rect, EmptyBoxContainsNothingAndEdgesAreClosed) {
    struct Case {
        Rect rect;
        Vec2 point;
        bool inside;
    };
    // The far edge counts as inside: 334 + 100 = 434 is in, 434.01 is out. A box without width or
    // height holds nothing, not even points on its own line.
    const Case cases[] = {
        {{334, 462, 100, 100}, {334, 462}, true},
        {{334, 462, 100, 100}, {434, 562}, true},
        {{334, 462, 100, 100}, {434.01f, 500}, false},
        {{10, 10, 0, 50}, {10, 20}, false},
        {{10, 10, 50, 0}, {20, 10}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.rect.containsPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    // Touching at the single corner (10, 10) is enough, but an empty rectangle meets nothing even
    // when it lies inside.
    EXPECT_TRUE(Rect(0, 0, 10, 10).intersectsRect(Rect(10, 10, 5, 5)));
    EXPECT_FALSE(Rect(0, 0, 10, 10).intersectsRect(Rect(5, 5, 0, 5)));
}

TEST(AffineTransform, ClockwiseRotationOnScreenAndInverse) {
    const auto r = AffineTransform::rotationClockwise(90);
    const Vec2 p = r.apply({1, 0});
    EXPECT_NEAR(p.x, 0, 1e-6);
    EXPECT_NEAR(p.y, -1, 1e-6);  // y up: clockwise takes +x to -y
    const auto t = AffineTransform::translation(5, 7) * r * AffineTransform::scale(2, 3);
    const Vec2 back = t.inverse().apply(t.apply({3, 4}));
    EXPECT_NEAR(back.x, 3, 1e-5);
    EXPECT_NEAR(back.y, 4, 1e-5);
    // A scale of 0 on one axis flattens the plane to a line, which cannot be undone.
    EXPECT_FALSE(AffineTransform::scale(0, 1).isInvertible());
}

TEST(Random, SameSeedSameStreamAndStreamsAreIndependent) {
    Random::seedAll(42);
    const uint32_t first = Random::game().arc4random();
    Random::seedAll(42);
    // Draws for effects must not shift the game's stream, or the same seed would play differently
    // with the amount of decoration.
    for (int i = 0; i < 100; ++i) {
        Random::effects().next32();
    }
    EXPECT_EQ(Random::game().arc4random(), first);
    for (int i = 0; i < 1000; ++i) {
        const int v = Random::game().rand();
        ASSERT_GE(v, 0);
        // 1 itself must not come up: a caller that scales this to an index would step past the
        // end.
        const float u = Random::game().uniform();
        ASSERT_GE(u, 0.0f);
        ASSERT_LT(u, 1.0f);
    }
}

}  // namespace
