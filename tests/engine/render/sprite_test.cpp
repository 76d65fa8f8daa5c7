/*
 * Checks sprites and their relatives (colour layers, batches, frame animations, cached frames) by
 * writing small PNG files, visiting the nodes and reading pixels of the captured frame. The
 * texture cache, frame cache, log and release pool are process-wide, so the fixture resets them
 * around each test to keep textures and log counts from leaking into the next. Visiting draws into
 * the frame that is already begun, so what was drawn earlier in that frame stays underneath. A 4 x
 * 4 sprite centred at (2, 2) covers columns 0 to 3 and rows 1020 to 1023, which is why many tests
 * probe column 1, row 1022.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/actions/FrameAnimation.h"
#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/scene/SpriteFrame.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

using namespace engine;
using testsupport::glRenderer;
using testsupport::pixelAt;

namespace {

class SpriteTest : public ::testing::Test {
  protected:
    void SetUp() override {
        glRenderer().setDesignSize(Size(768, 1024));
        glRenderer().beginFrame();
        TextureCache::instance().removeAll();
        Log::clear();
    }
    void TearDown() override {
        // The caches let go of their references first; the drain then gives up those still waiting
        // in the pool.
        TextureCache::instance().removeAll();
        FrameCache::instance().removeAll();
        ReleasePool::instance().drain();
    }

    // A w × h PNG (straight alpha) of one colour, with an optional top row of another.
    std::string png(const std::string& name, int w, int h, Rgba fill, Rgba topRow) const {
        std::vector<uint8_t> rgba;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Rgba c = y == 0 ? topRow : fill;
                rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
            }
        }
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(Image::encodePng(rgba.data(), w, h, true, bytes));
        const std::string path = (dir_ / name).string();
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    std::string png(const std::string& name, int w, int h, Rgba fill) const {
        return png(name, w, h, fill, fill);
    }

    // Visits the node with an identity parent transform, so its position is taken directly in
    // design units. It begins no frame, so a test that loops over cases has to call beginFrame
    // itself.
    static Image* drawAndCapture(Node* node) {
        node->visit(glRenderer(), AffineTransform::identity(), 0);
        return glRenderer().captureFrame();
    }

    test::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it: members are initialised in
    // declaration order.
    std::filesystem::path dir_ = folder_.path();
};

constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// Compares channel by channel and allows a difference of one step either way, which absorbs the
// rounding of scaled and blended colours.
bool near(Rgba a, Rgba b, int tolerance = 1) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

TEST_F(SpriteTest, DrawnAtItsPositionUprightWithTheTopRowOnTop) {
    Sprite* sprite = Sprite::create(png("p.png", 10, 10, kBlue, kRed));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(10, 10));
    sprite->setPosition(105, 1024 - 205);  // centre at column 105, row 205 from the top
    Image* frame = drawAndCapture(sprite);
    // The 10 x 10 box around column 105 and row 205 covers columns 100 to 109 and rows 200 to 209.
    // The probes take its first and last rows and its left edge, then the pixels just outside on
    // the left, right and top.
    EXPECT_EQ(pixelAt(*frame, 105, 200), kRed);  // the picture's top row
    EXPECT_EQ(pixelAt(*frame, 105, 205), kBlue);
    EXPECT_EQ(pixelAt(*frame, 100, 209), kBlue);
    EXPECT_EQ(pixelAt(*frame, 99, 205), kBlack);
    EXPECT_EQ(pixelAt(*frame, 110, 205), kBlack);
    EXPECT_EQ(pixelAt(*frame, 105, 199), kBlack);
}

TEST_F(SpriteTest, FlipsMoveTheTopRowNotTheBox) {
    Sprite* sprite = Sprite::create(png("f.png", 10, 10, kBlue, kRed));
    sprite->setPosition(105, 1024 - 205);
    sprite->setFlippedY(true);
    sprite->setFlippedX(true);
    Image* frame = drawAndCapture(sprite);
    // The vertical flip brings the red row from row 200 to row 209. The horizontal flip leaves the
    // colours as they are, since each row has a single colour, but it must not move the box
    // either.
    EXPECT_EQ(pixelAt(*frame, 105, 209), kRed);
    EXPECT_EQ(pixelAt(*frame, 105, 200), kBlue);
    EXPECT_EQ(sprite->boundingBox(), Rect(100, 1024 - 210, 10, 10));
}

// Colour multiplies the texel; opacity scales RGB too on premultiplied textures.
TEST_F(SpriteTest, TintAndOpacityOnPremultipliedAndStraightTextures) {
    const std::vector<Rgba> white(16, Rgba{255, 255, 255, 255});
    struct Case {
        const char* name;
        bool premultiplied;
        Rgb color;
        uint8_t opacity;
        Rgba expected;  // over opaque black; straight blending also scales the frame's alpha
    };
    // In the last row the red channel is 255 * 128 / 255 = 128. Alpha is multiplied by itself as
    // well: 128 * 128 / 255 + 255 * 127 / 255 is about 64 + 127 = 191. Premultiplied blending adds
    // the source unscaled, so there alpha comes to 128 + 127 = 255.
    const Case cases[] = {
        {"premultiplied tint", true, {255, 128, 0}, 255, {255, 128, 0, 255}},
        {"premultiplied half", true, {255, 255, 255}, 128, {128, 128, 128, 255}},
        {"straight tint", false, {0, 64, 255}, 255, {0, 64, 255, 255}},
        {"straight half", false, {255, 0, 0}, 128, {128, 0, 0, 191}},
    };
    for (const Case& c : cases) {
        glRenderer().beginFrame();
        Texture* texture = Texture::createFromPixels(white.data(), PixelFormat::RGBA8888, 4, 4,
                                                     Size(4, 4), c.premultiplied);
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setColor(c.color);
        sprite->setOpacity(c.opacity);
        sprite->setPosition(2, 2);
        Image* frame = drawAndCapture(sprite);
        EXPECT_TRUE(near(pixelAt(*frame, 1, 1022), c.expected)) << c.name;
        // The sprite picks its default blend from the texture's premultiplied flag; the test never
        // sets one.
        EXPECT_EQ(sprite->blendFunc(),
                  c.premultiplied ? BlendFunc::premultiplied() : BlendFunc::straight())
            << c.name;
    }
}

// Counts the calls that reach the three-argument initFromTexture. The override catches them
// because the other init methods get there through virtual dispatch.
class CountingSprite : public Sprite {
  public:
    int funnelCalls = 0;
    bool initFromTexture(Texture* texture, const Rect& rect, bool rotated) override {
        ++funnelCalls;
        return Sprite::initFromTexture(texture, rect, rotated);
    }
    using Sprite::initFromTexture;
};

TEST_F(SpriteTest, EveryInitialisationEndsInTheTextureRectRotatedFunnel) {
    const std::string file = png("i.png", 8, 6, kRed);
    Texture* texture = TextureCache::instance().addImage(file);
    SpriteFrame* frame = SpriteFrame::create(texture, Rect(2, 1, 4, 3));
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer. Each one receives every
        // possible input and uses only what its own path needs.
        bool (*init)(CountingSprite&, const std::string&, Texture*, SpriteFrame*);
        Size size;
    };
    const Case cases[] = {
        {"file",
         [](CountingSprite& s, const std::string& f, Texture*, SpriteFrame*) {
             return s.initFromFile(f);
         },
         {8, 6}},
        {"file rect",
         [](CountingSprite& s, const std::string& f, Texture*, SpriteFrame*) {
             return s.initFromFile(f, Rect(0, 0, 3, 3));
         },
         {3, 3}},
        {"texture",
         [](CountingSprite& s, const std::string&, Texture* t, SpriteFrame*) {
             return s.initFromTexture(t);
         },
         {8, 6}},
        {"texture rect",
         [](CountingSprite& s, const std::string&, Texture* t, SpriteFrame*) {
             return s.initFromTexture(t, Rect(0, 0, 5, 2));
         },
         {5, 2}},
        {"frame",
         [](CountingSprite& s, const std::string&, Texture*, SpriteFrame* fr) {
             return s.initFromSpriteFrame(fr);
         },
         {4, 3}},
    };
    // One call exactly means that no path goes round the funnel and none runs it twice. The file
    // paths must also yield the very texture loaded above, since the cache hands out one texture
    // per file.
    for (const Case& c : cases) {
        // Made with new, so the test owns the reference and gives it back with release() at the
        // end of the loop body.
        auto* sprite = new CountingSprite();
        EXPECT_TRUE(c.init(*sprite, file, texture, frame)) << c.name;
        EXPECT_EQ(sprite->funnelCalls, 1) << c.name;
        EXPECT_EQ(sprite->contentSize(), c.size) << c.name;
        EXPECT_EQ(sprite->texture(), texture) << c.name;
        sprite->release();
    }
}

TEST_F(SpriteTest, MissingOrCorruptPictureGivesNullWithOneLogLine) {
    // The content starts with the PNG signature, so looking at the first bytes alone would accept
    // it; the failure has to come from decoding the rest.
    std::ofstream((dir_ / "corrupt.png").string()) << "\x89PNG\r\n\x1a\n garbage";
    EXPECT_EQ(Sprite::create((dir_ / "missing.png").string()), nullptr);
    EXPECT_EQ(Sprite::create((dir_ / "corrupt.png").string()), nullptr);
    EXPECT_EQ(Log::count("missing.png"), 1u);
    EXPECT_EQ(Log::count("corrupt.png"), 1u);
}

TEST_F(SpriteTest, SetTextureTakesTheNewSizeUnlessTheRectIsKept) {
    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->contentSize(), Size(0, 0));
    EXPECT_TRUE(sprite->setTexture(png("big.png", 20, 10, kRed)));
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    // The sprite is centred on the origin, so its box runs from -10 to 10 and from -5 to 5. The
    // point would miss the empty box the sprite started with.
    EXPECT_TRUE(sprite->boundingBox().containsPoint(Vec2(5, 3)));

    // With true as second argument the old rect stays: the size is still 20 x 10 although the new
    // texture is only 4 pixels wide.
    EXPECT_TRUE(sprite->setTexture(png("small.png", 4, 4, kBlue), true));
    EXPECT_EQ(sprite->contentSize(), Size(20, 10));
    EXPECT_EQ(sprite->texture()->pixelsWide(), 4);

    Texture* kept = sprite->texture();
    // A failed load returns false, leaves the current texture in place and logs once.
    EXPECT_FALSE(sprite->setTexture((dir_ / "gone.png").string()));
    EXPECT_EQ(sprite->texture(), kept);
    EXPECT_EQ(Log::count("gone.png"), 1u);
}

TEST_F(SpriteTest, SpriteKeepsItsTextureWhenTheCacheDropsIt) {
    const std::string file = png("shared.png", 4, 4, kRed);
    Sprite* a = Sprite::create(file);
    Sprite* b = Sprite::create(file);
    EXPECT_EQ(a->texture(), b->texture());
    // Keeps a alive through the drain below. b is not retained and must not be used after it.
    a->retain();
    TextureCache::instance().removeAll();
    ReleasePool::instance().drain();
    a->setPosition(2, 2);
    Image* frame = drawAndCapture(a);
    EXPECT_EQ(pixelAt(*frame, 1, 1022), kRed);
    // The old texture is still alive in a, so a fresh load cannot reuse its address, and differing
    // pointers prove that the file was loaded again.
    EXPECT_NE(Sprite::create(file)->texture(), a->texture());
    a->release();
}

TEST_F(SpriteTest, CustomBlendFunctionPerNode) {
    Sprite* sprite = Sprite::create(png("b.png", 4, 4, kRed));
    // Both factors are zero, so the result is 0 in all four channels. The white layer drawn first
    // and the alpha of 0 tell this apart from a sprite that was not drawn, and from the opaque
    // black of an empty frame.
    sprite->setBlendFunc({GL_ZERO, GL_ZERO});
    sprite->setPosition(2, 2);
    ColorLayer* white = ColorLayer::create({255, 255, 255, 255}, 4, 4);
    white->visit(glRenderer(), AffineTransform::identity(), 0);
    Image* frame = drawAndCapture(sprite);
    EXPECT_EQ(pixelAt(*frame, 1, 1022), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(sprite->blendFunc(), (BlendFunc{GL_ZERO, GL_ZERO}));
}

TEST_F(SpriteTest, ColorLayerFillsItsBoxWithColourAndOpacity) {
    ColorLayer* layer = ColorLayer::create({0, 255, 0, 128}, 10, 20);
    layer->setPosition(30, 40);
    Image* frame = drawAndCapture(layer);
    // The layer's position is its lower left corner: it fills columns 30 to 39 and rows 964 to
    // 983. Green is 255 * 128 / 255 = 128, and alpha comes to about 64 + 127 = 191 as with
    // straight blending of a sprite. The last two probes are the first column to the right and the
    // first row above.
    EXPECT_TRUE(near(pixelAt(*frame, 30, 1024 - 41), {0, 128, 0, 191}));
    EXPECT_TRUE(near(pixelAt(*frame, 39, 1024 - 59), {0, 128, 0, 191}));
    EXPECT_EQ(pixelAt(*frame, 40, 1024 - 41), kBlack);
    EXPECT_EQ(pixelAt(*frame, 30, 1024 - 61), kBlack);
}

TEST_F(SpriteTest, SpriteBatchDrawsItsChildrenInOneCall) {
    SpriteBatch* batch = SpriteBatch::create(png("batch.png", 2, 2, kRed), 1);
    ASSERT_NE(batch, nullptr);
    // The 2 x 2 sprites are centred at x = 1, 5, 9, 13 and 17, so the last covers columns 16 and
    // 17. Finding it red shows that the batch grew past its capacity of 1 and still drew in one
    // call.
    for (int i = 0; i < 5; ++i) {  // more than the capacity
        Sprite* s = Sprite::createWithTexture(batch->texture());
        s->setPosition(static_cast<float>(1 + 4 * i), 1);
        batch->addChild(s);
    }
    Image* frame = drawAndCapture(batch);
    EXPECT_EQ(glRenderer().drawCalls(), 1);
    EXPECT_EQ(pixelAt(*frame, 16, 1023), kRed);
    EXPECT_EQ(pixelAt(*frame, 19, 1023), kBlack);
    EXPECT_EQ(SpriteBatch::create((dir_ / "none.png").string()), nullptr);
}

TEST_F(SpriteTest, FrameAnimationShowsFramesInTurnAndKeepsTheLastShown) {
    const std::string closed = png("closed.png", 4, 4, kRed);
    const std::string open = png("open.png", 6, 6, kBlue);
    Sprite* eye = Sprite::create(png("start.png", 2, 2, kBlack));
    Texture* start = eye->texture();
    FrameAnimation* blink =
        FrameAnimation::create(FrameList::createWithFiles({closed, open}, 0.15f));
    ASSERT_NE(blink, nullptr);
    EXPECT_FLOAT_EQ(blink->duration(), 0.3f);
    // The animation is driven by hand here, so the test holds its own reference until the release
    // at the end.
    blink->retain();
    blink->startWithTarget(eye);
    // A step of 0 shows the first frame without using up time, so the loop below counts from the
    // start of that frame.
    blink->step(0);
    EXPECT_EQ(eye->texture(), TextureCache::instance().textureForKey(closed));
    int frames = 0;
    while (eye->texture() != TextureCache::instance().textureForKey(open)) {
        blink->step(1.0f / 60);
        ++frames;
        // Ends the loop with a failure if the second frame never appears.
        ASSERT_LT(frames, 100);
    }
    EXPECT_EQ(frames, 9);  // 0.15 s at 1/60
    EXPECT_EQ(eye->contentSize(), Size(6, 6));
    blink->stop();
    // Stopping does not bring back the texture that the sprite had before the animation.
    EXPECT_NE(eye->texture(), start);
    EXPECT_EQ(eye->texture(), TextureCache::instance().textureForKey(open));
    blink->release();
}

TEST_F(SpriteTest, FrameCacheLooksFramesUpByName) {
    Texture* texture = TextureCache::instance().addImage(png("atlas.png", 8, 8, kRed));
    FrameCache::instance().addSpriteFrame(SpriteFrame::create(texture, Rect(0, 0, 4, 2)), "part");
    Sprite* sprite = Sprite::createWithSpriteFrameName("part");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), Size(4, 2));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("nope"), nullptr);
    // The drain gives up the references held for the sprite and the frame made here, leaving the
    // frame to the cache alone. Without it the frame would still count as used and stay in the
    // cache.
    ReleasePool::instance().drain();
    FrameCache::instance().removeUnusedSpriteFrames();
    EXPECT_EQ(FrameCache::instance().spriteFrameByName("part"), nullptr);
}

// Two sprites on one hue-style program, each with its own state, keep their own colours.
TEST_F(SpriteTest, HueStyleSpritesShareAProgramAndKeepTheirOwnUniforms) {
    // The colour comes from the texel and the two uniforms only; the shader has no input for the
    // vertex colour.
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
    // TearDown does not clear the shader cache, so a repeated run in one process finds the program
    // here and must not add it again.
    if (!ShaderCache::instance().program("hue_program")) {
        ShaderCache::instance().addProgram(
            ShaderProgram::createWithSources(ShaderProgram::kStandardVertexShader, fragment),
            "hue_program");
    }
    ShaderProgram* program = ShaderCache::instance().program("hue_program");
    ASSERT_NE(program, nullptr);
    const std::string file = png("hue.png", 4, 4, kRed);
    auto hueSprite = [&](float hue, float x) {
        Sprite* sprite = Sprite::create(file);
        ProgramState* state = ProgramState::create(program);
        state->setUniformFloat("u_alpha", 1.0f);
        // The callback runs when the sprite is drawn, after this helper has returned, so it
        // captures hue by value.
        state->setUniformCallback("u_hue", [hue](ShaderProgram&, GLint location) {
            const float c = std::cos(hue);
            const float s = std::sin(hue);
            const float a = (1 + 2 * c) / 3;
            const float b = (1 - c) / 3 + s / std::sqrt(3.0f);
            const float d = (1 - c) / 3 - s / std::sqrt(3.0f);
            // The matrix is stored column by column and turns colours about the grey axis. For a
            // third of a turn c = -0.5 and s = 0.866, so a = 0, b = 1 and d = 0: the first column
            // is (0, 1, 0) and sends red to green. For hue 0 it is the identity.
            const float m[9] = {a, b, d, d, a, b, b, d, a};
            glUniformMatrix3fv(location, 1, GL_FALSE, m);
        });
        sprite->setProgramState(state);
        sprite->setColor({0, 0, 255});  // the hue program ignores the vertex colour
        sprite->setPosition(x, 2);
        return sprite;
    };
    Node* root = Node::create();
    root->addChild(hueSprite(0.0f, 2));
    root->addChild(hueSprite(2.0943951f, 6));  // a third of a turn: red becomes green
    Image* frame = drawAndCapture(root);
    // Program and texture are shared, but each sprite has its own state, which splits the batch in
    // two.
    EXPECT_EQ(glRenderer().drawCalls(), 2);
    EXPECT_TRUE(near(pixelAt(*frame, 1, 1022), kRed));
    EXPECT_TRUE(near(pixelAt(*frame, 5, 1022), {0, 255, 0, 255}));
}

}  // namespace

namespace {

// A sprite at displayed opacity 0 is left out where its blend would keep every pixel, and still
// drawn where the blend changes pixels even for a transparent source.
TEST_F(SpriteTest, FullyTransparentSpritesAreSkippedOnlyWhereTheyChangeNothing) {
    const std::string under = png("under.png", 4, 4, kRed);
    const std::string over = png("over.png", 4, 4, kBlue);
    Texture* overTexture = TextureCache::instance().addImage(over);
    ASSERT_NE(overTexture, nullptr);
    struct Case {
        BlendFunc blend;
        bool skipped;
        Rgba shown;
    };
    // At opacity 0 straight blending gives 0 * source + 1 * frame, so red stays. Premultiplied
    // blending adds the source colour as it is: that is nothing if the texture is premultiplied,
    // since opacity scaled its RGB to 0, but otherwise blue is added to red and gives magenta.
    // Zero factors wipe the pixel whatever the source holds, so that sprite must be drawn.
    const Case cases[] = {
        {BlendFunc::straight(), true, kRed},
        {BlendFunc::premultiplied(), overTexture->hasPremultipliedAlpha(),
         overTexture->hasPremultipliedAlpha() ? kRed : Rgba{255, 0, 255, 255}},
        {{GL_ZERO, GL_ZERO}, false, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        glRenderer().beginFrame();
        Node* root = Node::create();
        Sprite* bottom = Sprite::create(under);
        bottom->setAnchorPoint(Vec2(0, 0));
        root->addChild(bottom);
        Sprite* top = Sprite::createWithTexture(overTexture);
        top->setAnchorPoint(Vec2(0, 0));
        top->setBlendFunc(c.blend);
        top->setOpacity(0);
        root->addChild(top);
        Image* frame = drawAndCapture(root);
        EXPECT_EQ(glRenderer().drawCalls(), c.skipped ? 1 : 2) << c.blend.src;
        EXPECT_TRUE(near(pixelAt(*frame, 1, 1022), c.shown)) << c.blend.src;
    }
}

}  // namespace
