#pragma once

#include <cstdint>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

// One vertex as the standard vertex shader takes it: design-space position, texture
// coordinate, 8-bit colour.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Rgba color;
};

// Corners in the order bottom-left, bottom-right, top-left, top-right.
struct Quad {
    Vertex bl, br, tl, tr;

    // The rectangle `rect` under `transform`, with texture coordinates (u0, v0) at its
    // bottom-left and (u1, v1) at its top-right.
    static Quad make(const AffineTransform& transform, const Rect& rect, float u0, float v0,
                     float u1, float v1, Rgba color);
};

}  // namespace engine
