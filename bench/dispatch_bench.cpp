// How touch delivery and tree teardown grow with the scene: 100 to 10,000 nodes. A cost per node
// that stays flat across the sizes is linear growth.
#include <benchmark/benchmark.h>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace {

using engine::Director;

// Resets the director first, so nothing from an earlier size or benchmark is counted, and runs one
// frame so the scene is already current when nodes are added.
engine::Scene* freshScene() {
    Director& director = Director::instance();
    director.reset();
    director.setDesignResolution({768, 1024});
    engine::Scene* scene = engine::Scene::create();
    director.runScene(scene);
    director.mainLoop(1.0 / 60);
    return scene;
}

// Returning true from onBegan claims the touch, so the matching end event has a listener to go to.
engine::TouchListener* listenerOn(engine::Node* node) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [](engine::Touch*, engine::Event*) { return true; };
    Director::instance().eventDispatcher().addListener(listener, node);
    return listener;
}

// Reports time divided by nodes and iterations. With 1,000 nodes, 2,000 iterations in 0.01 s are
// 2,000,000 node visits, shown as 5 ns.
void perNode(benchmark::State& state, int64_t nodes) {
    state.counters["ns_per_node"] = benchmark::Counter(
        static_cast<double>(nodes) * static_cast<double>(state.iterations()) * 1e-9,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// One touch down and up on a scene of N nodes with a single listener.
void BM_TouchEvent(benchmark::State& state) {
    const int64_t nodes = state.range(0);
    engine::Scene* scene = freshScene();
    for (int64_t n = 0; n < nodes; ++n) {
        // The z orders cycle from -3 to 3 (n = 0 gives -3, 6 gives 3, 7 gives -3 again), so
        // children are not added in drawing order.
        scene->addChild(engine::Node::create(), static_cast<int>(n % 7) - 3);
    }
    // The listener count stays at one for every size, so any growth comes from the number of
    // nodes.
    listenerOn(scene->children().front());
    Director::instance().mainLoop(1.0 / 60);
    engine::EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    const std::vector<engine::TouchPoint> point{engine::TouchPoint::fromLocation(1, {100, 100})};
    for (auto _ : state) {
        dispatcher.dispatchTouches(engine::TouchPhase::Began, point);
        // Ending the touch in the same iteration means the next one begins with the finger up.
        dispatcher.dispatchTouches(engine::TouchPhase::Ended, point);
    }
    perNode(state, nodes);
    Director::instance().reset();
}
BENCHMARK(BM_TouchEvent)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// removeAllChildren of N children, each with a listener.
void BM_Teardown(benchmark::State& state) {
    const int64_t nodes = state.range(0);
    engine::Scene* scene = freshScene();
    for (auto _ : state) {
        // Building the children and their listeners is kept off the clock; only removeAllChildren
        // is timed.
        state.PauseTiming();
        engine::Node* parent = engine::Node::create();
        scene->addChild(parent);
        for (int64_t n = 0; n < nodes; ++n) {
            engine::Node* child = engine::Node::create();
            parent->addChild(child);
            listenerOn(child);
        }
        state.ResumeTiming();
        parent->removeAllChildren(true);
        state.PauseTiming();
        // The empty parent goes too, otherwise the scene would gain one node per iteration.
        parent->removeFromParent();
        Director::instance().mainLoop(1.0 / 60);  // drains the release pool
        state.ResumeTiming();
    }
    perNode(state, nodes);
    Director::instance().reset();
}
BENCHMARK(BM_Teardown)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
