/*
 * Runs Open_Share_Sheet on a drawn scene and judges it by what it leaves behind: the PNG in the
 * fixture's writable folder, the recorded platform calls and the scene's vertical scale. Each test
 * first builds a two-coloured scene, makes the call, then reads the file back or steps frames to
 * let the delayed showMore happen. The two colours tell top from bottom, and the squeeze tells an
 * unscaled capture from a scaled one.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "platform/demoClass.h"
#include "support/GLTestContext.h"
#include "support/ShellFixture.h"

namespace {

class ShareSheetTest : public shelltest::ShellFixture {
  protected:
    // A scene red in its top half and blue in its bottom half, squeezed as the title leaves it.
    engine::Scene* runTwoColourScene(engine::Size size = {768, 1024}) {
        engine::Scene* scene = runNewScene();
        scene->setContentSize(size);
        auto* blue = engine::ColorLayer::create({0, 0, 255, 255}, size.width, size.height / 2);
        auto* red = engine::ColorLayer::create({255, 0, 0, 255}, size.width, size.height / 2);
        // y grows upwards, so for a height of 1024 the red layer starts at 512 and blue keeps the
        // lower half.
        red->setPosition(0, size.height / 2);
        scene->addChild(blue);
        scene->addChild(red);
        scene->setScaleY(0.91f);
        return scene;
    }
    // Stays on the fixture's own folder even after a test points the engine's writable path
    // elsewhere.
    std::string savedPath() const { return writable().path() + "Image_Save.png"; }
    // The PNG colour type byte: 2 for RGB, 6 for RGBA.
    int pngColorType() const {
        std::ifstream in(savedPath(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Offset 25 follows the 8-byte signature, chunk length and type (4 + 4), width and height
        // (4 + 4) and bit depth (1). A missing file reads as an empty string and gives -1.
        return bytes.size() > 25 ? static_cast<unsigned char>(bytes[25]) : -1;
    }
    void TearDown() override {
        // The texture cache is shared by the whole process, so it is emptied here to keep pictures
        // from reaching the next test.
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
};

TEST_F(ShareSheetTest, CapturesTheSceneUnscaledAndUpright) {
    engine::Scene* scene = runTwoColourScene();
    demoClass::Open_Share_Sheet();
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.91f);
    engine::Image* image = engine::Image::createFromFile(savedPath());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 768);
    EXPECT_EQ(image->height(), 1024);
    EXPECT_EQ(pngColorType(), 2);
    // Unscaled: the top row is red and the bottom row blue (a 0.91 squeeze would leave them black).
    EXPECT_EQ(testsupport::pixelAt(*image, 384, 0), (engine::Rgba{255, 0, 0, 255}));
    EXPECT_EQ(testsupport::pixelAt(*image, 384, 1023), (engine::Rgba{0, 0, 255, 255}));
    // The whole list is compared, so this also proves the order, and that showMore has not run
    // before a frame passes.
    EXPECT_EQ(platformMethods(), (std::vector<std::string>{"hideMore", "SaveImageAndroidJNI"}));
    EXPECT_EQ(engine::NativeMethods::instance().calls().back().arguments,
              engine::NativeArguments{std::string("Image_Save.png")});
}

TEST_F(ShareSheetTest, MoreButtonComesBackTwoSecondsLaterUnlessTheSceneChanged) {
    runTwoColourScene();
    demoClass::Open_Share_Sheet();
    // This runs 118 frames, two short of the 2 seconds; the 3 frames below reach 121, so the call
    // must fall in that narrow gap.
    stepSeconds(2.0 - 2 * kFrame);
    EXPECT_EQ(platformCallCount("showMore"), 0u);
    stepFrames(3);
    EXPECT_EQ(platformCallCount("showMore"), 1u);

    demoClass::Open_Share_Sheet();
    stepSeconds(1.0);
    // Replaced halfway through the wait. The 3 seconds in total outlast the delay, yet the count
    // stays at the 1 from the first part.
    engine::Director::instance().replaceScene(engine::Scene::create());
    stepSeconds(2.0);
    EXPECT_EQ(platformCallCount("showMore"), 1u);
}

TEST_F(ShareSheetTest, LandscapeSceneIsCapturedWide) {
    runTwoColourScene({1024, 768});
    demoClass::Open_Share_Sheet();
    engine::Image* image = engine::Image::createFromFile(savedPath());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width(), 1024);
    EXPECT_EQ(image->height(), 768);
}

TEST_F(ShareSheetTest, FailedSaveHandsNothingOver) {
    engine::Scene* scene = runTwoColourScene();
    // A folder cannot be created under /proc on Linux, so the write fails whatever rights the test
    // process has.
    engine::Files::instance().setWritablePath("/proc/no-such-folder/");
    demoClass::Open_Share_Sheet();
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.91f);
    // Without SaveImageAndroidJNI in the list, the platform is never told of a picture that does
    // not exist.
    EXPECT_EQ(platformMethods(), std::vector<std::string>{"hideMore"});
    EXPECT_TRUE(engine::Log::contains("Open_Share_Sheet: could not save"));
    stepSeconds(2.1);
    EXPECT_EQ(platformCallCount("showMore"), 1u);
}

TEST_F(ShareSheetTest, WithoutPlatformThePictureIsStillWritten) {
    engine::Scene* scene = runTwoColourScene();
    removeAllPlatformMethods();
    demoClass::Open_Share_Sheet();
    EXPECT_NE(engine::Image::createFromFile(savedPath()), nullptr);
    EXPECT_FLOAT_EQ(scene->scaleY(), 0.91f);
}

}  // namespace
