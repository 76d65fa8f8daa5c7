/*
 * Builds a quad by transforming the four corners of a rectangle one by one, so rotation and skew
 * carry over while each corner keeps its texture coordinate.
 */
#include "engine/render/Quad.h"

namespace engine {

Quad Quad::make(const AffineTransform& transform, const Rect& rect, float u0, float v0, float u1,
                float v1, Rgba color) {
    auto corner = [&](float x, float y, float u, float v) {
        Vec2 p = transform.apply({x, y});
        return Vertex{p.x, p.y, u, v, color};
    };
    return {corner(rect.minX(), rect.minY(), u0, v0), corner(rect.maxX(), rect.minY(), u1, v0),
            corner(rect.minX(), rect.maxY(), u0, v1), corner(rect.maxX(), rect.maxY(), u1, v1)};
}

}  // namespace engine
