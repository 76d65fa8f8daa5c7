#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/SceneFactory.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/Observations.h"
#include "support/TempFolder.h"
#include "support/TouchInput.h"

namespace paintingtest {

// A director, the GL context, and a folder of pictures made by the test as the only search path.
class PaintingFixture : public testsupport::DirectorFixture {
  protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        testsupport::glRenderer().setDesignSize(engine::Size(768, 1024));
        testsupport::glRenderer().beginFrame();
        savedPaths_ = engine::Files::instance().searchPaths();
        engine::Files::instance().setSearchPaths({folder_.path()});
        engine::AudioEngine::instance().reset();
    }
    void TearDown() override {
        DirectorFixture::TearDown();
        engine::TextureCache::instance().removeAll();
        engine::Files::instance().setSearchPaths(savedPaths_);
        engine::ReleasePool::instance().drain();
    }

    // A PNG of w × h straight-alpha pixels; `at(x, yFromTop)` gives each.
    void writePicture(const std::string& name, int w, int h,
                      const std::function<engine::Rgba(int, int)>& at) const {
        std::vector<uint8_t> rgba;
        rgba.reserve(static_cast<size_t>(w * h * 4));
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const engine::Rgba c = at(x, y);
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        engine::Image* image = engine::Image::createFromPixels(std::move(rgba), w, h, false);
        ASSERT_TRUE(image && image->saveToFile(folder_.path() + name, true));
    }
    void writeSolid(const std::string& name, int w, int h, engine::Rgba c) const {
        writePicture(name, w, h, [c](int, int) { return c; });
    }

    // A new layer built by the scene factory's rules, in a running scene.
    template <class Layer>
    Layer* makeLayer() {
        Layer* layer = createLayer<Layer>();
        if (layer) {
            runNewScene()->addChild(layer);
        }
        return layer;
    }

    // One finger down at `from`, moved through `path`, lifted at the last point.
    static void drag(engine::Vec2 from, const std::vector<engine::Vec2>& path, bool lift = true) {
        test::sendTouch(engine::TouchPhase::Began, 1, from);
        for (engine::Vec2 p : path) {
            test::sendTouch(engine::TouchPhase::Moved, 1, p);
        }
        if (lift) {
            test::sendTouch(engine::TouchPhase::Ended, 1, path.empty() ? from : path.back());
        }
    }

    static size_t effectPlays(const std::string& file) { return testsupport::effectPlays(file); }

    const test::TempFolder& folder() const { return folder_; }

  private:
    test::TempFolder folder_;
    std::vector<std::string> savedPaths_;
};

// What the GPU shows of a texture of w × h: drawn alone (straight alpha) and read back, pixel
// (x, y) with y counted from the bottom row of the texture's buffer order.
inline engine::Rgba uploadedPixel(engine::Texture* texture, int x, int y) {
    const int w = texture->pixelsWide();
    const int h = texture->pixelsHigh();
    engine::RenderTexture* target = engine::RenderTexture::create(w, h);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setFlippedY(true);
    sprite->setBlendFunc({GL_ONE, GL_ZERO});
    target->beginCleared({0, 0, 0, 0});
    sprite->visit(testsupport::glRenderer(), engine::AffineTransform::identity(), 0);
    target->end();
    return testsupport::pixelAt(*target->readImage(), x, h - 1 - y);
}

}  // namespace paintingtest
