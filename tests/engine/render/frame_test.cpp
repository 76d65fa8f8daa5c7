/*
 * Steps the director with a GL renderer attached, then checks what reached the frame by reading
 * its pixels back, and what reached the disk by reading saved files. The fixture wraps the base
 * director fixture and lends the shared renderer to the director for one test at a time. Scene
 * coordinates start at the bottom left while image rows count from the top, so a layer at the
 * scene's origin shows in the last rows of a capture. The final test watches heap growth instead
 * of pixels.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>

#if !defined(__SANITIZE_ADDRESS__)
#include <malloc.h>
#endif

#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

using namespace engine;
using testsupport::glRenderer;
using testsupport::pixelAt;

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; GCC ships no header declaring it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

// AddressSanitizer puts its own allocator in place of malloc, so glibc's counters would miss its
// blocks and the sanitizer's runtime is asked instead. Callers compare two readings from the same
// build.
size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

class FrameTest : public testsupport::DirectorFixture {
  protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        Director::instance().setRenderer(&glRenderer());
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the renderer is detached while the base fixture's
        // state still stands.
        Director::instance().setRenderer(nullptr);
        DirectorFixture::TearDown();
    }
};

TEST_F(FrameTest, DirectorDrawsTheRunningSceneEveryFrame) {
    Scene* scene = runNewScene();
    ColorLayer* layer = ColorLayer::create({255, 0, 0, 255}, 384, 512);
    scene->addChild(layer);
    stepFrames(1);
    Image* frame = glRenderer().captureFrame();
    // Row 1000 is 23 rows above the bottom one, inside the layer; x 400 lies right of its edge at
    // 384.
    EXPECT_EQ(pixelAt(*frame, 10, 1000), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 400, 1000), (Rgba{0, 0, 0, 255}));
    layer->setVisible(false);
    // Hiding the layer must turn the pixel black again, so each frame has to start cleared rather
    // than draw over the last.
    stepFrames(1);
    EXPECT_EQ(pixelAt(*glRenderer().captureFrame(), 10, 1000), (Rgba{0, 0, 0, 255}));
}

TEST_F(FrameTest, DesignResolutionIsFittedOntoTheFrame) {
    testsupport::resetDirector(Size(384, 512));  // the 768 × 1024 frame shows it at twice the size
    Scene* scene = runNewScene();
    scene->addChild(ColorLayer::create({0, 0, 255, 255}, 192, 256));
    stepFrames(1);
    Image* frame = glRenderer().captureFrame();
    // Doubled, the 192 × 256 layer fills columns 0..383 and rows 512..1023; the three pixels are
    // its corner and the first ones outside it.
    EXPECT_EQ(pixelAt(*frame, 383, 1023), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(pixelAt(*frame, 384, 1023), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 0, 511), (Rgba{0, 0, 0, 255}));
}

TEST_F(FrameTest, DesignSpaceFitsASmallerFrameExactly) {
    ASSERT_TRUE(testsupport::glContext().resizeFrame(384, 512));
    Scene* scene = runNewScene();
    scene->addChild(ColorLayer::create({255, 255, 0, 255}, 384, 512));  // the lower-left quarter
    stepFrames(1);
    Image* frame = glRenderer().captureFrame();
    // The context is shared between tests, so the full size comes back before the checks, where a
    // failed ASSERT would leave the test early.
    ASSERT_TRUE(testsupport::glContext().resizeFrame(768, 1024));
    ASSERT_EQ(frame->width(), 384);
    // At half size the layer covers columns 0..191 and rows 256..511.
    EXPECT_EQ(pixelAt(*frame, 191, 256), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 192, 256), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*frame, 191, 255), (Rgba{0, 0, 0, 255}));
}

TEST_F(FrameTest, ScreenCaptureWritesTheFrameAsPng) {
    test::TempFolder folder;
    Scene* scene = runNewScene();
    scene->addChild(ColorLayer::create({0, 255, 0, 255}, 10, 10));
    stepFrames(1);
    const std::string file = folder.path() + "shot.png";
    ASSERT_TRUE(glRenderer().saveFrameToFile(file));
    Image shot;
    ASSERT_TRUE(shot.initWithFile(file));
    EXPECT_EQ(shot.width(), 768);
    EXPECT_EQ(shot.height(), 1024);
    EXPECT_EQ(pixelAt(shot, 5, 1020), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(shot, 5, 1000), (Rgba{0, 0, 0, 255}));
}

TEST_F(FrameTest, RelativeSaveNamesGoToTheWritableFolder) {
    test::TempFolder folder;
    const std::string before = Files::instance().writablePath();
    Files::instance().setWritablePath(folder.path());
    RenderTexture* rt = RenderTexture::create(2, 2);
    EXPECT_TRUE(rt->saveToFile("Shoes.png", true));
    EXPECT_FALSE(folder.read("Shoes.png").empty());
    // The writable path outlives the test. The checks above are EXPECTs, so a failure still
    // reaches this line.
    Files::instance().setWritablePath(before);
}

// The game names its pictures as writable folder + file name; a bare name means the same file.
// Neither may be prefixed again, whether the folder was given relative or absolute.
TEST_F(FrameTest, SaveNamesMeanOneFileWithRelativeAndAbsoluteWritableFolders) {
    test::TempFolder folder;
    const std::string before = Files::instance().writablePath();
    const std::string relative =
        std::filesystem::relative(folder.path(), std::filesystem::current_path()).string();
    ASSERT_NE(relative.front(), '/');
    RenderTexture* rt = RenderTexture::create(2, 2);
    for (const std::string& writable : {relative, folder.path()}) {
        Files::instance().setWritablePath(writable);
        for (const std::string& name :
             {Files::instance().writablePath() + "Image_Save.png", std::string("Image_Save.png")}) {
            // Removed before each of the four combinations, so a file left by the previous one
            // cannot satisfy the check.
            std::filesystem::remove(folder.path() + "Image_Save.png");
            EXPECT_TRUE(rt->saveToFile(name, true)) << writable << " + " << name;
            EXPECT_FALSE(folder.read("Image_Save.png").empty()) << writable << " + " << name;
        }
    }
    Files::instance().setWritablePath(before);
}

// Each frame's vertex upload stays in the driver until the frame is handed over; a headless frame
// that never is piles them up (about a megabyte per monkey event in the game).
TEST_F(FrameTest, DrawnFramesDoNotPileUpInTheDriver) {
    Scene* scene = runNewScene();
    for (int i = 0; i < 1000; ++i) {
        scene->addChild(ColorLayer::create({255, 0, 0, 255}, 4, 4));
    }
    // Warm-up frames let buffers and caches reach their working size before the baseline is read.
    stepFrames(10);
    const size_t before = heapInUse();
    stepFrames(200);
    // The sizes are unsigned: without the comparison, a heap that shrank would wrap to a huge
    // growth.
    const size_t grown = heapInUse() > before ? heapInUse() - before : 0;
    EXPECT_LT(grown, size_t{4} << 20) << grown << " bytes more after 200 frames";
}

}  // namespace
