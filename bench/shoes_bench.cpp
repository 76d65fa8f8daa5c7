// The shoe designer's paint step with a 1001 × 1001 "BlankPaper.png": the memory its five
// brush layers add and give back, a 400-unit move through the dispatcher to the scene and its
// five layers against a memcpy of one canvas and the 16.7 ms frame, one frame's draw, the build
// and the capture of "Shoes.png".
#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <malloc.h>
#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "bench/PaintingBenchCanvas.h"
#include "common/NodePicture.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kCanvas = 1001;
constexpr double kFrameMs = 1000.0 / 60.0;

// Bytes the allocator has handed out and not had back.
long allocatedBytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long>(info.uordblks + info.hblkhd);
}

struct World {
    PaintingBenchCanvas canvas{"gw_shoes_bench"};

    World() {
        canvas.writePicture("Pencil_Brush.png", 100, 100, true);
        canvas.writePicture("BlankPaper.png", kCanvas, kCanvas, false);
        canvas.writePicture("Shoes_View2_MainShoes.png", 360, 260, true);
        for (int k = 1; k <= 4; ++k) {
            canvas.writePicture("Shoes_View2_" + std::to_string(k) + "_1.png", 300, 240, true);
        }
        Director& director = Director::instance();
        director.reset();
        director.setDesignResolution(Size(768, 1024));
        director.setRenderer(Renderer::current());
        Files::instance().setWritablePath(std::filesystem::temp_directory_path().string() + "/");
        // The first step's defaults: pieces 1, 2 and 4 and the body, five layers in all.
        const int stored[] = {1, 1, 0, 1};
        for (int i = 0; i < 4; ++i) {
            SettingsStore::instance().setInt("ShoesPart[" + std::to_string(i) + "]", stored[i]);
        }
    }

    // The paint step as the running scene, built and entered.
    ShoesDesigner2* show() {
        Director::instance().replaceScene(ShoesDesigner2::createScene());
        Director::instance().mainLoop(1.0 / 60);
        Scene* scene = Director::instance().runningScene();
        return scene && !scene->children().empty()
                   ? dynamic_cast<ShoesDesigner2*>(scene->children().front())
                   : nullptr;
    }
    void leave() {
        Director::instance().replaceScene(Scene::create());
        Director::instance().mainLoop(1.0 / 60);
        ReleasePool::instance().drain();
    }
};

World& world() {
    static World* w = new World();
    return *w;
}

void BM_BuildAndLeave(benchmark::State& state) {
    World& w = world();
    long added = 0;
    long kept = 0;
    int painters = 0;
    for (auto _ : state) {
        const long before = allocatedBytes();
        ShoesDesigner2* v = w.show();
        added = allocatedBytes() - before;
        painters = 0;
        for (int t = 0; v && t < 5; ++t) {
            painters += v->painter(t) ? 1 : 0;
        }
        w.leave();
        kept = allocatedBytes() - before;
    }
    state.counters["brush layers"] = painters;
    state.counters["MB added"] = static_cast<double>(added) / (1 << 20);
    state.counters["MB kept after leaving"] = static_cast<double>(kept) / (1 << 20);
}
BENCHMARK(BM_BuildAndLeave)->Unit(benchmark::kMillisecond)->Iterations(5);

// One 400-unit move, alternately right and left across the body, as the platform delivers it.
void BM_MoveThroughTheDispatcher(benchmark::State& state) {
    World& w = world();
    ShoesDesigner2* view = w.show();
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    const Vec2 left = view->toWorldSpace(Vec2(190, 650));
    const Vec2 right = view->toWorldSpace(Vec2(590, 650));
    dispatcher.dispatchTouches(TouchPhase::Began, {TouchPoint::fromLocation(1, left)});
    std::vector<uint8_t> from(static_cast<size_t>(kCanvas) * kCanvas * 4, 1);
    std::vector<uint8_t> to(from.size());
    double moveMs = 0;
    double copyMs = 0;
    bool toRight = true;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        dispatcher.dispatchTouches(TouchPhase::Moved,
                                   {TouchPoint::fromLocation(1, toRight ? right : left)});
        glFinish();
        const auto t1 = std::chrono::steady_clock::now();
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
        const auto t2 = std::chrono::steady_clock::now();
        moveMs += std::chrono::duration<double, std::milli>(t1 - t0).count();
        copyMs += std::chrono::duration<double, std::milli>(t2 - t1).count();
        toRight = !toRight;
    }
    dispatcher.dispatchTouches(TouchPhase::Ended, {TouchPoint::fromLocation(1, left)});
    state.counters["move / memcpy of a canvas"] = copyMs > 0 ? moveMs / copyMs : 0;
    state.counters["move / 16.7 ms frame"] =
        moveMs / static_cast<double>(state.iterations()) / kFrameMs;
    w.leave();
}
BENCHMARK(BM_MoveThroughTheDispatcher)->Unit(benchmark::kMillisecond);

void BM_OneFrame(benchmark::State& state) {
    World& w = world();
    w.show();
    double frameMs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        Director::instance().mainLoop(1.0 / 60);
        glFinish();
        frameMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                       .count();
    }
    state.counters["frame / 16.7 ms"] =
        frameMs / static_cast<double>(state.iterations()) / kFrameMs;
    w.leave();
}
BENCHMARK(BM_OneFrame)->Unit(benchmark::kMillisecond);

// The capture the next button makes: ten nodes, each by itself, into a window-sized picture
// with alpha and a stencil buffer, saved as PNG.
void BM_Capture(benchmark::State& state) {
    World& w = world();
    ShoesDesigner2* v = w.show();
    const std::string path = Files::instance().writablePath() + "Shoes.png";
    for (auto _ : state) {
        saveNodesPicture({v->picture(0), v->clip(0), v->picture(1), v->clip(1), v->picture(2),
                          v->clip(2), v->picture(4), v->clip(4), v->picture(3), v->clip(3)},
                         768, 1024, path, {.withAlpha = true, .depthStencil = true});
    }
    w.leave();
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

}  // namespace
