// A frame of 300 sprites from 20 textures at 768 × 1024, drawn and read back, through the engine
// and through a minimal raw GL loop over the same quads; then a full-frame read back with PNG
// encoding against the encoding alone, of the same drawn frame: 8 large flat-coloured discs, which
// encode like a real scene's shot rather than like noise. The drawing pair
// reports process CPU time (the rasteriser's threads included) against wall time, and the main
// thread's own CPU time, where the engine's work shows.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/ReleasePool.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
// Sprite i takes texture i % kTextures, so each texture serves 15 of the 300 sprites and two
// neighbours in draw order never share one.
constexpr int kSprites = 300;
constexpr int kTextures = 20;
constexpr int kTextureSize = 64;
constexpr int kShotSprites = 8;

// A flat-coloured disc with a lighter core and a soft edge, premultiplied, like cartoon art.
std::vector<uint8_t> shadedDisc(int index) {
    std::vector<uint8_t> rgba(kTextureSize * kTextureSize * 4);
    const auto channel = [index](int c, bool core) {
        // The three channels step by 37, 87 and 137 per index, which sets the discs' hues apart;
        // the modulo keeps every base within 40 to 239. Index 3, channel 1: 261 % 200 + 40 = 101,
        // and (101 + 255) / 2 = 178 in the core.
        const int base = (index * (37 + 50 * c)) % 200 + 40;
        return core ? (base + 255) / 2 : base;
    };
    const float half = kTextureSize / 2.0f;
    for (int y = 0; y < kTextureSize; ++y) {
        for (int x = 0; x < kTextureSize; ++x) {
            // Distance from the centre in radii, taken at the pixel's middle: just above 0 at the
            // centre, 1 on the rim and about 1.39 in the corner pixels, which end up transparent.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - half,
                                       static_cast<float>(y) + 0.5f - half) /
                            half;
            // One pixel is 1/32 of the radius, so alpha falls by 2 per pixel: the soft edge is
            // half a pixel wide, from d = 63/64 to 1. Without the clamp, the centre would give 64
            // and the corners a negative value.
            const float alpha = std::clamp((1 - d) * 64, 0.0f, 1.0f);
            uint8_t* p = &rgba[static_cast<size_t>(y * kTextureSize + x) * 4];
            for (int c = 0; c < 3; ++c) {
                // Colour is scaled by alpha here because the blend used for these quads, GL_ONE
                // with GL_ONE_MINUS_SRC_ALPHA, does not multiply by it again.
                p[c] = static_cast<uint8_t>(static_cast<float>(channel(c, d < 0.4f)) * alpha);
            }
            p[3] = static_cast<uint8_t>(255 * alpha);
        }
    }
    return rgba;
}

// Counts the calling thread only, so work done by a rasteriser's own threads is left out. Only the
// difference between two readings on the same thread means anything.
double threadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The main thread's CPU time per iteration, in ms, measured across the whole timed loop.
void mainThreadCpu(benchmark::State& state, double startSeconds) {
    // Call this after the timed loop, when iterations() holds the final count. The start must be
    // read just before the loop, or setup is spread over the iterations too.
    state.counters["main_thread_cpu_ms"] =
        (threadCpuSeconds() - startSeconds) * 1e3 / static_cast<double>(state.iterations());
}

// The fixture the four benchmarks share. It holds two separate trees: root for the pair that draws
// sprites, shot for the PNG pair. The renderer is built on the context, so the context has to
// exist first and outlive it.
struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    std::vector<Retained<Texture>> textures;
    Retained<Node> root;
    Retained<Node> shot;      // a scene's shot: a few large discs, flat areas between them
    std::vector<Quad> quads;  // the sprites' quads, for the raw loop
    std::vector<uint8_t> pixels;

    World() {
        context = HeadlessGLContext::create(kWidth, kHeight);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        // A fixed seed lays the sprites out alike in every run. The shot draws from the same
        // sequence after the 300 sprites, so changing kSprites also moves its discs and changes
        // the PNG being encoded.
        Random random(7);
        for (int t = 0; t < kTextures; ++t) {
            const std::vector<uint8_t> rgba = shadedDisc(t);
            textures.emplace_back(
                Texture::createFromPixels(rgba.data(), PixelFormat::RGBA8888, kTextureSize,
                                          kTextureSize, Size(kTextureSize, kTextureSize), true));
        }
        root = Node::create();
        for (int i = 0; i < kSprites; ++i) {
            Sprite* sprite = Sprite::createWithTexture(textures[i % kTextures].get());
            sprite->setPosition(random.uniform() * kWidth, random.uniform() * kHeight);
            sprite->setScale(0.5f + random.uniform() * 2);
            sprite->setRotation(random.uniform() * 360);
            root->addChild(sprite);
            // Taken after position, scale and rotation are set, since the quad is a snapshot of
            // the transform. Root itself is never moved and is visited with the identity, so the
            // parent's space is already the frame's.
            quads.push_back(Quad::make(sprite->nodeToParentTransform(),
                                       Rect(0, 0, kTextureSize, kTextureSize), 0, 1, 1, 0,
                                       {255, 255, 255, 255}));
        }
        shot = Node::create();
        for (int i = 0; i < kShotSprites; ++i) {
            Sprite* sprite = Sprite::createWithTexture(textures[i % kTextures].get());
            sprite->setPosition(random.uniform() * kWidth, random.uniform() * kHeight);
            sprite->setScale(1.5f + random.uniform());
            shot->addChild(sprite);
        }
        // Drained only once every sprite has its parent and the textures and both trees are held
        // by Retained members.
        ReleasePool::instance().drain();
        // 768 × 1024 × 4 = 3,145,728 bytes, allocated once so that no read back pays for memory
        // inside a timed loop.
        pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    }

    // Reads whichever framebuffer is bound, so it has to follow the drawing directly. The call
    // returns with the pixels in place, which makes it wait for the drawing as well.
    void readBack() {
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }

    void drawFrame(Node& tree) {
        renderer->beginFrame();
        tree.visit(*renderer, AffineTransform::identity(), 0);
        renderer->render();
    }
};

// Built by the first benchmark that asks, before its timed loop, and never deleted, so no GL
// object is torn down during static destruction at exit.
World& world() {
    static World* w = new World();
    return *w;
}

void BM_EngineSprites(benchmark::State& state) {
    World& w = world();
    const double start = threadCpuSeconds();
    for (auto _ : state) {
        w.drawFrame(*w.root);
        w.readBack();
        benchmark::DoNotOptimize(w.pixels.data());
    }
    mainThreadCpu(state, start);
    state.counters["draw_calls"] = w.renderer->drawCalls();
}
// Process CPU time adds up all threads and can exceed the wall time, which is what decides the
// iteration count here. BM_RawGLQuads uses the same settings so the two can be compared.
BENCHMARK(BM_EngineSprites)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// The same quads, program, projection and per-quad texture binds, without the engine.
void BM_RawGLQuads(benchmark::State& state) {
    World& w = world();
    ShaderProgram* program = ShaderCache::instance().program(ShaderCache::kPositionTextureColor);
    const Mat4 projection = Mat4::orthographic(0, kWidth, 0, kHeight);
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    std::vector<GLushort> indices;
    for (int q = 0; q < kSprites; ++q) {
        const auto b = static_cast<GLushort>(q * 4);
        // Two triangles sharing the edge between corners 1 and 2: quad 1 gives 4, 5, 6, 6, 5, 7.
        // The highest index is 1199; 16-bit indices would run out beyond 16,384 quads.
        indices.insert(indices.end(), {b, static_cast<GLushort>(b + 1),
                                       static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 2),
                                       static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 3)});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    const double start = threadCpuSeconds();
    for (auto _ : state) {
        // All state is set again in every iteration, so each frame carries its full setup cost and
        // depends on nothing the engine left bound.
        glBindFramebuffer(GL_FRAMEBUFFER, w.context->frameFramebuffer());
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program->name());
        glUniformMatrix4fv(program->uniformLocation(ShaderProgram::kProjectionUniform), 1, GL_FALSE,
                           projection.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        // The vertices never change, yet are uploaded every frame so that the upload is part of
        // the measured time. The draw calls rely on a Quad being four packed Vertex records: quad
        // q starts at vertex 4q.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(w.quads.size() * sizeof(Quad)),
                     w.quads.data(), GL_STREAM_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(ShaderProgram::kPositionAttribute);
        glEnableVertexAttribArray(ShaderProgram::kTexCoordAttribute);
        glEnableVertexAttribArray(ShaderProgram::kColorAttribute);
        glVertexAttribPointer(ShaderProgram::kPositionAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, x)));
        glVertexAttribPointer(ShaderProgram::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, u)));
        glVertexAttribPointer(ShaderProgram::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<const void*>(offsetof(Vertex, color)));
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        for (int q = 0; q < kSprites; ++q) {
            // The same q % kTextures as in the constructor, in the same order, so each quad gets
            // its sprite's texture and overlaps blend alike.
            glBindTexture(GL_TEXTURE_2D, w.textures[q % kTextures]->name());
            // The last argument is a byte offset into the index buffer: 6 indices of 2 bytes make
            // 12 per quad, so quad 5 starts at byte 60.
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<size_t>(q) * 12));
        }
        glFinish();
        w.readBack();
        benchmark::DoNotOptimize(w.pixels.data());
    }
    mainThreadCpu(state, start);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
}
BENCHMARK(BM_RawGLQuads)->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);

// Reads back the frame already drawn and encodes it.
void BM_ReadBackAndEncodePng(benchmark::State& state) {
    World& w = world();
    // Drawn once, outside the loop: nothing draws afterwards, so every capture finds the same
    // frame.
    w.drawFrame(*w.shot);
    std::vector<uint8_t> png;
    for (auto _ : state) {
        Retained<Image> frame(w.renderer->captureFrame());
        Image::encodePng(frame->data().data(), frame->width(), frame->height(), false, png);
        benchmark::DoNotOptimize(png.data());
        // Both the Retained and the pool must let go of the capture in each iteration, or
        // full-frame images would pile up for the whole run. This release is inside the timed
        // part.
        frame = nullptr;
        ReleasePool::instance().drain();
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ReadBackAndEncodePng)->Unit(benchmark::kMillisecond);

// The same drawn frame, read back once, then only encoded.
void BM_EncodePngOnly(benchmark::State& state) {
    World& w = world();
    w.drawFrame(*w.shot);
    // The Retained keeps the capture alive through the drain below, and the loop then encodes the
    // same pixels each time.
    Retained<Image> frame(w.renderer->captureFrame());
    ReleasePool::instance().drain();
    std::vector<uint8_t> png;
    for (auto _ : state) {
        Image::encodePng(frame->data().data(), frame->width(), frame->height(), false, png);
        benchmark::DoNotOptimize(png.data());
    }
    // Should equal the count from BM_ReadBackAndEncodePng, as both encode the same shot with the
    // same arguments; a difference means the timings are not comparable.
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_EncodePngOnly)->Unit(benchmark::kMillisecond);

}  // namespace
