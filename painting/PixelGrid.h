#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/render/Image.h"

// A fixed W × H block of colours stored row after row, as the canvas textures are, so that
// row y is a run of W consecutive x. It starts transparent black. Callers check indices with
// contains() (or clip whole rows and rectangles against kWidth and kHeight) before they index.
template <int W, int H>
class PixelGrid {
  public:
    static constexpr int kWidth = W;
    static constexpr int kHeight = H;

    PixelGrid() { fill({0, 0, 0, 0}); }

    static constexpr bool contains(int x, int y) { return x >= 0 && x < W && y >= 0 && y < H; }

    engine::Rgba& at(int x, int y) { return cells_[index(x, y)]; }
    const engine::Rgba& at(int x, int y) const { return cells_[index(x, y)]; }
    engine::Rgba* row(int y) { return cells_ + index(0, y); }
    const engine::Rgba* row(int y) const { return cells_ + index(0, y); }

    void fill(engine::Rgba color) { std::fill(cells_, cells_ + W * H, color); }

    // cell (x, y) = the image's pixel at column x, row y counted from its top row, for x < width
    // and y < height, clipped to the grid and to the image.
    void readImage(const engine::Image& image, int width, int height) {
        const int w = std::min({width, W, image.width()});
        const int h = std::min({height, H, image.height()});
        const uint8_t* pixels = image.data().data();
        const std::size_t stride = static_cast<std::size_t>(image.width()) * 4;
        for (int y = 0; y < h; ++y) {
            const uint8_t* line = pixels + stride * static_cast<std::size_t>(y);
            engine::Rgba* cells = row(y);
            for (int x = 0; x < w; ++x) {
                const uint8_t* p = line + static_cast<std::size_t>(x) * 4;
                cells[x] = {p[0], p[1], p[2], p[3]};
            }
        }
    }

  private:
    static constexpr std::size_t index(int x, int y) {
        return static_cast<std::size_t>(y) * W + static_cast<std::size_t>(x);
    }

    // One array, so that pointers may step from row to row.
    engine::Rgba cells_[W * H];
};
