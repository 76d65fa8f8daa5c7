#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

// 2D affine map: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(float x, float y);
    static AffineTransform scale(float sx, float sy);
    // Clockwise on screen (y up) by `degrees`.
    static AffineTransform rotationClockwise(float degrees);

    // (*this) ∘ other: applies `other` first, then this.
    AffineTransform operator*(const AffineTransform& other) const;
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Rect applyToRect(const Rect& r) const;

    float determinant() const { return a * d - b * c; }
    bool isInvertible() const;
    // Undefined for a singular map; callers check isInvertible().
    AffineTransform inverse() const;
};

}  // namespace engine
