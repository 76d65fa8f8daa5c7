// A frame of 300 sprites from 20 textures at 768 × 1024, drawn and read back, through the engine
// and through a minimal raw GL loop over the same quads; then a full-frame read back with PNG
// encoding against the encoding alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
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
constexpr int kSprites = 300;
constexpr int kTextures = 20;
constexpr int kTextureSize = 64;

struct World {
    std::unique_ptr<HeadlessGLContext> context;
    std::unique_ptr<Renderer> renderer;
    std::vector<Retained<Texture>> textures;
    Retained<Node> root;
    std::vector<Quad> quads;  // the sprites' quads, for the raw loop
    std::vector<uint8_t> pixels;

    World() {
        context = HeadlessGLContext::create(kWidth, kHeight);
        if (!context) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer = std::make_unique<Renderer>(*context);
        Random random(7);
        for (int t = 0; t < kTextures; ++t) {
            std::vector<uint8_t> rgba(kTextureSize * kTextureSize * 4);
            for (auto& byte : rgba) {
                byte = static_cast<uint8_t>(random.next32());
            }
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
            quads.push_back(Quad::make(sprite->nodeToParentTransform(),
                                       Rect(0, 0, kTextureSize, kTextureSize), 0, 1, 1, 0,
                                       {255, 255, 255, 255}));
        }
        ReleasePool::instance().drain();
        pixels.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    }

    void readBack() {
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
};

World& world() {
    static World* w = new World();
    return *w;
}

void BM_EngineSprites(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        w.renderer->beginFrame();
        w.root->visit(*w.renderer, AffineTransform::identity(), 0);
        w.renderer->render();
        w.readBack();
        benchmark::DoNotOptimize(w.pixels.data());
    }
    state.counters["draw_calls"] = w.renderer->drawCalls();
}
BENCHMARK(BM_EngineSprites)->Unit(benchmark::kMillisecond);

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
        indices.insert(indices.end(), {b, static_cast<GLushort>(b + 1),
                                       static_cast<GLushort>(b + 2), static_cast<GLushort>(b + 2),
                                       static_cast<GLushort>(b + 1), static_cast<GLushort>(b + 3)});
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2),
                 indices.data(), GL_STATIC_DRAW);
    for (auto _ : state) {
        glBindFramebuffer(GL_FRAMEBUFFER, w.context->frameFramebuffer());
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program->name());
        glUniformMatrix4fv(program->uniformLocation(ShaderProgram::kProjectionUniform), 1, GL_FALSE,
                           projection.data());
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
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
            glBindTexture(GL_TEXTURE_2D, w.textures[q % kTextures]->name());
            glDrawElements(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT,
                           reinterpret_cast<const void*>(static_cast<size_t>(q) * 12));
        }
        glFinish();
        w.readBack();
        benchmark::DoNotOptimize(w.pixels.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
}
BENCHMARK(BM_RawGLQuads)->Unit(benchmark::kMillisecond);

void BM_ReadBackAndEncodePng(benchmark::State& state) {
    World& w = world();
    w.renderer->beginFrame();
    w.root->visit(*w.renderer, AffineTransform::identity(), 0);
    w.renderer->render();
    std::vector<uint8_t> png;
    for (auto _ : state) {
        Retained<Image> frame(w.renderer->captureFrame());
        Image::encodePng(frame->data().data(), frame->width(), frame->height(), false, png);
        benchmark::DoNotOptimize(png.data());
        ReleasePool::instance().drain();
    }
    state.counters["png_bytes"] = static_cast<double>(png.size());
}
BENCHMARK(BM_ReadBackAndEncodePng)->Unit(benchmark::kMillisecond);

void BM_EncodePngOnly(benchmark::State& state) {
    World& w = world();
    w.renderer->beginFrame();
    w.root->visit(*w.renderer, AffineTransform::identity(), 0);
    Retained<Image> frame(w.renderer->captureFrame());
    std::vector<uint8_t> png;
    for (auto _ : state) {
        Image::encodePng(frame->data().data(), frame->width(), frame->height(), false, png);
        benchmark::DoNotOptimize(png.data());
    }
}
BENCHMARK(BM_EncodePngOnly)->Unit(benchmark::kMillisecond);

}  // namespace
