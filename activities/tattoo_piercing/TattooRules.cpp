/*
 * Computes the geometry and limits of drawing and finger gestures from the arguments alone,
 * keeping no state, so the calls need no order. Area tests answer yes or no, while the step and
 * clamp functions return the value to use next.
 */
#include "activities/tattoo_piercing/TattooRules.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

bool TattooRules::inStrokeGate(Vec2 p) {
    return p.x > 165 && p.x < 610 && p.y > 320 && p.y < 920;
}

bool TattooRules::inStampArea(Vec2 p) {
    return p.x > 165 && p.x < 610 && p.y > 340 && p.y < 900;
}

bool TattooRules::inGumArea(Vec2 p) {
    return !(p.x < 250 || p.y < 320 || p.y > 900);
}

// For a distance of 2.5 the steps lie 0, 1 and 2 units from `current`. Leaving out `previous`
// keeps joined segments from stamping their shared point twice.
std::vector<Vec2> TattooRules::strokeSteps(Vec2 current, Vec2 previous) {
    std::vector<Vec2> steps;
    const float d = current.distance(previous);
    if (!(d > 0)) {
        return steps;
    }
    const Vec2 back = previous - current;
    for (int i = 0; static_cast<float>(i) < d; ++i) {
        const float t = static_cast<float>(i) / d;
        steps.push_back(current + back * t);
    }
    return steps;
}

int TattooRules::stepStrokeTenths(int tenths, int delta) {
    return std::clamp(tenths + delta, kMinStrokeTenths, kMaxStrokeTenths);
}

int TattooRules::stepFontSize(int size, int delta) {
    return std::max(size + delta, kSmallestFontSize);
}

Vec2 TattooRules::clampDesignPosition(Vec2 p) {
    return {std::clamp(p.x, 360.0f, 445.0f), std::clamp(p.y, 600.0f, 665.0f)};
}

bool TattooRules::inDesignMoveArea(Vec2 p) {
    return p.x >= 360 && p.x <= 445 && p.y >= 605 && p.y <= 665;
}

float TattooRules::pinchRatio(Vec2 a, Vec2 b, Vec2 previousA, Vec2 previousB) {
    const float now = a.distance(b);
    const float before = previousA.distance(previousB);
    if (now == 0 || before == 0) {
        return 1;
    }
    return now / before;
}

float TattooRules::clampDesignScale(float scale, float s) {
    return std::clamp(scale, s * 0.3f, s * 1.2f);
}

// With k 2, fingers going from x 300 and 500 to 200 and 600 leave a design at x 400 in place, as
// both terms give 400.
Vec2 TattooRules::pinchPosition(Vec2 position, Vec2 a, Vec2 b, Vec2 previousA, Vec2 previousB,
                                float k) {
    const Vec2 byA = a + (position - previousA) * k;
    const Vec2 byB = b + (position - previousB) * k;
    return (byA + byB) * 0.5f;
}

bool TattooRules::inFinalDragArea(Vec2 p) {
    return p.x > 60 && p.x < 760 && p.y > 5 && p.y < 925;
}

float TattooRules::fingerAngle(Vec2 a, Vec2 b) {
    return std::atan2(a.x - b.x, a.y - b.y) * 57.29578f;
}

float TattooRules::finalViewScale(float scale, float ratio, float minimum, float maximum) {
    if (!std::isfinite(ratio)) {
        return scale;
    }
    const float next = scale * ratio;
    // A refused step keeps the old scale instead of moving to the limit. From 0.4 with minimum
    // 0.5, growing to 0.44 passes but shrinking to 0.36 does not.
    return next > std::min(scale, minimum) && next < maximum ? next : scale;
}
