/*
 * Builds, combines and inverts 2D affine maps whose columns are (a, b), (c, d) and (tx, ty).
 */
#include "engine/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

AffineTransform AffineTransform::translation(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

AffineTransform AffineTransform::scale(float sx, float sy) {
    return {sx, 0, 0, sy, 0, 0};
}

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    // Negated because the matrix below turns counter-clockwise for a positive r: 90 degrees gives
    // cs 0 and sn -1, so (1, 0) lands on (0, -1).
    const double r = -static_cast<double>(degrees) * std::numbers::pi / 180.0;
    const auto cs = static_cast<float>(std::cos(r));
    const auto sn = static_cast<float>(std::sin(r));
    return {cs, sn, -sn, cs, 0, 0};
}

AffineTransform AffineTransform::operator*(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Rect AffineTransform::applyToRect(const Rect& r) const {
    // After a rotation any corner can be the extreme one, so all four are mapped and the result is
    // their bounding box.
    const Vec2 p[4] = {apply({r.minX(), r.minY()}), apply({r.maxX(), r.minY()}),
                       apply({r.minX(), r.maxY()}), apply({r.maxX(), r.maxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool AffineTransform::isInvertible() const {
    const float det = determinant();
    // Scaling both axes by 1e-7 gives 1e-14 and counts as singular; NaN and infinity are rejected
    // too.
    return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

AffineTransform AffineTransform::inverse() const {
    const float det = determinant();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The inverse linear part is applied to the negated offset: scale 2 with tx 10 gives ia 0.5
    // and tx -5.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

}  // namespace engine
