// The hair salon on the placeholder pack: the build with its first frame; one acted move of each
// tool on the default hair; a dryer move that reorders the 69 front strands; a towel move among
// 0, 500 and 5,000 live bubbles; a frame with 500 and 5,000 live bubbles and one with all 136
// strands fluttering. Each is reported against the 16.7 ms frame and against an empty frame
// measured in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <set>
#include <string>

#include "activities/hair_salon/HairSalon.h"
#include "common/GameGlobals.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using namespace engine;

namespace {

constexpr double kFrameMs = 1000.0 / 60.0;
constexpr double kDt = 1.0 / 60.0;
// A point above the head that no strand reaches.
constexpr Vec2 kAboveHead{300, 950};

double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    double emptyFrameMs = 0;

    World() {
        context = HeadlessGLContext::create(768, 1024);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        // The platform calls the salon makes have no platform here; their lines are not news.
        Log::setEcho(false);
        Files::instance().setSearchPaths({std::string(GW_ASSET_PACK) + "/Vek"});
        Director& director = Director::instance();
        director.reset();
        director.setDesignResolution(Size(768, 1024));
        director.setRenderer(renderer.get());
        isIphone5 = true;
        I5_Height = 120;
        Random::seedAll(3);
        // The reference: a frame of an empty scene.
        director.replaceScene(Scene::create());
        director.mainLoop(kDt);
        constexpr int kFrames = 300;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            director.mainLoop(kDt);
        }
        emptyFrameMs = msSince(start) / kFrames;
    }

    HairSalon* show() {
        Director::instance().replaceScene(HairSalon::scene());
        Director::instance().mainLoop(kDt);
        Scene* scene = Director::instance().runningScene();
        for (Node* child : scene ? scene->children() : std::vector<Node*>{}) {
            if (auto* salon = dynamic_cast<HairSalon*>(child)) {
                return salon;
            }
        }
        std::fprintf(stderr, "the hair salon did not build\n");
        std::exit(1);
    }
    void leave() {
        Director::instance().replaceScene(Scene::create());
        Director::instance().mainLoop(kDt);
        ReleasePool::instance().drain();
    }
    void report(benchmark::State& state, double totalMs) const {
        const double perIteration = totalMs / static_cast<double>(state.iterations());
        state.counters["x 16.7 ms frame"] = perIteration / kFrameMs;
        state.counters["x empty frame"] = emptyFrameMs > 0 ? perIteration / emptyFrameMs : 0;
    }
};

World& world() {
    static World w;
    return w;
}

// 100 units along front strand 40 of the default hair, where several strands cross.
Vec2 onFrontHair(const HairSalon* salon) {
    const Sprite* strand = salon->frontHair(40);
    const float radians = strand->rotation() * std::numbers::pi_v<float> / 180;
    return strand->position() + Vec2(std::sin(radians), std::cos(radians)) * 100;
}

void touch(HairSalon* salon, TouchPhase phase, Vec2 layerPoint) {
    Director::instance().eventDispatcher().dispatchTouches(
        phase, {TouchPoint::fromLocation(0, salon->toWorldSpace(layerPoint))});
}

void tap(HairSalon* salon, Vec2 layerPoint) {
    touch(salon, TouchPhase::Began, layerPoint);
    touch(salon, TouchPhase::Ended, layerPoint);
}

// The default hair again, with every piece, dab, bubble and drop the tools left gone.
void restore(HairSalon* salon, const std::set<Node*>& built) {
    for (const HairSalon::Strand& s : salon->strands()) {
        s.sprite->stopAllActions();
        s.sprite->setScaleX(1);
        s.sprite->setVisible(true);
        s.sprite->setColor({236, 188, 147});
    }
    salon->SetDefaultHait();
    salon->bubbleBatch()->removeAllChildren();
    salon->dropBatch()->removeAllChildren();
    const std::vector<Node*> children = salon->children();
    for (Node* child : children) {
        if (!built.contains(child)) {
            salon->removeChild(child);
        }
    }
    ReleasePool::instance().drain();
}

void BM_BuildAndFirstFrame(benchmark::State& state) {
    World& w = world();
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        w.show();
        ms += msSince(start);
        state.PauseTiming();
        w.leave();
        state.ResumeTiming();
    }
    w.report(state, ms);
}
BENCHMARK(BM_BuildAndFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(20);

using ToolMethod = void (HairSalon::*)(Vec2);
struct Tool {
    const char* name;
    ToolMethod method;
};
const Tool kTools[] = {
    {"shampoo", &HairSalon::Shampoo_Method},
    {"towel", &HairSalon::Towel_Method},
    {"shower", &HairSalon::Shower_Method},
    {"grow stick", &HairSalon::HairOilMethod},
    {"comb", &HairSalon::CombMethod},
    {"dryer", &HairSalon::BlowerMethod},
    {"scissor", &HairSalon::SccisorMethod},
    {"trimmer", &HairSalon::TrimmerMethod},
    {"straightener", &HairSalon::StraightMethod},
    {"curler", &HairSalon::CurlMethod},
    {"roll curler", &HairSalon::SoftCurlMethod},
    {"laser", &HairSalon::RazorMethod},
    {"colour", &HairSalon::ColorMethod},
};

void BM_ToolMoveOnTheDefaultHair(benchmark::State& state) {
    World& w = world();
    const Tool& tool = kTools[state.range(0)];
    state.SetLabel(tool.name);
    HairSalon* salon = w.show();
    const std::vector<Node*> children = salon->children();
    const std::set<Node*> built(children.begin(), children.end());
    const Vec2 point = onFrontHair(salon);
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        (salon->*tool.method)(point);
        ms += msSince(start);
        state.PauseTiming();
        restore(salon, built);
        state.ResumeTiming();
    }
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_ToolMoveOnTheDefaultHair)->DenseRange(0, 12)->Unit(benchmark::kMicrosecond);

// From one side of the head to the other, so every front strand takes a new draw order, and the
// frame that draws the reordered layer.
void BM_DryerMoveWithItsReorders(benchmark::State& state) {
    World& w = world();
    HairSalon* salon = w.show();
    double ms = 0;
    bool left = false;
    for (auto _ : state) {
        left = !left;
        const auto start = std::chrono::steady_clock::now();
        salon->BlowerMethod(left ? Vec2(120, 650) : Vec2(640, 650));
        Director::instance().mainLoop(kDt);
        ms += msSince(start);
    }
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_DryerMoveWithItsReorders)->Unit(benchmark::kMicrosecond);

// Live bubbles on the front hair, each breathing for ever.
HairSalon* withBubbles(World& w, int count) {
    HairSalon* salon = w.show();
    const Vec2 point = onFrontHair(salon);
    for (int i = 0; i < count; ++i) {
        salon->Shampoo_Method(point);
    }
    return salon;
}

void BM_TowelMoveAmongBubbles(benchmark::State& state) {
    World& w = world();
    HairSalon* salon = withBubbles(w, static_cast<int>(state.range(0)));
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        salon->Towel_Method(kAboveHead);  // wipes nothing: every bubble is looked at and kept
        ms += msSince(start);
    }
    state.counters["live bubbles"] = static_cast<double>(salon->bubbleBatch()->childCount());
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_TowelMoveAmongBubbles)->Arg(0)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_FrameWithLiveBubbles(benchmark::State& state) {
    World& w = world();
    HairSalon* salon = withBubbles(w, static_cast<int>(state.range(0)));
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Director::instance().mainLoop(kDt);
        ms += msSince(start);
    }
    state.counters["live bubbles"] = static_cast<double>(salon->bubbleBatch()->childCount());
    w.report(state, ms);
    w.leave();
}
BENCHMARK(BM_FrameWithLiveBubbles)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// The dryer held down: all 136 strands flutter, each on its own frame animation.
void BM_FrameWithTheHairFluttering(benchmark::State& state) {
    World& w = world();
    HairSalon* salon = w.show();
    tap(salon, {736, 150});
    for (int i = 0; i < 30; ++i) {
        Director::instance().mainLoop(kDt);
    }
    tap(salon, {625, 180});
    touch(salon, TouchPhase::Began, kAboveHead);
    size_t fluttering = 0;
    for (const HairSalon::Strand& s : salon->strands()) {
        fluttering += s.sprite->runningActionCount() > 0;
    }
    double ms = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Director::instance().mainLoop(kDt);
        ms += msSince(start);
    }
    state.counters["fluttering strands"] = static_cast<double>(fluttering);
    w.report(state, ms);
    touch(salon, TouchPhase::Ended, kAboveHead);
    w.leave();
}
BENCHMARK(BM_FrameWithTheHairFluttering)->Unit(benchmark::kMillisecond);

}  // namespace
