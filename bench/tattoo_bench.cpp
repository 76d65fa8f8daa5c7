// The tattoo chain on the placeholder pack: one finger-move event of the pen, the eraser and the
// gum over segments of 10, 100 and 750 units at the smallest and the largest stroke size; the
// clear button; the Done capture (draw, read back, encode, write) against encoding the same
// 768 x 1024 picture alone; a frame of the final view. Moves, the clear and the frame are
// reported against the 16.7 ms frame, the capture against the encode measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kDt = 1.0 / 60.0;

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

template <class Layer>
Layer* shownLayer() {
    Scene* scene = Director::instance().runningScene();
    for (Node* child : scene ? scene->children() : std::vector<Node*>{}) {
        if (auto* layer = dynamic_cast<Layer*>(child)) {
            return layer;
        }
    }
    std::fprintf(stderr, "the scene did not build\n");
    std::exit(1);
}

struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    double encodeMs = 0;

    World() {
        context = HeadlessGLContext::create(768, 1024);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        // The platform calls the scenes make have no platform here; their lines are not news.
        Log::setEcho(false);
        Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "gw_tattoo_bench";
        std::filesystem::create_directories(folder);
        Files::instance().setWritablePath(folder.string() + "/");
        Director& director = Director::instance();
        director.reset();
        director.setDesignResolution(Size(768, 1024));
        director.setRenderer(renderer.get());
        isIphone5 = true;
        I5_Height = 120;
        I5_Width = 44;
        Random::seedAll(3);
        measureEncode();
    }

    // The reference: encoding a 768 x 1024 RGBA picture as PNG, as the capture's last step does.
    void measureEncode() {
        std::vector<uint8_t> rgba(768 * 1024 * 4, 0);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = static_cast<uint8_t>(i / 4 % 768);
            rgba[i + 3] = (i / 4 / 768) % 3 == 0 ? 255 : 0;
        }
        constexpr int kRuns = 10;
        std::vector<uint8_t> png;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kRuns; ++i) {
            png.clear();
            Image::encodePng(rgba.data(), 768, 1024, true, png);
        }
        encodeMs = msSince(start) / kRuns;
    }

    TattooDrawScene* studio() {
        Director::instance().replaceScene(TattooDrawScene::scene());
        Director::instance().mainLoop(kDt);
        return shownLayer<TattooDrawScene>();
    }
    void leave() {
        Director::instance().replaceScene(Scene::create());
        Director::instance().mainLoop(kDt);
        ReleasePool::instance().drain();
    }
    static void report(benchmark::State& state, double totalMs, double referenceMs,
                       const char* name) {
        const double perIteration = totalMs / static_cast<double>(state.iterations());
        state.counters[name] = referenceMs > 0 ? perIteration / referenceMs : 0;
    }
};

World& world() {
    static World w;
    return w;
}

void touch(const Node* layer, TouchPhase phase, Vec2 layerPoint) {
    Director::instance().eventDispatcher().dispatchTouches(
        phase, {TouchPoint::fromLocation(0, layer->toWorldSpace(layerPoint))});
}

enum Tool { Pen, Eraser, Gum };

// One move event of `tool` over a segment of `d` units, the current point inside the canvas
// and the previous one `d` units to its left.
void BM_StrokeMove(benchmark::State& state) {
    World& w = world();
    TattooDrawScene* studio = w.studio();
    const int d = static_cast<int>(state.range(0));
    const bool largest = state.range(1) != 0;
    const Tool tool = static_cast<Tool>(state.range(2));
    if (largest) {
        for (int i = 0; i < 27; ++i) {
            studio->zoomMenuBtn_1();
        }
    }
    if (tool == Eraser) {
        studio->tapeEraserBtn();
    } else if (tool == Gum) {
        studio->tapeGumBtn();
    }
    const Vec2 current(600, 600);
    const Vec2 previous = current - Vec2(static_cast<float>(d), 0);
    touch(studio, TouchPhase::Began, previous);
    bool forth = true;
    double total = 0;
    for (auto _ : state) {
        // Back and forth, so that every event strokes the whole segment.
        const auto start = std::chrono::steady_clock::now();
        touch(studio, TouchPhase::Moved, forth ? current : previous);
        total += msSince(start);
        forth = !forth;
        ReleasePool::instance().drain();
    }
    touch(studio, TouchPhase::Ended, current);
    World::report(state, total, kFrameMs, "x 16.7 ms frame");
    w.leave();
}
BENCHMARK(BM_StrokeMove)
    ->ArgNames({"d", "size3", "tool"})
    ->ArgsProduct({{10, 100, 750}, {0, 1}, {Pen, Eraser, Gum}})
    ->Unit(benchmark::kMillisecond);

// The clear button: one brush at 150 times its size over the whole canvas.
void BM_Clear(benchmark::State& state) {
    World& w = world();
    TattooDrawScene* studio = w.studio();
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        studio->tap_clear();
        Renderer::current()->render();
        total += msSince(start);
    }
    World::report(state, total, kFrameMs, "x 16.7 ms frame");
    w.leave();
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);

// The Done capture: the studio drawn at scale 1, read back, encoded and written.
void BM_Capture(benchmark::State& state) {
    World& w = world();
    TattooDrawScene* studio = w.studio();
    touch(studio, TouchPhase::Began, Vec2(200, 500));
    touch(studio, TouchPhase::Moved, Vec2(560, 700));
    touch(studio, TouchPhase::Ended, Vec2(560, 700));
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        studio->screen_short();
        total += msSince(start);
        ReleasePool::instance().drain();
    }
    World::report(state, total, w.encodeMs, "x encodePng");
    w.leave();
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMillisecond);

// A frame of the final view with the captured tattoo on body part 8.
void BM_FinalViewFrame(benchmark::State& state) {
    World& w = world();
    w.studio()->screen_short();
    myflag = 8;
    Director::instance().replaceScene(FinalViewScene::scene());
    Director::instance().mainLoop(kDt);
    double total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Director::instance().mainLoop(kDt);
        total += msSince(start);
    }
    World::report(state, total, kFrameMs, "x 16.7 ms frame");
    w.leave();
}
BENCHMARK(BM_FinalViewFrame)->Unit(benchmark::kMillisecond);

}  // namespace
