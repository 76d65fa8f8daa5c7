// Ten endless particle systems of 200 live particles each at 768 × 1024: one frame's update of
// all ten, alone; update and drawing with GL finished, against the empty frame (clear and wait);
// update and drawing submitted without waiting for GL, against the empty frame submitted the same
// way.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"

using namespace engine;

namespace {

constexpr int kSystems = 10;
constexpr int kParticles = 200;
constexpr float kFrame = 1.0f / 60.0f;

ParticleConfig snow() {
    ParticleConfig c;
    c.maxParticles = kParticles;
    c.lifespan = 4;
    c.emissionRate = kParticles / c.lifespan;
    c.angle = 270;
    c.angleVariance = 30;
    c.speed = 80;
    c.speedVariance = 20;
    c.gravity = {0, -10};
    c.radialAccel = 5;
    c.tangentialAccel = 5;
    c.sourcePositionVariance = {300, 20};
    c.startSize = 20;
    c.startSizeVariance = 5;
    c.endSize = 6;
    c.startSpinVariance = 90;
    c.endSpin = 180;
    c.endColor.a = 0;
    return c;
}

struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    Retained<Texture> texture;
    Retained<Node> root;
    std::vector<ParticleSystem*> systems;

    World() {
        context = HeadlessGLContext::create(768, 1024);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        renderer->setDesignSize(Size(768, 1024));
        std::vector<uint8_t> white(16 * 16 * 4, 255);
        texture = Texture::createFromPixels(white.data(), PixelFormat::RGBA8888, 16, 16,
                                            Size(16, 16), true);
        root = Node::create();
        Random::seedAll(5);
        for (int i = 0; i < kSystems; ++i) {
            ParticleSystem* system = ParticleSystem::createWithConfig(snow(), texture.get());
            system->setPosition(static_cast<float>(76 * i), 900);
            root->addChild(system);
            systems.push_back(system);
        }
        ReleasePool::instance().drain();
        // Warm up until every system is full.
        for (int frame = 0; frame < 600; ++frame) {
            updateAll();
        }
    }
    void updateAll() {
        for (ParticleSystem* system : systems) {
            system->update(kFrame);
        }
    }
    size_t liveParticles() const {
        size_t n = 0;
        for (const ParticleSystem* system : systems) {
            n += system->particleCount();
        }
        return n;
    }
};

World& world() {
    static World* w = new World();
    return *w;
}

void BM_ParticlesUpdate(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.updateAll();
    }
    state.counters["particles"] = static_cast<double>(w.liveParticles());
}
BENCHMARK(BM_ParticlesUpdate)->Unit(benchmark::kMicrosecond);

void BM_ParticlesUpdateAndDraw(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.renderer->beginFrame();
        w.updateAll();
        w.root->visit(*w.renderer, AffineTransform::identity(), 0);
        w.renderer->render();
    }
    state.counters["particles"] = static_cast<double>(w.liveParticles());
    state.counters["drawCalls"] = w.renderer->drawCalls();
}
BENCHMARK(BM_ParticlesUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The same frame with nothing in it: the clear and the wait for GL, for comparison.
void BM_EmptyFrame(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.renderer->beginFrame();
        w.renderer->render();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

// Update and quad submission without waiting for GL to finish.
void BM_ParticlesUpdateAndSubmit(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.renderer->beginFrame();
        w.updateAll();
        w.root->visit(*w.renderer, AffineTransform::identity(), 0);
        w.renderer->flush();
    }
    w.renderer->render();
}
BENCHMARK(BM_ParticlesUpdateAndSubmit)->Unit(benchmark::kMicrosecond);

// The reference for the submitted frame: begun and flushed without waiting for GL, nothing in it.
void BM_EmptyFrameSubmitted(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.renderer->beginFrame();
        w.renderer->flush();
    }
    w.renderer->render();
}
BENCHMARK(BM_EmptyFrameSubmitted)->Unit(benchmark::kMicrosecond);

}  // namespace
