// One 40-unit move of each face-paint tool at the largest brush (200 × 200 pictures) over a
// 768 × 1024 canvas: the whole event (against the 16.7 ms frame budget) and its dab loop alone,
// against a memcpy of the bytes a dab-by-dab loop stores (canvas array and canvas texture, 8
// bytes a pixel write) and of the move's distinct pixels. Arguments: tool, stencil test on.
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <algorithm>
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
#include "painting/FloodFillDrawing2.h"

using namespace engine;

namespace {

constexpr int kBrush = 200;
constexpr float kMove = 40;
constexpr Vec2 kStart(300, 500);

struct World {
    PaintingBenchCanvas canvas{"gw_painting_face_bench"};
    Retained<FloodFillDrawing2> layer;
    Retained<Touch> touch;

    World() {
        for (const char* brush : {"Brush_Dot.png", "Pencil_Brush.png", "Pencil_Brush_Main.png"}) {
            canvas.writePicture(brush, kBrush, kBrush, true);
        }
        canvas.writePicture("Background.png", 768, 1024, false);
        layer = createLayer<FloodFillDrawing2>();
        layer->createTexture("Background.png");
        layer->Change_Texture("Background.png", 50, Rgba{40, 90, 200, 255});
        // A transparent stencil over the whole canvas: every pixel passes the test.
        layer->setStencilPoint(Vec2(384, 512), Rect(0, 0, 768, 1024));
        touch = Touch::create(TouchPoint::fromLocation(1, kStart));
        ReleasePool::instance().drain();
    }

    void select(int tool, bool stencil) {
        Selected_Brush = tool;
        layer->isStencilEnabled(stencil);
        touch = Touch::create(TouchPoint::fromLocation(1, kStart));
        layer->onTouchBegan(touch.get(), nullptr);
    }
    // A 40-unit move, alternately right and left.
    void move() {
        const bool right = touch->location().x < kStart.x + kMove / 2;
        touch->moveTo(TouchPoint::fromLocation(1, kStart + Vec2(right ? kMove : 0, 0)));
        layer->onTouchMoved(touch.get(), nullptr);
    }
    // Pixel writes of one move: every dab lies inside the canvas and passes the stencil, so
    // each of the move's 40 dabs writes every (i, j) of its grid that the tool's mask holds.
    long writesPerMove(int tool) const {
        const FloodFillDrawing2::Mask* masks[] = {&layer->dotMask(), nullptr, &layer->pencilMask(),
                                                  &layer->smallDotMask()};
        const FloodFillDrawing2::Mask* mask = masks[tool - 2];
        const int rowStep = tool == 3 || tool == 5 ? 1 : 2;
        long n = 0;
        for (int i = 0; i < kBrush; i += 2) {
            for (int j = 0; j < kBrush; j += rowStep) {
                n += !mask || mask->at(i, j).a != 0 ? 1 : 0;
            }
        }
        return n * static_cast<long>(kMove);
    }
    // The pixels one move's dabs reach, counted once each (the stencil passes everywhere).
    long distinctPerMove(int tool) {
        select(tool, true);
        move();
        std::vector<uint8_t> seen(768 * 1024);
        for (const FloodFillDrawing2::Dab& dab : layer->strokeDabs()) {
            for (int j = std::max(0, -dab.y); j < dab.rows && dab.y + j < 1024; j += dab.rowStep) {
                for (int i = 0; i < dab.columns && dab.x + i < 768; i += 2) {
                    if (dab.x + i >= 0 && (!dab.mask || dab.mask->at(i, j).a != 0)) {
                        seen[static_cast<size_t>(dab.y + j) * 768 + dab.x + i] = 1;
                    }
                }
            }
        }
        long n = 0;
        for (uint8_t s : seen) {
            n += s;
        }
        return n;
    }
};

World& world() {
    static World* w = new World();
    return *w;
}

long painted(int tool, bool /*stencil*/) {
    return world().writesPerMove(tool);
}

void report(benchmark::State& state, long pixels) {
    state.counters["writes"] = static_cast<double>(pixels);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(pixels),
                                                    benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FaceMoveEvent(benchmark::State& state) {
    const int tool = static_cast<int>(state.range(0));
    const bool stencil = state.range(1) != 0;
    const long pixels = painted(tool, stencil);
    World& w = world();
    w.select(tool, stencil);
    for (auto _ : state) {
        w.move();
        glFinish();
    }
    report(state, pixels);
}

// The same move with the canvas buffer detached from its texture, so nothing is uploaded.
void BM_FaceDabLoop(benchmark::State& state) {
    const int tool = static_cast<int>(state.range(0));
    const bool stencil = state.range(1) != 0;
    const long pixels = painted(tool, stencil);
    World& w = world();
    w.select(tool, stencil);
    MutableTexture* canvas = w.layer->canvasTexture();
    void* buffer = canvas->getTexData();
    canvas->setTexData(nullptr);
    for (auto _ : state) {
        w.move();
    }
    canvas->setTexData(buffer);
    report(state, pixels);
}

void BM_FaceMemcpySameBytes(benchmark::State& state) {
    const size_t bytes =
        static_cast<size_t>(painted(static_cast<int>(state.range(0)), state.range(1) != 0)) * 8;
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    report(state, static_cast<long>(bytes / 8));
}

void BM_FaceMemcpyDistinctBytes(benchmark::State& state) {
    const size_t bytes =
        static_cast<size_t>(world().distinctPerMove(static_cast<int>(state.range(0)))) * 8;
    std::vector<uint8_t> from(bytes, 1);
    std::vector<uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    report(state, static_cast<long>(bytes / 8));
}

void toolArguments(benchmark::internal::Benchmark* b) {
    b->ArgNames({"tool", "stencil"});
    for (int tool : {2, 3, 4, 5}) {
        b->Args({tool, 1});
    }
    b->Args({2, 0});
    b->Args({3, 0});
}

BENCHMARK(BM_FaceMoveEvent)->Apply(toolArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceDabLoop)->Apply(toolArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceMemcpySameBytes)->Apply(toolArguments)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FaceMemcpyDistinctBytes)->Apply(toolArguments)->Unit(benchmark::kMillisecond);

}  // namespace
