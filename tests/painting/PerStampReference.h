#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "common/DesignScale.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "painting/BrushRevealLayer.h"
#include "painting/FloodFillDrawing2.h"

// The painting loops as they ran before a move's pixels were painted once: stamp after stamp,
// dab after dab, every pixel each of them reaches. The differential tests hold the layers'
// output against these.
namespace reference {

// A copy of a canvas-sized block, row after row.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<engine::Rgba> cells;

    engine::Rgba& at(int x, int y) { return cells[static_cast<size_t>(y * width + x)]; }
    const engine::Rgba& at(int x, int y) const { return cells[static_cast<size_t>(y * width + x)]; }
    bool operator==(const Pixels&) const = default;
};

template <class Grid>
Pixels copyOf(const Grid& grid, int width, int height) {
    Pixels p{width, height, {}};
    p.cells.reserve(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        p.cells.insert(p.cells.end(), grid.row(y), grid.row(y) + width);
    }
    return p;
}

inline Pixels copyOfBuffer(const void* buffer, int width, int height) {
    const auto* cells = static_cast<const engine::Rgba*>(buffer);
    return {width, height, std::vector<engine::Rgba>(cells, cells + width * height)};
}

// paint(x, y) for each canvas pixel of each stamp under a brush pixel whose alpha is above the
// threshold, brush column by brush column.
inline void eachStampPixel(const BrushRevealLayer& layer, int alphaAbove,
                           const std::function<void(int, int)>& paint) {
    for (const BrushRevealLayer::Stamp& stamp : layer.moveStamps()) {
        for (int bx = stamp.firstX; bx < stamp.endX; ++bx) {
            for (int by = stamp.firstY; by < stamp.endY; ++by) {
                if (layer.brushPixel(bx, by).a > alphaAbove) {
                    paint(stamp.x[bx], stamp.y[by]);
                }
            }
        }
    }
}

struct FaceState {
    Pixels canvas;   // the colour grid
    Pixels texture;  // the canvas texture's buffer
};

// One dab: every second column and every rowStep-th row of its box inside the canvas, under
// its mask, and with the stencil test above the area's bottom margin where the stencil pixel
// (shifted by the offset inside the area) is clear.
// Returns how many pixels it wrote.
inline int paintDab(const FloodFillDrawing2& layer, const FloodFillDrawing2::Dab& dab,
                    FaceState& state) {
    int writes = 0;
    constexpr int kW = FloodFillDrawing2::kCanvasWidth;
    constexpr int kH = FloodFillDrawing2::kCanvasHeight;
    const engine::Rect area = layer.areaRect();
    auto trunc = [](float v) { return static_cast<int>(std::clamp(v, -1e7f, 1e7f)); };
    auto roundUp = [](int v, int step) { return (v + step - 1) / step * step; };
    int jTo = std::min(dab.rows, kH - dab.y);
    if (dab.stencilTest) {
        jTo = std::min(jTo, trunc(std::ceil(area.maxY() - 30 * SY())) - dab.y);
    }
    const int iTo = std::min(dab.columns, kW - dab.x);
    for (int j = roundUp(std::max(0, -dab.y), dab.rowStep); j < jTo; j += dab.rowStep) {
        for (int i = roundUp(std::max(0, -dab.x), 2); i < iTo; i += 2) {
            const int x = dab.x + i;
            const int y = dab.y + j;
            if (dab.mask && dab.mask->at(i, j).a == 0) {
                continue;
            }
            if (dab.stencilTest) {
                const bool inArea = !area.isEmpty() && y >= trunc(std::ceil(area.minY())) &&
                                    y < trunc(std::floor(area.maxY())) + 1 &&
                                    x >= trunc(std::ceil(area.minX())) &&
                                    x < trunc(std::floor(area.maxX())) + 1;
                const int stencilX = x - (inArea ? layer.stencilOffsetX() : 0);
                const int stencilY = y - (inArea ? layer.stencilOffsetY() : 0);
                if (stencilX < 0 || stencilX >= kW || stencilY < 0 || stencilY >= kH ||
                    !(layer.stencilArray().at(stencilX, stencilY) == engine::Rgba{0, 0, 0, 0})) {
                    continue;
                }
            }
            const engine::Rgba source = layer.sourceArray().at(x, y);
            state.canvas.at(x, y) = source;
            state.texture.at(x, y) = source;
            ++writes;
        }
    }
    return writes;
}

inline int paintStroke(const FloodFillDrawing2& layer, FaceState& state) {
    int writes = 0;
    for (const FloodFillDrawing2::Dab& dab : layer.strokeDabs()) {
        writes += paintDab(layer, dab, state);
    }
    return writes;
}

}  // namespace reference
