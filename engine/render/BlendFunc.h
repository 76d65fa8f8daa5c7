/*
 * Pairs the two blend factors so they can be passed and compared as one value; the default equals
 * premultiplied().
 */
#pragma once

#include <GLES2/gl2.h>

namespace engine {

// Source and destination factors of glBlendFunc.
struct BlendFunc {
    GLenum src = GL_ONE;
    GLenum dst = GL_ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc&) const = default;

    static constexpr BlendFunc premultiplied() { return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA}; }
    static constexpr BlendFunc straight() { return {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}; }
};

}  // namespace engine
