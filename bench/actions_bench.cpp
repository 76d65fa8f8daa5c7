/*
 * Measures what a frame costs when a scene of 1,000 nodes carries many running actions, many
 * timers, or both. Each benchmark picks its load per node and hands it to runFrames, which builds
 * the scene, times main loop steps of a sixtieth of a second and resets the director. The timers
 * add to a counter that lives in runFrames, so the scene must not tick after that function
 * returns.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/actions/Forever.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;

constexpr int kNodes = 1000;

// A scene of kNodes nodes, each with `actionsPerNode` endless actions and `timersPerNode`
// every-frame timers.
void buildScene(int actionsPerNode, int timersPerNode, int* calls) {
    Director& director = Director::instance();
    director.reset();
    director.setDesignResolution({768, 1024});
    engine::Scene* scene = engine::Scene::create();
    director.runScene(scene);
    for (int n = 0; n < kNodes; ++n) {
        engine::Node* node = engine::Node::create();
        scene->addChild(node);
        for (int a = 0; a < actionsPerNode; ++a) {
            // Even indexes move 10 units out and back, odd ones scale and then rotate, so 10
            // actions give five of each. Both kinds last one second per cycle, and the moves
            // return to their start, so nodes do not drift away.
            engine::Action* step =
                a % 2 == 0 ? static_cast<engine::Action*>(
                                 engine::Sequence::create({engine::MoveBy::create(0.5f, {10, 0}),
                                                           engine::MoveBy::create(0.5f, {-10, 0})}))
                           : static_cast<engine::Action*>(
                                 engine::Sequence::create({engine::ScaleTo::create(0.3f, 1.2f),
                                                           engine::RotateBy::create(0.7f, 5)}));
            node->runAction(engine::Forever::create(step));
        }
        for (int t = 0; t < timersPerNode; ++t) {
            // The index in the key keeps the timers of one node distinct.
            node->schedule([calls](float) { ++*calls; }, "timer" + std::to_string(t));
        }
    }
    // Runs outside the timed loop, so first-frame work is not measured.
    director.mainLoop(1.0 / 60);  // starts everything
}

void runFrames(benchmark::State& state, int actionsPerNode, int timersPerNode) {
    int calls = 0;
    buildScene(actionsPerNode, timersPerNode, &calls);
    for (auto _ : state) {
        Director::instance().mainLoop(1.0 / 60);
    }
    benchmark::DoNotOptimize(calls);
    // For example, 1,000 nodes with 10 actions over 100 frames make 1,000,000 action steps; if
    // they take 0.05 s, the counter shows 50 ns.
    const double actions = static_cast<double>(kNodes) * actionsPerNode;
    // With no actions there is nothing to divide by, so the timers-only run leaves the counter
    // out.
    if (actions > 0) {
        // An inverted rate of actions·1e-9 per second reads as nanoseconds per action.
        state.counters["ns_per_action"] =
            benchmark::Counter(actions * static_cast<double>(state.iterations()) * 1e-9,
                               benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    Director::instance().reset();
}

// 10,000 running actions and 1,000 timers per frame.
void BM_FrameWithActionsAndTimers(benchmark::State& state) {
    runFrames(state, 10, 1);
}
BENCHMARK(BM_FrameWithActionsAndTimers)->Unit(benchmark::kMicrosecond);

void BM_FrameWithActionsOnly(benchmark::State& state) {
    runFrames(state, 10, 0);
}
BENCHMARK(BM_FrameWithActionsOnly)->Unit(benchmark::kMicrosecond);

void BM_FrameWithTimersOnly(benchmark::State& state) {
    runFrames(state, 0, 1);
}
BENCHMARK(BM_FrameWithTimersOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
