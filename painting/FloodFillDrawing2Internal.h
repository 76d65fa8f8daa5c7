#pragma once

// What the face-paint canvas's source files share; only they include it.

#include <algorithm>
#include <cmath>

#include "engine/base/Color.h"
#include "engine/director/Director.h"

namespace facecanvas {

inline constexpr int kPictureTag = 3333;
inline constexpr int kMaskTag = 3895;
inline constexpr float kParked = 1000000;
inline constexpr engine::Rgba kOpaqueWhite{255, 255, 255, 255};

// Truncation toward zero of any float, kept far inside the int range.
inline int truncated(float v) {
    return static_cast<int>(std::clamp(v, -1e7f, 1e7f));
}

// How many integers i >= 0 satisfy i < extent, at most `largest`.
inline int countBelow(float extent, int largest) {
    if (!(extent > 0)) {
        return 0;
    }
    return static_cast<int>(std::min(std::ceil(extent), static_cast<float>(largest)));
}

inline bool isClear(engine::Rgba c) {
    return (c.r | c.g | c.b | c.a) == 0;
}

// The smallest multiple of step that is >= v, for v >= 0.
inline int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}

inline bool sameRgb(engine::Rgba a, engine::Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

inline engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

}  // namespace facecanvas
