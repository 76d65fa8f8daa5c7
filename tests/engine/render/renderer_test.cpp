/*
 * Draws textured quads through the shared GL renderer and checks the outcome by reading pixels
 * back or by counting draw calls. The fixture sets a 768 x 1024 design size and begins a frame; a
 * test body then queues quads and captures the frame, reads one pixel, or flushes before it looks
 * at the counter. Design y grows upwards while pixel rows count from the top, so design y lands at
 * about row 1024 - y. The tests release nothing themselves; TearDown drains the release pool after
 * each one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/render/ProgramState.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"
#include "support/GLTestContext.h"

using namespace engine;
using testsupport::framePixel;
using testsupport::glRenderer;
using testsupport::pixelAt;

namespace {

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        glRenderer().setDesignSize(Size(768, 1024));
        glRenderer().beginFrame();
    }
    void TearDown() override { ReleasePool::instance().drain(); }

    // Fills a w x h buffer with one colour, so orientation and filtering cannot affect the pixel a
    // test reads. The content size equals the pixel size.
    static Texture* solid(Rgba c, int w = 4, int h = 4, bool premultiplied = true) {
        std::vector<Rgba> pixels(static_cast<size_t>(w * h), c);
        return Texture::createFromPixels(pixels.data(), PixelFormat::RGBA8888, w, h,
                                         Size(static_cast<float>(w), static_cast<float>(h)),
                                         premultiplied);
    }
    static QuadMaterial textured(Texture* texture) {
        return {texture, ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                nullptr, BlendFunc::premultiplied()};
    }
    static void drawRect(const Rect& r, const QuadMaterial& m, float globalZ = 0, Rgba color = {}) {
        glRenderer().drawQuad(Quad::make(AffineTransform::identity(), r, 0, 0, 1, 1, color), m,
                              globalZ);
    }
};

TEST_F(RendererTest, QuadLandsUprightAtItsDesignPosition) {
    // Top half red, bottom half blue in texture space (row 0 of the upload is v = 0, the bottom).
    std::vector<Rgba> pixels = {
        {0, 0, 255, 255}, {0, 0, 255, 255}, {255, 0, 0, 255}, {255, 0, 0, 255}};
    Texture* t = Texture::createFromPixels(pixels.data(), PixelFormat::RGBA8888, 2, 2, Size(2, 2));
    ASSERT_NE(t, nullptr);
    drawRect(Rect(100, 900, 20, 20), textured(t));
    Image* frame = glRenderer().captureFrame();
    ASSERT_NE(frame, nullptr);
    // Design y 900..920 is rows 104..124 from the top; the red half is the upper one.
    EXPECT_EQ(pixelAt(*frame, 105, 106), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 105, 122), (Rgba{0, 0, 255, 255}));
    // The rect covers columns 100 to 119, so these two probes lie just left and just right of it.
    EXPECT_EQ(pixelAt(*frame, 99, 110), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 121, 110), (Rgba{0, 0, 0, 255}));
}

TEST_F(RendererTest, DesignSpaceFitsTheFrameExactly) {
    // The 192 x 256 rect becomes 384 x 512 pixels in the lower left corner: columns 0 to 383 and
    // rows 512 to 1023. The probes below sit on the last green column, the first black column and
    // the first black row above.
    glRenderer().setDesignSize(Size(384, 512));  // half the frame: one design unit = 2 pixels
    glRenderer().beginFrame();
    drawRect(Rect(0, 0, 192, 256), textured(solid({0, 255, 0, 255})));
    Image* frame = glRenderer().captureFrame();
    EXPECT_EQ(pixelAt(*frame, 383, 1023), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 384, 1023), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 0, 511), (Rgba{0, 0, 0, 255}));
}

TEST_F(RendererTest, BatchesOnlyIdenticalMaterials) {
    Texture* a = solid({255, 0, 0, 255});
    Texture* b = solid({0, 255, 0, 255});
    ShaderProgram* program = ShaderCache::instance().program(ShaderCache::kPositionTextureColor);
    ProgramState* state = ProgramState::create(program);
    QuadMaterial straight = textured(a);
    straight.blend = BlendFunc::straight();
    QuadMaterial withState = textured(a);
    withState.state = state;
    struct Case {
        const char* name;
        std::vector<QuadMaterial> materials;
        int drawCalls;
    };
    // Only neighbours in submission order can share a call. In the texture row a, b, a needs
    // three, because joining both a quads would change the drawing order. In the state row the
    // plain quad stands alone and the two quads that share one state pointer go out together,
    // which makes two.
    const std::vector<Case> cases = {
        {"same", {textured(a), textured(a), textured(a)}, 1},
        {"texture", {textured(a), textured(b), textured(a)}, 3},
        {"blend", {textured(a), straight}, 2},
        {"state", {textured(a), withState, withState}, 2},
    };
    for (const Case& c : cases) {
        // A new frame restarts the draw call count; without it the counts of earlier cases would
        // add up.
        glRenderer().beginFrame();
        for (const QuadMaterial& m : c.materials) {
            drawRect(Rect(0, 0, 4, 4), m);
        }
        // Queued quads become draw calls only when flushed, so the counter is read after this.
        glRenderer().flush();
        EXPECT_EQ(glRenderer().drawCalls(), c.drawCalls) << c.name;
    }
}

// The quads cover the same square and are submitted from highest to lowest z. Drawing in
// submission order would leave blue on top; sorting by global z draws -1, 0, 1 and leaves red.
TEST_F(RendererTest, GlobalZOrdersAcrossSubmissionOrder) {
    drawRect(Rect(10, 10, 10, 10), textured(solid({255, 0, 0, 255})), 1);
    drawRect(Rect(10, 10, 10, 10), textured(solid({0, 255, 0, 255})), 0);
    drawRect(Rect(10, 10, 10, 10), textured(solid({0, 0, 255, 255})), -1);
    EXPECT_EQ(framePixel(15, 1024 - 15), (Rgba{255, 0, 0, 255}));
}

TEST_F(RendererTest, GameCodeBindingTexturesDoesNotConfuseTheRenderer) {
    Texture* red = solid({255, 0, 0, 255});
    Texture* green = solid({0, 255, 0, 255});
    drawRect(Rect(0, 0, 10, 10), textured(red));
    // The flush makes the renderer really bind the red texture, so the raw GL calls below change
    // the binding after it was last set. A renderer that relied on its remembered binding would
    // then draw the second red quad with texture 0.
    glRenderer().flush();
    // A game upload: binds, uploads, unbinds behind the renderer's back.
    std::vector<Rgba> blue(16, Rgba{0, 0, 255, 255});
    // Blue is written into the green texture's own storage through its GL name, which is why the
    // quad drawn with it at x = 40 must come out blue.
    glBindTexture(GL_TEXTURE_2D, green->name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    drawRect(Rect(20, 0, 10, 10), textured(red));
    drawRect(Rect(40, 0, 10, 10), textured(green));
    Image* frame = glRenderer().captureFrame();
    EXPECT_EQ(pixelAt(*frame, 25, 1019), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 45, 1019), (Rgba{0, 0, 255, 255}));
}

TEST_F(RendererTest, AnErrorLeftByEarlierGLCallsDoesNotFailAnUpload) {
    // GL keeps an error until glGetError collects it, so an upload that checks for errors without
    // clearing old ones first would take this one for its own.
    glEnable(0xffff);  // GL_INVALID_ENUM, left pending
    EXPECT_NE(solid({1, 2, 3, 255}), nullptr);
}

TEST_F(RendererTest, WholeBufferUpdateReplacesThePicture) {
    Texture* t = solid({255, 0, 0, 255}, 3, 3);
    // updatePixels takes no length, so the buffer has to hold the whole texture: 3 x 3 = 9 pixels.
    std::vector<Rgba> white(9, Rgba{255, 255, 255, 255});
    t->updatePixels(white.data());
    drawRect(Rect(0, 0, 3, 3), textured(t));
    EXPECT_EQ(framePixel(1, 1022), (Rgba{255, 255, 255, 255}));
}

// Every pixel format uploads with tightly packed rows (width 3: odd row lengths).
TEST_F(RendererTest, PixelFormatsUploadAndDraw) {
    struct Case {
        const char* name;
        PixelFormat format;
        std::vector<uint8_t> pixel;  // one pixel, repeated three times
        Rgba expected;               // drawn straight over opaque black
    };
    // The two-byte formats are words with the low byte first. 0xf81f splits into 5, 6 and 5 bits
    // as 31, 0, 31, which is full red and blue; 0x07c1 splits into 0, 31, 0 and alpha 1, which is
    // opaque green.
    const std::vector<Case> cases = {
        {"RGBA8888", PixelFormat::RGBA8888, {10, 20, 30, 255}, {10, 20, 30, 255}},
        {"RGB888", PixelFormat::RGB888, {40, 50, 60}, {40, 50, 60, 255}},
        {"RGB565", PixelFormat::RGB565, {0x1f, 0xf8}, {255, 0, 255, 255}},  // 0xf81f
        {"A8", PixelFormat::A8, {255}, {0, 0, 0, 255}},  // black texel, fully covering
        {"I8", PixelFormat::I8, {100}, {100, 100, 100, 255}},
        {"AI88", PixelFormat::AI88, {200, 255}, {200, 200, 200, 255}},
        {"RGBA4444", PixelFormat::RGBA4444, {0x0f, 0xf0}, {255, 0, 0, 255}},  // 0xf00f
        {"RGB5A1", PixelFormat::RGB5A1, {0xc1, 0x07}, {0, 255, 0, 255}},      // 0x07c1
    };
    for (const Case& c : cases) {
        glRenderer().beginFrame();
        std::vector<uint8_t> row;
        for (int i = 0; i < 3; ++i) {
            row.insert(row.end(), c.pixel.begin(), c.pixel.end());
        }
        // The upload gets a bare pointer, so a row shorter than the format needs would be read
        // past its end. For RGB888 this expects 3 x 3 = 9 bytes.
        ASSERT_EQ(row.size(), 3u * static_cast<size_t>(Texture::bytesPerPixel(c.format))) << c.name;
        Texture* t = Texture::createFromPixels(row.data(), c.format, 3, 1, Size(3, 1));
        ASSERT_NE(t, nullptr) << c.name;
        QuadMaterial m = textured(t);
        m.blend = BlendFunc::straight();
        drawRect(Rect(0, 0, 3, 1), m);
        EXPECT_EQ(framePixel(1, 1023), c.expected) << c.name;
    }
}

}  // namespace
