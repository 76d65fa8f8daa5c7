/*
 * Saves scene nodes as PNG pictures, loads each file back and compares sampled pixels and header
 * bytes. The nodes sit under an opaque, squeezed parent, so a picture that took over the parent's
 * transform or colour would show it at the sampled points. The picture is read only after the save
 * has reported success, since every later check depends on the file.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/NodePicture.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "support/GLTestContext.h"
#include "support/ShellFixture.h"

namespace {

class NodePictureTest : public shelltest::ShellFixture {
  protected:
    void TearDown() override {
        // The texture cache is one shared instance, so it is emptied here, before the base fixture
        // tears down, and no texture carries over into the next test.
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
    std::string path() const { return writable().path() + "picture.png"; }
};

TEST_F(NodePictureTest, DrawsTheNodeAloneAsAnRgbPicture) {
    // A red lower half inside a parent squeezed and moved: the parent plays no part.
    engine::Scene* scene = runNewScene();
    auto* parent = engine::ColorLayer::create({0, 0, 255, 255}, 768, 1024);
    parent->setScaleY(0.5f);
    parent->setPosition(100, 100);
    scene->addChild(parent);
    auto* red = engine::ColorLayer::create({255, 0, 0, 255}, 768, 512);
    parent->addChild(red);
    ASSERT_TRUE(saveNodePicture(red, 768, 1024, path()));
    engine::Image* image = engine::Image::createFromFile(path());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 768);
    EXPECT_EQ(image->height(), 1024);
    // The layer is 512 high in a 1024 picture, so it fills rows 512 to 1023. The parent's move by
    // 100 would have left this corner empty.
    EXPECT_EQ(testsupport::pixelAt(*image, 10, 1023), (engine::Rgba{255, 0, 0, 255}));
    // Without alpha: the empty top half is black over black.
    EXPECT_EQ(testsupport::pixelAt(*image, 10, 0), (engine::Rgba{0, 0, 0, 255}));
    std::ifstream in(path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 25u);
    // In a PNG the signature takes 8 bytes, the first chunk's length and type 8, width and height
    // 8 and the bit depth 1, so the colour type is byte 25.
    EXPECT_EQ(bytes[25], 2) << "RGB colour type";
}

TEST_F(NodePictureTest, AnUnwritablePathIsLoggedAndReported) {
    runNewScene();
    auto* node = engine::ColorLayer::create({255, 0, 0, 255}, 10, 10);
    EXPECT_FALSE(saveNodePicture(node, 10, 10, writable().path() + "missing/folder/x.png"));
    EXPECT_TRUE(engine::Log::contains("could not save"));
    // A null node is refused even though this path can be written.
    EXPECT_FALSE(saveNodePicture(nullptr, 10, 10, path()));
}

TEST_F(NodePictureTest, SeveralNodesEachByItselfWithAlphaAndAClippedNode) {
    // A blue square, then a clipping node that shows a red layer only inside a green stencil
    // square; both sit in a squeezed parent that plays no part.
    engine::Scene* scene = runNewScene();
    auto* parent = engine::ColorLayer::create({0, 0, 0, 255}, 768, 1024);
    parent->setScaleY(0.5f);
    scene->addChild(parent);
    auto* blue = engine::ColorLayer::create({0, 0, 255, 255}, 20, 20);
    parent->addChild(blue);
    auto* stencil = engine::ColorLayer::create({0, 255, 0, 255}, 10, 10);
    stencil->setPosition(40, 0);
    auto* clip = engine::ClippingNode::create(stencil);
    clip->setAlphaThreshold(0.5f);
    clip->addChild(engine::ColorLayer::create({255, 0, 0, 255}, 100, 100));
    parent->addChild(clip);
    // The null entry is skipped and does not make the save fail.
    ASSERT_TRUE(saveNodesPicture({blue, nullptr, clip}, 100, 100, path(),
                                 {.withAlpha = true, .depthStencil = true}));
    engine::Image* image = engine::Image::createFromFile(path());
    ASSERT_NE(image, nullptr);
    // Rows count from the top: GL y 5 is row 94.
    EXPECT_EQ(testsupport::pixelAt(*image, 5, 94), (engine::Rgba{0, 0, 255, 255}));
    // The stencil covers x 40 to 50, so 45 is inside and 70 outside, though the red layer reaches
    // 100. The pixel is red, not green: the stencil only masks.
    EXPECT_EQ(testsupport::pixelAt(*image, 45, 94), (engine::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*image, 70, 94).a, 0) << "outside the stencil";
    // GL y 49 lies above the 20 high blue square. The opaque black parent would have given alpha
    // 255 here.
    EXPECT_EQ(testsupport::pixelAt(*image, 5, 50).a, 0);
    std::ifstream in(path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 25u);
    EXPECT_EQ(bytes[25], 6) << "RGBA colour type";
}

}  // namespace
