/*
 * Draws small solid sprites into render textures, or straight into the frame, and compares the
 * pixels read back, covering placement, blending, saving and stencil clipping. Nodes are visited
 * directly rather than through a director, so drawing meant for a render texture has to sit
 * between begin or beginCleared and end; outside such a pair it goes to the frame the fixture
 * began. Sprites are placed by their centre unless a test changes the anchor. The clipping tests
 * share a helper that reduces a whole stencil setup to one alpha value.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

using namespace engine;
using testsupport::glRenderer;
using testsupport::pixelAt;

namespace {

class RenderTextureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The design size equals the frame's, so one unit is one pixel and a pixel at height y
        // shows in image row 1023 − y.
        glRenderer().setDesignSize(Size(768, 1024));
        glRenderer().beginFrame();
    }
    void TearDown() override {
        TextureCache::instance().removeAll();
        ReleasePool::instance().drain();
    }

    // The colour is stored as given, so with premultiplied set the caller must scale it by alpha
    // already: half-covered red is {128, 0, 0, 128}.
    static Sprite* solid(Rgba c, int w, int h, bool premultiplied = true) {
        std::vector<Rgba> pixels(static_cast<size_t>(w * h), c);
        return Sprite::createWithTexture(Texture::createFromPixels(
            pixels.data(), PixelFormat::RGBA8888, w, h,
            Size(static_cast<float>(w), static_cast<float>(h)), premultiplied));
    }
    // Starts from the identity instead of the parent's transform, so a node lands where its own
    // position, scale and anchor put it.
    static void visit(Node* node) { node->visit(glRenderer(), AffineTransform::identity(), 0); }

    test::TempFolder folder_;
    std::filesystem::path dir_ = folder_.path();
};

TEST_F(RenderTextureTest, NewOneIsTransparentBlackAndDrawnNodesKeepOnlyTheirOwnTransform) {
    RenderTexture* rt = RenderTexture::create(16, 8);
    ASSERT_NE(rt, nullptr);
    EXPECT_EQ(rt->contentSize(), Size(16, 8));
    EXPECT_EQ(pixelAt(*rt->readImage(), 3, 3), (Rgba{0, 0, 0, 0}));

    // A squeezed, moved parent and a moved render texture play no part.
    Node* parent = Node::create();
    parent->setScale(0.5f, 0.8f);
    parent->setPosition(100, 200);
    parent->addChild(rt);
    rt->setPosition(300, 300);
    Sprite* sprite = solid({255, 0, 0, 255}, 4, 2);
    // With the anchor at the corner, the position names the sprite's lower-left pixel.
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setPosition(10, 1);  // pixels x 10..13, rows 1..2 from the bottom
    parent->addChild(sprite);
    rt->begin();
    visit(sprite);
    rt->end();
    Image* image = rt->readImage();
    ASSERT_EQ(image->width(), 16);
    // Row y from the bottom is image row 8 − 1 − y, so the sprite's rows 1 and 2 are image rows 6
    // and 5. The last three checks probe just left of, below and above it.
    EXPECT_EQ(pixelAt(*image, 10, 8 - 2), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 13, 8 - 3), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 9, 8 - 2), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(*image, 10, 8 - 1), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(pixelAt(*image, 10, 8 - 4), (Rgba{0, 0, 0, 0}));
}

TEST_F(RenderTextureTest, OtherColourFormatsReadBackAsRgba) {
    for (PixelFormat format : {PixelFormat::RGBA4444, PixelFormat::RGB565}) {
        RenderTexture* rt = RenderTexture::create(6, 4, format);
        ASSERT_NE(rt, nullptr);
        EXPECT_EQ(rt->texture()->pixelFormat(), format);
        rt->clear({1, 1, 1, 1});
        // Full intensity survives the narrow formats exactly, as the greatest 4-, 5- or 6-bit
        // value widens to 255. RGB565 stores no alpha and must read back as opaque.
        EXPECT_EQ(pixelAt(*rt->readImage(), 5, 3), (Rgba{255, 255, 255, 255}));
    }
}

TEST_F(RenderTextureTest, BeginKeepsContentsAndBeginClearedClears) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* a = solid({0, 0, 255, 255}, 2, 4);
    // Centred at x 1 and 2 wide, this covers columns 0 and 1; the other sprite, at x 3, covers
    // columns 2 and 3. Neither hides the other, so both must remain after the second begin.
    a->setPosition(1, 2);
    Sprite* b = solid({0, 255, 0, 255}, 2, 4);
    b->setPosition(3, 2);
    rt->begin();
    visit(a);
    rt->end();
    rt->begin();
    visit(b);
    rt->end();
    Image* piled = rt->readImage();
    EXPECT_EQ(pixelAt(*piled, 0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(*piled, 3, 0), (Rgba{0, 255, 0, 255}));
    // Clear colours are fractions from 0 to 1, unlike the bytes of Rgba.
    rt->beginCleared({1, 0, 0, 1});
    rt->end();
    EXPECT_EQ(pixelAt(*rt->readImage(), 0, 0), (Rgba{255, 0, 0, 255}));
    rt->clear({0, 0, 0, 0});
    EXPECT_EQ(pixelAt(*rt->readImage(), 3, 3), (Rgba{0, 0, 0, 0}));
}

// The pen draws premultiplied (ONE, ONE_MINUS_SRC_ALPHA); the eraser (ZERO, ONE_MINUS_SRC_ALPHA)
// removes coverage by its alpha.
TEST_F(RenderTextureTest, PenAndEraserBlendFunctions) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->beginCleared({0, 0, 0, 0});
    Sprite* pen = solid({128, 0, 0, 128}, 4, 4);  // half-covered red, premultiplied
    pen->setPosition(2, 2);
    visit(pen);
    rt->end();
    EXPECT_EQ(pixelAt(*rt->readImage(), 1, 1), (Rgba{128, 0, 0, 128}));
    rt->begin();
    visit(pen);
    rt->end();
    const Rgba twice = pixelAt(*rt->readImage(), 1, 1);
    // The second stroke adds to what the first left uncovered: 128 + 128·(1 − 128/255) is about
    // 191.7. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(twice.a, 192, 1);
    EXPECT_NEAR(twice.r, 192, 1);

    Sprite* eraser = solid({255, 255, 255, 255}, 2, 4);
    eraser->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    // Covers only columns 0 and 1. There, opaque alpha leaves 192·(1 − 1) = 0, while column 3
    // keeps both strokes.
    eraser->setPosition(1, 2);
    rt->begin();
    visit(eraser);
    rt->end();
    Image* erased = rt->readImage();
    EXPECT_EQ(pixelAt(*erased, 0, 1), (Rgba{0, 0, 0, 0}));
    EXPECT_NEAR(pixelAt(*erased, 3, 1).a, 192, 1);
}

TEST_F(RenderTextureTest, DisplaySpriteShowsTheContentsUpright) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* top = solid({255, 0, 0, 255}, 4, 1);
    top->setPosition(2, 3.5f);  // the top row
    rt->begin();
    visit(top);
    rt->end();
    // Texture rows run from the bottom up, so the sprite that shows them has to be flipped to
    // appear upright.
    EXPECT_TRUE(rt->displaySprite()->isFlippedY());
    EXPECT_EQ(rt->displaySprite()->blendFunc(), BlendFunc::premultiplied());
    rt->setPosition(2, 1022);  // covers design (0..4, 1020..1024): the frame's top-left corner
    visit(rt);
    Image* frame = glRenderer().captureFrame();
    EXPECT_EQ(pixelAt(*frame, 1, 0), (Rgba{255, 0, 0, 255}));
    // The rest of the texture is transparent, so the frame's opaque black shows through.
    EXPECT_EQ(pixelAt(*frame, 1, 3), (Rgba{0, 0, 0, 255}));
}

TEST_F(RenderTextureTest, SaveWritesBeforeReturningInStraightAlphaAndAClearAfterChangesNothing) {
    RenderTexture* rt = RenderTexture::create(4, 4);
    Sprite* half = solid({64, 32, 0, 128}, 4, 4);
    half->setPosition(2, 2);
    rt->beginCleared({0, 0, 0, 0});
    visit(half);
    rt->end();
    const std::string file = (dir_ / "saved.png").string();
    EXPECT_TRUE(rt->saveToFile(file, true));
    // Wiping the texture right after the save proves that the file does not depend on pixels read
    // later.
    rt->clear({0, 0, 0, 0});
    Image straight;
    ASSERT_TRUE(straight.initWithFile(file));
    // Straight in the file (128·255/128 = 127.5 → 128, 64), premultiplied again on load.
    EXPECT_EQ(pixelAt(straight, 0, 0), (Rgba{64, 32, 0, 128}));

    const std::string rgb = (dir_ / "rgb.png").string();
    // The texture was wiped above, so the sprite is drawn again over transparent black for the
    // save without alpha.
    rt->begin();
    visit(half);
    rt->end();
    EXPECT_TRUE(rt->saveToFile(rgb, false));
    Image overBlack;
    ASSERT_TRUE(overBlack.initWithFile(rgb));
    // Without alpha the premultiplied colours are written unchanged, not divided to 128 and 64,
    // and load as opaque.
    EXPECT_EQ(pixelAt(overBlack, 0, 0), (Rgba{64, 32, 0, 255}));
    EXPECT_FALSE(rt->saveToFile((dir_ / "missing/dir.png").string(), true));
}

TEST_F(RenderTextureTest, SavingEvictsTheCachedPicture) {
    RenderTexture* rt = RenderTexture::create(2, 2);
    const std::string file = (dir_ / "again.png").string();
    ASSERT_TRUE(rt->saveToFile(file, true));
    Texture* first = TextureCache::instance().addImage(file);
    ASSERT_NE(first, nullptr);
    rt->clear({0, 0, 1, 1});
    ASSERT_TRUE(rt->saveToFile(file, true));
    // Had the entry stayed, addImage would go on returning the picture from before the second
    // save.
    EXPECT_EQ(TextureCache::instance().textureForKey(file), nullptr);
}

// Stencil pixels of one alpha, against a threshold: kept only where alpha > floor(t · 255).
class ClippingTest : public RenderTextureTest {
  protected:
    // Draws a white square through a 4 × 4 stencil of alpha `a` into a cleared render texture
    // and returns the read-back alpha at its centre.
    uint8_t clippedAlpha(uint8_t a, float threshold, bool inverted = false,
                         bool stencilVisible = true) {
        RenderTexture* rt = RenderTexture::create(4, 4);
        ClippingNode* clip = ClippingNode::create(solid({a, a, a, a}, 4, 4, true));
        // Stencil and content both cover the whole 4 × 4 texture, so the alpha read back depends
        // on the clipping alone.
        clip->stencil()->setPosition(2, 2);
        clip->stencil()->setVisible(stencilVisible);
        clip->setAlphaThreshold(threshold);
        clip->setInverted(inverted);
        Sprite* content = solid({255, 255, 255, 255}, 4, 4);
        content->setPosition(2, 2);
        clip->addChild(content);
        rt->beginCleared({0, 0, 0, 0});
        visit(clip);
        rt->end();
        return pixelAt(*rt->readImage(), 1, 1).a;
    }
};

TEST_F(ClippingTest, AlphaThresholdKeepsOnlyAlphaAboveTheFloor) {
    struct Case {
        uint8_t alpha;
        float threshold;
        bool shown;
    };
    // 0.2·255 = 51, so alpha 51 is hidden and 52 shown; 0.5·255 = 127.5 is floored to 127, so 128
    // is the first shown. A threshold of 1 is the exception: even alpha 0 passes, so the stencil's
    // whole shape counts. At threshold 0, alpha 0 is still hidden, as it is not above 0.
    const Case cases[] = {{51, 0.2f, false}, {52, 0.2f, true}, {127, 0.5f, false},
                          {128, 0.5f, true}, {0, 1.0f, true},  {1, 0.0f, true},
                          {0, 0.0f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(clippedAlpha(c.alpha, c.threshold), c.shown ? 255 : 0)
            << int(c.alpha) << " against " << c.threshold;
    }
}

TEST_F(ClippingTest, InvertedSwapsInsideAndOutsideAndHiddenStencilDrawsNothing) {
    // 128 is above the floor of 127 and so inside the stencil, which inversion hides; 127 is
    // outside and becomes visible.
    EXPECT_EQ(clippedAlpha(128, 0.5f, true), 0);
    EXPECT_EQ(clippedAlpha(127, 0.5f, true), 255);
    EXPECT_EQ(clippedAlpha(255, 0.5f, false, false), 0);
    // A hidden stencil does not count as an empty shape, whose inverse would show everything: the
    // content stays hidden either way.
    EXPECT_EQ(clippedAlpha(255, 0.5f, true, false), 0);
    ClippingNode* empty = ClippingNode::create();
    empty->addChild(solid({255, 255, 255, 255}, 4, 4));
    RenderTexture* rt = RenderTexture::create(4, 4);
    rt->begin();
    visit(empty);
    rt->end();
    EXPECT_EQ(pixelAt(*rt->readImage(), 1, 1).a, 0);
}

TEST_F(ClippingTest, ClipsToTheStencilShapeOnScreen) {
    ClippingNode* clip = ClippingNode::create(solid({255, 255, 255, 255}, 4, 4));
    clip->setPosition(10, 10);
    clip->stencil()->setPosition(2, 2);  // stencil covers design (10..14, 10..14)
    clip->setAlphaThreshold(0.5f);
    Sprite* content = solid({0, 255, 0, 255}, 20, 20);
    // In the clip's space the content spans 5 − 10 = −5 to 15, which the clip's position moves to
    // 5..25. The black pixels checked at 16 from the left and at 15 from the bottom therefore lie
    // inside the content, and only the stencil can have removed them.
    content->setPosition(5, 5);  // covers (0..10+, ...) in the clip's space: (5..25)
    clip->addChild(content);
    visit(clip);
    Image* frame = glRenderer().captureFrame();
    EXPECT_EQ(pixelAt(*frame, 11, 1024 - 11), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 16, 1024 - 11), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 11, 1024 - 16), (Rgba{0, 0, 0, 255}));
    // Drawing after the clipping node is not clipped.
    Sprite* after = solid({0, 0, 255, 255}, 4, 4);
    after->setPosition(30, 30);
    visit(after);
    EXPECT_EQ(pixelAt(*glRenderer().captureFrame(), 30, 1024 - 30), (Rgba{0, 0, 255, 255}));
}

TEST_F(ClippingTest, NestedClipsIntersect) {
    RenderTexture* rt = RenderTexture::create(8, 1, PixelFormat::RGBA8888, true);
    ClippingNode* outer = ClippingNode::create(solid({255, 255, 255, 255}, 6, 1));
    outer->stencil()->setPosition(3, 0.5f);  // x 0..6
    ClippingNode* inner = ClippingNode::create(solid({255, 255, 255, 255}, 6, 1));
    inner->stencil()->setPosition(5, 0.5f);  // x 2..8
    Sprite* content = solid({255, 255, 255, 255}, 8, 1);
    content->setPosition(4, 0.5f);
    inner->addChild(content);
    outer->addChild(inner);
    rt->beginCleared({0, 0, 0, 0});
    visit(outer);
    rt->end();
    Image* image = rt->readImage();
    // The stencils overlap in columns 2..5 only. The content spans all eight, so both edges come
    // from clipping: the inner node supplies the left one and the outer node, whose stencil must
    // stay in force inside the inner, the right one.
    const int expected[8] = {0, 0, 255, 255, 255, 255, 0, 0};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(pixelAt(*image, x, 0).a, expected[x]) << x;
    }
}

}  // namespace
