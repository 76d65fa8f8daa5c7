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
    EXPECT_EQ(pixelAt(*frame, 99, 110), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 121, 110), (Rgba{0, 0, 0, 255}));
}

TEST_F(RendererTest, DesignSpaceFitsTheFrameExactly) {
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
    const std::vector<Case> cases = {
        {"same", {textured(a), textured(a), textured(a)}, 1},
        {"texture", {textured(a), textured(b), textured(a)}, 3},
        {"blend", {textured(a), straight}, 2},
        {"state", {textured(a), withState, withState}, 2},
    };
    for (const Case& c : cases) {
        glRenderer().beginFrame();
        for (const QuadMaterial& m : c.materials) {
            drawRect(Rect(0, 0, 4, 4), m);
        }
        glRenderer().flush();
        EXPECT_EQ(glRenderer().drawCalls(), c.drawCalls) << c.name;
    }
}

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
    glRenderer().flush();
    // A game upload: binds, uploads, unbinds behind the renderer's back.
    std::vector<Rgba> blue(16, Rgba{0, 0, 255, 255});
    glBindTexture(GL_TEXTURE_2D, green->name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 4, 4, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    drawRect(Rect(20, 0, 10, 10), textured(red));
    drawRect(Rect(40, 0, 10, 10), textured(green));
    Image* frame = glRenderer().captureFrame();
    EXPECT_EQ(pixelAt(*frame, 25, 1019), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 45, 1019), (Rgba{0, 0, 255, 255}));
}

TEST_F(RendererTest, WholeBufferUpdateReplacesThePicture) {
    Texture* t = solid({255, 0, 0, 255}, 3, 3);
    std::vector<Rgba> white(9, Rgba{255, 255, 255, 255});
    t->updatePixels(white.data());
    drawRect(Rect(0, 0, 3, 3), textured(t));
    EXPECT_EQ(framePixel(1, 1022), (Rgba{255, 255, 255, 255}));
}

// Two sprites on one hue-style program, each with its own state, keep their own colours.
TEST_F(RendererTest, ProgramStatesOnOneProgramKeepTheirOwnUniforms) {
    const char* fragment = R"(
precision mediump float;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 t = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(u_hue * t.rgb, t.a * u_alpha);
}
)";
    ShaderProgram* program =
        ShaderProgram::createWithSources(ShaderProgram::kStandardVertexShader, fragment);
    ASSERT_NE(program, nullptr);
    ShaderCache::instance().addProgram(program, "hue_program");
    auto hueState = [&](float hue) {
        ProgramState* state = ProgramState::create(ShaderCache::instance().program("hue_program"));
        state->setUniformFloat("u_alpha", 1.0f);
        state->setUniformCallback("u_hue", [hue](ShaderProgram&, GLint location) {
            const float c = std::cos(hue);
            const float s = std::sin(hue);
            const float a = (1 + 2 * c) / 3;
            const float b = (1 - c) / 3 + s / std::sqrt(3.0f);
            const float d = (1 - c) / 3 - s / std::sqrt(3.0f);
            const float m[9] = {a, b, d, d, a, b, b, d, a};
            glUniformMatrix3fv(location, 1, GL_FALSE, m);
        });
        return state;
    };
    Texture* red = solid({255, 0, 0, 255});
    QuadMaterial left{red, nullptr, hueState(0.0f), BlendFunc::premultiplied()};
    QuadMaterial right{red, nullptr, hueState(2.0943951f), BlendFunc::premultiplied()};
    drawRect(Rect(0, 0, 10, 10), left);
    drawRect(Rect(10, 0, 10, 10), right);
    Image* frame = glRenderer().captureFrame();
    const Rgba l = pixelAt(*frame, 5, 1019);
    const Rgba r = pixelAt(*frame, 15, 1019);
    EXPECT_EQ(l, (Rgba{255, 0, 0, 255}));
    EXPECT_LE(r.r, 1);
    EXPECT_GE(r.g, 254);
    EXPECT_LE(r.b, 1);
}

}  // namespace
