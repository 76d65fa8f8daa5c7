#pragma once

#include <cstdint>

namespace engine {

// 8-bit colour without alpha (node colours).
struct Rgb {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Rgb&) const = default;
};

// 8-bit colour with alpha.
struct Rgba {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Rgba&) const = default;
};

// Floating colour, each channel 0..1.
struct RgbaF {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const RgbaF&) const = default;
    static constexpr RgbaF from(Rgba c) {
        return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
    }
};

}  // namespace engine
