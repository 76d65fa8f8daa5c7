/*
 * Compares the easing function with worked values of the standard curves, then checks that each
 * curve runs from exactly 0 to exactly 1. In between a curve may leave that range, as the back and
 * elastic ones do.
 */
#include <gtest/gtest.h>

#include "engine/actions/Ease.h"

namespace engine {
namespace {

// A period of 0 means that the case does not name one; the loop then passes 0.3. Only the elastic
// cases set it.
struct EaseCase {
    const char* name;
    EaseKind kind;
    float period;
    float t;
    float expected;
};

TEST(EaseTest, StandardCurvesAtTellingPoints) {
    // Exponential out at 0.5 is 1 - 2^-5 = 0.96875, and the first bounce arc at 0.2 is 7.5625 *
    // 0.04 = 0.3025.
    const EaseCase cases[] = {
        {"back in dips below 0", EaseKind::BackIn, 0, 0.5f, -0.0876975f},
        {"back out overshoots", EaseKind::BackOut, 0, 0.5f, 1.0876975f},
        {"back out near its peak", EaseKind::BackOut, 0, 0.6f, 1.0993517f},
        {"back in-out first half", EaseKind::BackInOut, 0, 0.25f, -0.0996818f},
        {"back in-out second half", EaseKind::BackInOut, 0, 0.75f, 1.0996818f},
        {"elastic out", EaseKind::ElasticOut, 0.3f, 0.5f, 1.015625f},
        {"elastic out, period 1", EaseKind::ElasticOut, 1.0f, 0.25f, 1.0f},
        {"elastic in", EaseKind::ElasticIn, 0.3f, 0.5f, -0.015625f},
        {"bounce out", EaseKind::BounceOut, 0, 0.5f, 0.765625f},
        {"bounce out first arc", EaseKind::BounceOut, 0, 0.2f, 0.3025f},
        {"bounce in", EaseKind::BounceIn, 0, 0.5f, 0.234375f},
        {"sine out", EaseKind::SineOut, 0, 0.5f, 0.7071068f},
        {"sine in", EaseKind::SineIn, 0, 0.5f, 0.2928932f},
        {"sine in-out", EaseKind::SineInOut, 0, 0.25f, 0.1464466f},
        {"exponential out", EaseKind::ExponentialOut, 0, 0.5f, 0.96875f},
        {"exponential in", EaseKind::ExponentialIn, 0, 0.5f, 0.03125f},
        {"exponential in-out", EaseKind::ExponentialInOut, 0, 0.25f, 0.015625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(easeTime(c.kind, c.t, c.period > 0 ? c.period : 0.3f), c.expected, 1e-4);
    }
}

TEST(EaseTest, EveryCurveStartsAtZeroAndLandsExactlyOnOne) {
    // The loop ends at ExponentialInOut, so a kind placed after it in the enum needs a new bound
    // here.
    for (int kind = 0; kind <= static_cast<int>(EaseKind::ExponentialInOut); ++kind) {
        SCOPED_TRACE(kind);
        EXPECT_EQ(easeTime(static_cast<EaseKind>(kind), 0), 0);
        // Compared without tolerance, since an eased action can land exactly on its target only if
        // the curve ends on exactly 1.
        EXPECT_EQ(easeTime(static_cast<EaseKind>(kind), 1), 1);
    }
}

}  // namespace
}  // namespace engine
