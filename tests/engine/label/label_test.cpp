/*
 * Checks that a Label's size, font and drawn colour follow its setters. The size tests read
 * contentSize() or boundingBox() straight after a change, so a setter's effect must show without a
 * frame being drawn. The colour tests visit the label into a frame, capture it and read pixels
 * inside and beside the label's box. The renderer, the log, the font notices and the search paths
 * are shared between tests, so a test resets or restores those it depends on.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/scene/Label.h"
#include "engine/scene/TextRasterizer.h"
#include "support/GLTestContext.h"

using namespace engine;

namespace {

// The tests that search here need the DejaVu fonts installed in this folder.
constexpr const char* kFontDir = "/usr/share/fonts/truetype/dejavu";

class LabelTest : public ::testing::Test {
  protected:
    // Asks for the GL renderer first, so that a context exists when a label makes its texture.
    void SetUp() override { testsupport::glRenderer(); }
    // The tests never delete what the create functions and captureFrame() return; the pool
    // releases it here, so those pointers must not outlive the test.
    void TearDown() override { ReleasePool::instance().drain(); }
};

TEST_F(LabelTest, ContentSizeFollowsTextSizeAndDimensions) {
    Label* label = Label::createWithSystemFont("Privacy", "Arial", 40);
    ASSERT_NE(label, nullptr);
    const Size base = label->contentSize();
    EXPECT_GT(base.width, 40);
    EXPECT_GT(base.height, 40);
    EXPECT_EQ(label->anchorPoint(), Vec2(0.5f, 0.5f));

    label->setString("Privacy Policy");
    EXPECT_GT(label->contentSize().width, base.width);
    label->setFontSize(80);
    // Going from 40 to 80 should double the height; 1.9 leaves room for rounding to whole pixels.
    EXPECT_GT(label->contentSize().height, 1.9f * base.height);

    label->setDimensions(Size(60, 100));
    // Set dimensions replace the measured size, and they hold even for an empty string. Size()
    // lifts them again, after which empty text has zero size and no texture.
    EXPECT_EQ(label->contentSize(), Size(60, 100));
    label->setString("");
    EXPECT_EQ(label->contentSize(), Size(60, 100));
    label->setDimensions(Size());
    EXPECT_EQ(label->contentSize(), Size());
    EXPECT_EQ(label->texture(), nullptr);
    EXPECT_TRUE(label->boundingBox().isEmpty());
}

TEST_F(LabelTest, BoundingBoxFollowsScaleAndAnchor) {
    Label* label = Label::createWithSystemFont("Privacy Policy", "Arial Rounded MT Bold", 40);
    // With the anchor at the lower left corner the box starts exactly at the position. The scale
    // halves the box but leaves contentSize() as it was.
    label->setAnchorPoint(Vec2(0, 0));
    label->setPosition(10, -60);
    label->setScale(0.5f);
    const Rect box = label->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 10);
    EXPECT_FLOAT_EQ(box.minY(), -60);
    EXPECT_FLOAT_EQ(box.size.width, label->contentSize().width / 2);
}

TEST_F(LabelTest, MissingFontFileAndSystemFontLogOnceEach) {
    Log::clear();
    // An earlier test may already have used up the single notice for these fonts, and then the
    // counts would be 0.
    TextRasterizer::forgetFallbackNotices();
    Label* ttf = Label::createWithTTF("Yes", "arialbd_0.ttf", 40);
    Label* system = Label::createWithSystemFont("No", "Arial Rounded MT Bold", 40);
    ASSERT_NE(ttf, nullptr);
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(Log::count("Font \"arialbd_0.ttf\" is not available"), 1u);
    EXPECT_EQ(Log::count("Font \"Arial Rounded MT Bold\" is not available"), 1u);
    ttf->setString("Yes!");
    system->setFontSize(30);
    // The new string and the new size lay the text out again, yet neither may repeat its font's
    // notice.
    EXPECT_EQ(Log::count("is not available"), 2u);
    EXPECT_GT(ttf->contentSize().width, 0);
}

TEST_F(LabelTest, FontFileIsFoundThroughTheSearchPaths) {
    const std::vector<std::string> saved = Files::instance().searchPaths();
    // The first folder does not exist, so the lookup has to go on to the second.
    Files::instance().setSearchPaths({"/nonexistent", kFontDir});
    Log::clear();
    Label* found = Label::createWithTTF("Privacy", "DejaVuSans-Bold.ttf", 40);
    EXPECT_EQ(Log::count("is not available"), 0u);
    Label* regular = Label::createWithTTF("Privacy", "DejaVuSans.ttf", 40);
    // Besides the silent log, the greater width shows that the bold file was really used and not
    // the regular one.
    EXPECT_GT(found->contentSize().width, regular->contentSize().width);
    Files::instance().setSearchPaths(saved);
}

TEST_F(LabelTest, EnableBoldWidensASystemFontLabel) {
    Label* label = Label::createWithSystemFont("Privacy Policy", "Arial", 40);
    const float regular = label->contentSize().width;
    label->enableBold();
    EXPECT_GT(label->contentSize().width, regular);
}

TEST_F(LabelTest, OutlineKeepsTheSize) {
    Label* label = Label::createWithTTF("Free More Ads", "arialbd_0.ttf", 18, Size(60, 100),
                                        TextAlignment::Center, VerticalTextAlignment::Center);
    const Size before = label->contentSize();
    label->enableOutline(Rgba{0, 0, 0, 255}, 2);
    EXPECT_EQ(label->contentSize(), before);
}

TEST_F(LabelTest, NodeColourMultipliesTextColour) {
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    Label* label = Label::createWithSystemFont("IIII", "Arial", 80);
    ASSERT_NE(label->texture(), nullptr);
    label->setTextColor(Rgba{255, 255, 0, 255});
    // The two colours multiply per channel: (255, 255, 0) by (255, 0, 255) leaves (255, 0, 0), so
    // only red may appear.
    label->setColor(Rgb{255, 0, 255});
    label->setPosition(200, 500);
    label->visit(renderer, AffineTransform::identity(), 0);

    Image* frame = renderer.captureFrame();
    ASSERT_NE(frame, nullptr);
    const Rect box = label->boundingBox();
    int red = 0, other = 0;
    // Nodes count y upwards and image rows count downwards, so a box edge at y is row 1024 - y;
    // the label's centre at 500 falls on row 524.
    for (int y = static_cast<int>(1024 - box.maxY()); y < 1024 - box.minY(); ++y) {
        for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x) {
            const Rgba p = testsupport::pixelAt(*frame, x, y);
            // Only fully covered pixels count as red. Glyph edges are a darker red, which is
            // neither counted here nor in other.
            red += p.r == 255 && p.g == 0 && p.b == 0;
            other += p.g != 0 || p.b != 0;
        }
    }
    // Without this an empty frame would pass the check on other.
    EXPECT_GT(red, 100);
    EXPECT_EQ(other, 0);
    // Nothing is drawn outside the label's box.
    EXPECT_EQ(testsupport::pixelAt(*frame, static_cast<int>(box.maxX()) + 3, 524),
              (Rgba{0, 0, 0, 255}));
}

TEST_F(LabelTest, OpacityScalesThePremultipliedColour) {
    Renderer& renderer = testsupport::glRenderer();
    renderer.setDesignSize(Size(768, 1024));
    renderer.beginFrame();
    Label* label = Label::createWithSystemFont("IIII", "Arial", 80);
    label->setPosition(200, 500);
    // The colour is premultiplied, so opacity must scale it along with alpha; if alpha alone went
    // to 0, blending would still add the colour to the frame.
    label->setOpacity(0);
    label->visit(renderer, AffineTransform::identity(), 0);
    Image* frame = renderer.captureFrame();
    const Rect box = label->boundingBox();
    for (int x = static_cast<int>(box.minX()); x < box.maxX(); ++x) {
        ASSERT_EQ(testsupport::pixelAt(*frame, x, 524), (Rgba{0, 0, 0, 255}));
    }
}

}  // namespace
