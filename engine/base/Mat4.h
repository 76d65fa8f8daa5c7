#pragma once

#include <array>

#include "engine/base/AffineTransform.h"

namespace engine {

// Column-major 4×4 matrix, as GL uniforms take it.
struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 orthographic(float left, float right, float bottom, float top);
    static Mat4 fromAffine(const AffineTransform& t);
    Mat4 operator*(const Mat4& o) const;
    const float* data() const { return m.data(); }
};

}  // namespace engine
