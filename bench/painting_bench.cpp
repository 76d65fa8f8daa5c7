// One 400-unit move event on a 1001 × 1001 brush-reveal canvas with a 100 × 100 round brush:
// the whole event, its stamp loop alone and its upload alone, against a memcpy of the bytes a
// stamp-by-stamp loop would write, a memcpy of the move's distinct pixels (the colour array and
// the canvas, 8 bytes each) and a raw glTexSubImage2D of the same canvas buffer.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

#include "bench/PaintingBenchCanvas.h"
#include "common/SceneFactory.h"
#include "engine/base/ReleasePool.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "painting/SpriteFloodFill.h"

using namespace engine;

namespace {

constexpr int kCanvas = 1001;
constexpr int kBrush = 100;
constexpr float kStroke = 400;

struct World {
    PaintingBenchCanvas canvas{"gw_painting_bench"};
    Retained<SpriteFloodFill> layer;
    Retained<Touch> touch;
    long paintedPerMove = 0;
    long distinctPerMove = 0;
    int rowsPerMove = 0;

    World() {
        canvas.writePicture("Pencil_Brush.png", kBrush, kBrush, true);
        canvas.writePicture("BlankPaper.png", kCanvas, kCanvas, false);
        layer = createLayer<SpriteFloodFill>();
        layer->createTexture(Sprite::create("BlankPaper.png"), "BlankPaper.png");
        layer->Change_Texture("BlankPaper.png", Rgb{200, 40, 90}, false);
        touch = Touch::create(TouchPoint::fromLocation(1, Vec2(300, 500)));
        long brushPixels = 0;
        for (int x = 0; x < kBrush; ++x) {
            for (int y = 0; y < kBrush; ++y) {
                brushPixels += layer->brushPixel(x, y).a > 100 ? 1 : 0;
            }
        }
        paintedPerMove = brushPixels * static_cast<long>(kStroke / 4);
        countDistinct();
        ReleasePool::instance().drain();
    }

    // The pixels and rows one move's stamps reach, counted once each.
    void countDistinct() {
        move();
        std::vector<uint8_t> seen(static_cast<size_t>(kCanvas) * kCanvas);
        std::vector<uint8_t> rows(kCanvas);
        for (const BrushRevealLayer::Stamp& stamp : layer->moveStamps()) {
            for (int by = stamp.firstY; by < stamp.endY; ++by) {
                for (int bx = stamp.firstX; bx < stamp.endX; ++bx) {
                    if (layer->brushPixel(bx, by).a > 100) {
                        seen[static_cast<size_t>(stamp.y[by]) * kCanvas + stamp.x[bx]] = 1;
                        rows[static_cast<size_t>(stamp.y[by])] = 1;
                    }
                }
            }
        }
        for (uint8_t s : seen) {
            distinctPerMove += s;
        }
        for (uint8_t r : rows) {
            rowsPerMove += r;
        }
    }

    // A 400-unit move, alternately right and left, away from the canvas edges.
    void move() {
        const bool right = touch->location().x < 500;
        touch->moveTo(TouchPoint::fromLocation(1, Vec2(right ? 300 + kStroke : 300, 500)));
        layer->onTouchMoved(touch.get(), nullptr);
    }
};

World& world() {
    static World* w = new World();
    return *w;
}

void BM_MoveEvent(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.move();
        glFinish();
    }
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(w.paintedPerMove),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MoveEvent)->Unit(benchmark::kMillisecond);

// The same event with the canvas buffer detached from the texture, so apply() uploads nothing.
void BM_StampLoop(benchmark::State& state) {
    World& w = world();
    MutableTexture* canvas = w.layer->canvasTexture();
    void* buffer = canvas->getTexData();
    canvas->setTexData(nullptr);
    for (auto _ : state) {
        w.move();
    }
    canvas->setTexData(buffer);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(w.paintedPerMove),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_StampLoop)->Unit(benchmark::kMillisecond);

// memcpy of as many bytes as the stamp loop stores: the colour array and the canvas, 8 bytes a
// painted pixel.
void BM_MemcpySameBytes(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(world().paintedPerMove) * 8;
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(bytes / 8),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_MemcpySameBytes)->Unit(benchmark::kMillisecond);

// memcpy of the move's distinct pixels, 8 bytes each: the floor of writing each pixel once.
void BM_MemcpyDistinctBytes(benchmark::State& state) {
    const size_t bytes = static_cast<size_t>(world().distinctPerMove) * 8;
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = static_cast<double>(bytes / 8);
}
BENCHMARK(BM_MemcpyDistinctBytes)->Unit(benchmark::kMillisecond);

// What one move uploads: the band of rows its stamps reached, full width.
void BM_UploadMoveRows(benchmark::State& state) {
    World& w = world();
    MutableTexture* canvas = w.layer->canvasTexture();
    for (auto _ : state) {
        canvas->markRowsChanged(450, 450 + w.rowsPerMove);
        canvas->applyChanged();
        glFinish();
    }
    state.counters["rows"] = w.rowsPerMove;
}
BENCHMARK(BM_UploadMoveRows)->Unit(benchmark::kMillisecond);

void BM_Upload(benchmark::State& state) {
    MutableTexture* canvas = world().layer->canvasTexture();
    for (auto _ : state) {
        canvas->apply();
        glFinish();
    }
}
BENCHMARK(BM_Upload)->Unit(benchmark::kMillisecond);

void BM_RawTexSubImage(benchmark::State& state) {
    MutableTexture* canvas = world().layer->canvasTexture();
    for (auto _ : state) {
        glBindTexture(GL_TEXTURE_2D, canvas->name());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kCanvas, kCanvas, GL_RGBA, GL_UNSIGNED_BYTE,
                        canvas->getTexData());
        glBindTexture(GL_TEXTURE_2D, 0);
        glFinish();
    }
}
BENCHMARK(BM_RawTexSubImage)->Unit(benchmark::kMillisecond);

}  // namespace
