// Face painting on the placeholder pack, through the scene: one 40-unit move event of each
// drawing tool with the stencil on, and of the sticker eraser (41 brushes at 2 S and a forced
// frame); a stamp and a glitter baked by a tap; the phase-1 mask configuration (three picture
// loads); and a framed photo (take_Photo and show_Photo: two 768 x 1024 renders, read-backs and
// RGB encodes). Each is reported against the 16.7 ms frame and against a memcpy of the 3 MB a
// canvas upload or a read-back moves, measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "activities/face_painting/PlayArea2.h"
#include "common/GameGlobals.h"
#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "painting/FloodFillDrawing2.h"

using namespace engine;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kDt = 1.0 / 60.0;
// Four bytes per pixel: 768 x 1024 x 4 = 3,145,728 bytes.
constexpr size_t kCanvasBytes = 768u * 1024u * 4u;
// Inside the phase-1 stencil's hole, in the scene layer's space.
constexpr Vec2 kOnFace{340, 712};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The set-up shared by the benchmarks here, plus the measured copy time that report divides by.
// The renderer is declared after the context it uses, so it is destroyed before it.
struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    double memcpyMs = 0;

    World() {
        context = HeadlessGLContext::create(768, 1024);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / "gw_face_painting_bench";
        std::filesystem::create_directories(folder);
        // Files the activity writes go to a temporary folder, away from the asset pack.
        Files::instance().setWritablePath(folder.string() + "/");
        Director& director = Director::instance();
        director.reset();
        director.setDesignResolution(Size(768, 1024));
        director.setRenderer(renderer.get());
        // These globals are set before any scene is built, so every benchmark sees the same layout
        // values.
        isIphone5 = true;
        I5_Height = 120;
        // A fixed seed makes random choices repeat from run to run.
        Random::seedAll(3);
        // The reference: a copy of one canvas's bytes.
        std::vector<uint8_t> from(kCanvasBytes, 7);
        std::vector<uint8_t> to(kCanvasBytes);
        constexpr int kCopies = 200;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kCopies; ++i) {
            std::memcpy(to.data(), from.data(), kCanvasBytes);
            // Keeps the compiler from dropping copies whose result is never read.
            benchmark::DoNotOptimize(to.data());
        }
        memcpyMs = msSince(start) / kCopies;
    }

    // Builds a fresh activity and runs 70 frames, about 1.17 simulated seconds, before looking for
    // it. scene() hands back the enclosing scene, so the view is found among its children by type.
    // The pointer belongs to that scene and must not be used after leave.
    PlayArea2* show() {
        Director& director = Director::instance();
        director.replaceScene(PlayArea2::scene());
        for (int i = 0; i < 70; ++i) {
            director.mainLoop(kDt);
        }
        Scene* scene = director.runningScene();
        for (Node* child : scene ? scene->children() : std::vector<Node*>{}) {
            if (auto* view = dynamic_cast<PlayArea2*>(child)) {
                return view;
            }
        }
        std::fprintf(stderr, "face painting did not build\n");
        std::exit(1);
    }
    // Swaps in an empty scene, runs a frame so the change takes effect, then drains the pool, so
    // one benchmark's objects do not burden the next.
    void leave() {
        Director::instance().replaceScene(Scene::create());
        Director::instance().mainLoop(kDt);
        ReleasePool::instance().drain();
    }
    // Takes the summed milliseconds of all iterations. For example, 50 ms over 100 iterations is
    // 0.5 ms each: 0.03 of a frame, and 2 copies if a copy takes 0.25 ms.
    void report(benchmark::State& state, double totalMs) const {
        const double perIteration = totalMs / static_cast<double>(state.iterations());
        state.counters["x 16.7 ms frame"] = perIteration / kFrameMs;
        state.counters["x 3 MB memcpy"] = memcpyMs > 0 ? perIteration / memcpyMs : 0;
    }
};

World& world() {
    // Built on the first call and then reused, so the context and the copy reference are made once
    // per process.
    static World w;
    return w;
}

void touch(PlayArea2* view, TouchPhase phase, Vec2 layerPoint) {
    // Switched on before each event, so a dispatcher disabled by the activity cannot swallow it.
    Director::instance().eventDispatcher().setEnabled(true);
    Director::instance().eventDispatcher().dispatchTouches(
        phase, {TouchPoint::fromLocation(0, view->toWorldSpace(layerPoint))});
}

void frames(double seconds) {
    // Adding 0.5 rounds to the nearest frame, so 2.6 s is 156 frames and 0.7 s is 42; plain
    // truncation could lose one to floating-point error.
    for (int i = 0; i < static_cast<int>(seconds / kDt + 0.5); ++i) {
        Director::instance().mainLoop(kDt);
    }
}

// The panel press, its locks waited out.
void press(PlayArea2* view, int tag) {
    // Calls the panel's handler directly with the tagged item, so no touch has to hit the button.
    view->ActionOnMainPanel(view->panelItem(tag));
    frames(2.6);
}

// Move events of 40 units back and forth over the face, the finger down all the while.
double timeMoves(benchmark::State& state, PlayArea2* view) {
    touch(view, TouchPhase::Began, kOnFace);
    double ms = 0;
    bool right = false;
    for (auto _ : state) {
        // The finger starts at x 340, so the first move goes to 380, the next back to 340, and
        // each event covers the full 40 units.
        right = !right;
        const auto start = std::chrono::steady_clock::now();
        touch(view, TouchPhase::Moved, kOnFace + Vec2(right ? 40.0f : 0.0f, 0));
        // Only the dispatch is summed; the touch down and up stay outside.
        ms += msSince(start);
    }
    touch(view, TouchPhase::Ended, kOnFace);
    return ms;
}

struct DrawingTool {
    const char* name;
    int tool;
};
// The benchmark argument indexes this table, so a new row also needs a wider DenseRange below.
const DrawingTool kTools[] = {{"pencil", 4}, {"brush", 5}, {"texture", 2}, {"eraser", 3}};

void BM_ToolMoveWithTheStencilOn(benchmark::State& state) {
    World& w = world();
    const DrawingTool& tool = kTools[state.range(0)];
    state.SetLabel(tool.name);
    PlayArea2* view = w.show();
    press(view, 501);
    // Set after the press and its frames, so these choices are the ones in force when the moves
    // begin.
    Selected_Brush = tool.tool;
    freeHand->isStencilEnabled(true);
    w.report(state, timeMoves(state, view));
    w.leave();
}
BENCHMARK(BM_ToolMoveWithTheStencilOn)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_StickerEraserMove(benchmark::State& state) {
    World& w = world();
    PlayArea2* view = w.show();
    press(view, 505);
    w.report(state, timeMoves(state, view));
    w.leave();
}
BENCHMARK(BM_StickerEraserMove)->Unit(benchmark::kMicrosecond);

void BM_StickerBake(benchmark::State& state) {
    World& w = world();
    const bool glitter = state.range(0) == 1;
    state.SetLabel(glitter ? "glitter" : "stamp");
    PlayArea2* view = w.show();
    view->ActionOnMainPanel(view->panelItem(glitter ? 504 : 503));
    // A shorter wait than press uses, giving the thumbnails 0.7 s before one is tapped.
    frames(0.7);
    Sprite* thumb = glitter ? view->glitterThumb(1) : view->stampThumb(1);
    // This tap on the thumbnail picks the sticker and is not timed.
    touch(view, TouchPhase::Began, thumb->position());
    touch(view, TouchPhase::Ended, thumb->position());
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        touch(view, TouchPhase::Began, Vec2(300, 830));
        // The clock covers the touch down alone; lifting the finger comes after it, so the
        // counters leave it out.
        ms += msSince(start);
        touch(view, TouchPhase::Ended, Vec2(300, 830));
    }
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_StickerBake)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

void BM_Phase1ChangeMask(benchmark::State& state) {
    World& w = world();
    PlayArea2* view = w.show();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->ChangeMask();
        ms += msSince(start);
    }
    w.report(state, ms);
    w.leave();
}
// A fixed count, since each pass loads pictures and is slow.
BENCHMARK(BM_Phase1ChangeMask)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_TakeAndShowPhoto(benchmark::State& state) {
    World& w = world();
    PlayArea2* view = w.show();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        view->take_Photo();
        view->show_Photo();
        ms += msSince(start);
        state.PauseTiming();
        // Actions left on the background are stopped and pooled objects freed off the clock, so
        // passes do not pile up on one another.
        view->backgroundSprite()->stopAllActions();
        ReleasePool::instance().drain();
        state.ResumeTiming();
    }
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_TakeAndShowPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

// The read-back alone of a 768 x 1024 target, against the memcpy of its 3 MB.
void BM_ReadBack(benchmark::State& state) {
    World& w = world();
    RenderTexture* target = RenderTexture::create(768, 1024);
    // The loop drains the release pool, which would otherwise free the target while it is still in
    // use.
    target->retain();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(target->readImage());
        ms += msSince(start);
        // Frees the image just read, after its time has been taken.
        ReleasePool::instance().drain();
    }
    // Balances the retain above.
    target->release();
    w.report(state, ms);
}
BENCHMARK(BM_ReadBack)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
