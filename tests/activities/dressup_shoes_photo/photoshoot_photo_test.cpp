/*
 * Follows a photo from the tap on the camera to the closed pop-up: the timeline, the pixels of the
 * saved file, who receives touches meanwhile, repeated photos and a save that fails. The file is
 * written in two stages. snapUntilCaptured() stops when the bare picture of the scene is there and
 * the pop-up counts as open but has no frame yet; one frame later the pop-up exists and the file
 * holds the framed photo. Tests that read pixels depend on which of the two moments they stop at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>

#include "engine/base/Log.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "support/TouchInput.h"
#include "tests/activities/dressup_shoes_photo/PhotoshootFixture.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using photoshoottest::PhotoshootFixture;

// Expected colours of single points in the saved file. They are compared exactly, except for the
// body inside the framed photo, which is scaled and goes through near().
constexpr Rgba kPlainBackdrop{0xE0, 0xF2, 0xFE, 255};
constexpr Rgba kBody{0xF9, 0xC6, 0xA8, 255};
constexpr Rgba kFrameColour{0xB8, 0x86, 0x0B, 255};
constexpr Rgba kBlack{0, 0, 0, 255};

// Allows 3 per channel, so a red of 0xF9 (249) matches 246 to 252. Alpha is not compared.
bool near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

class PhotoshootPhotoTest : public PhotoshootFixture {
  protected:
    void buildQuiet() {
        build();
        stepSeconds(1.1);
        clearAudio();
    }
    // A photo taken and its pop-up grown, input back on.
    void snapAndWait() {
        snapUntilCaptured();
        // The capture comes about 1.2 s after the tap and input is back by 1.55 s, so 0.6 s covers
        // the gap.
        stepSeconds(0.6);
    }
    void tapClose() {
        // A failing ASSERT leaves only this helper, and the calling test carries on.
        ASSERT_NE(view_->frame(), nullptr);
        // The button's position is in the frame's own space, so the frame has to convert it; that
        // takes in the frame's scale as well.
        tap(view_->frame()->toWorldSpace(view_->closeButton()->position()));
    }
};

TEST_F(PhotoshootPhotoTest, TimelineFromTheTap) {
    buildQuiet();
    // Every time in this test counts from this frame, so the checks can be moved or added to
    // without shifting the later ones.
    const uint64_t start = frames();
    tapOn(view_->cameraButton());
    // Two locks with different ends: the layer's own listener is back by 1.05 s, while input as a
    // whole stays off until after 1.25 s and is back by 1.55 s.
    EXPECT_FALSE(view_->touchListener()->isEnabled());
    EXPECT_FALSE(inputOn());
    EXPECT_TRUE(view_->cameraArea()->isVisible());
    EXPECT_GT(view_->cameraButton()->runningActionCount(), 0u);
    stepUntil(start, 0.25);
    EXPECT_FALSE(played("camera click.mp3"));
    // The flash: three blinks to 150, from 0.3 s to 0.75 s.
    int blinks = 0;
    // Holds the opacity of the frame before. Only the change to 150 is counted, so a blink that
    // lasts several frames counts once. The loop ends at frame 50, about 0.83 s, after the last
    // blink.
    uint8_t last = 0;
    while (frames() < start + 50) {
        stepFrames(1);
        uint8_t now = view_->flash()->opacity();
        blinks += now == 150 && last != 150 ? 1 : 0;
        // The flash jumps between its two values; there is no frame in between.
        EXPECT_TRUE(now == 0 || now == 150);
        last = now;
    }
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(view_->flash()->opacity(), 0);
    EXPECT_TRUE(played("camera click.mp3"));
    stepUntil(start, 0.85);
    EXPECT_TRUE(view_->cameraArea()->isVisible());
    stepUntil(start, 0.95);
    EXPECT_FALSE(view_->cameraArea()->isVisible());
    EXPECT_FALSE(view_->touchListener()->isEnabled());
    stepUntil(start, 1.05);
    EXPECT_TRUE(view_->touchListener()->isEnabled());
    stepUntil(start, 1.15);
    // Together with the checks at 1.25 s this places the capture between the two times, with file
    // and open state both changed by then.
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    EXPECT_FALSE(view_->isPopupOpen());
    stepUntil(start, 1.25);
    EXPECT_TRUE(std::filesystem::exists(photoPath()));
    EXPECT_TRUE(view_->isPopupOpen());
    ASSERT_NE(view_->frame(), nullptr);
    EXPECT_FALSE(inputOn());
    stepUntil(start, 1.55);
    EXPECT_TRUE(inputOn());
    // The frame grows to (0.79, 0.8) while it turns once.
    stepUntil(start, 1.8);
    EXPECT_FLOAT_EQ(view_->frame()->scaleX(), 0.79f);
    EXPECT_FLOAT_EQ(view_->frame()->scaleY(), 0.8f);
    EXPECT_EQ(view_->frame()->localZOrder(), 1000);
    // The camera button's own animation outlasts the growing of the frame and ends between 1.8 s
    // and 2.05 s.
    EXPECT_GT(view_->cameraButton()->runningActionCount(), 0u);
    stepUntil(start, 2.05);
    EXPECT_EQ(view_->cameraButton()->runningActionCount(), 0u);
}

TEST_F(PhotoshootPhotoTest, WindowCaptureLeavesOutTheControlsAndIsUnsqueezed) {
    buildQuiet();
    // Squeezes the scene on top of the layer's own 0.8, so the capture has to undo both for the
    // shot and put both back afterwards.
    engine::Director::instance().runningScene()->setScaleY(0.89f);
    snapUntilCaptured();
    engine::Image* shot = savedPhoto();
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->width(), 768);
    EXPECT_EQ(shot->height(), 1024);
    // Where the camera, an icon and the toggle stand, the backdrop shows.
    for (Vec2 at : {Vec2(641, 130), Vec2(64, 732), Vec2(64, 267), Vec2(65, 970)}) {
        EXPECT_EQ(pixel(*shot, at), kPlainBackdrop) << at.x << ", " << at.y;
    }
    // Layer y 800 is still the girl's body at scale 1 (squeezed it would be the backdrop).
    EXPECT_EQ(pixel(*shot, Vec2(190, 800)), kBody);
    // Everything is as it was.
    EXPECT_FLOAT_EQ(view_->scaleY(), 0.8f);
    // Must be the 0.89 set by the test and not 1, so the capture has to remember the old scale.
    EXPECT_FLOAT_EQ(engine::Director::instance().runningScene()->scaleY(), 0.89f);
    for (const engine::Node* node : std::initializer_list<const engine::Node*>{
             view_->homeButton(), view_->previousButton(), view_->cameraButton(), view_->toggle(),
             view_->icon(1), view_->icon(4)}) {
        EXPECT_TRUE(node->isVisible());
    }
    EXPECT_FALSE(view_->cameraArea()->isVisible());
}

TEST_F(PhotoshootPhotoTest, TheFileEndsAsTheFramedPhotoWithoutThePopupsButtons) {
    buildQuiet();
    snapUntilCaptured();
    // This one frame builds the pop-up and replaces the bare capture in the file with the framed
    // photo.
    stepFrames(1);
    ASSERT_NE(view_->frame(), nullptr);
    engine::Image* framed = savedPhoto();
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->width(), 768);
    EXPECT_EQ(framed->height(), 1024);
    EXPECT_EQ(pixel(*framed, Vec2(10, 10)), kFrameColour);
    // The close button is left out: the frame shows where it stands.
    EXPECT_EQ(pixel(*framed, Vec2(690, 945)), kFrameColour);
    // In the frame's window beside the photo, nothing: the pop-up's background is left out.
    EXPECT_EQ(pixel(*framed, Vec2(38, 512)), kBlack);
    // The photo, scaled 0.89 by 0.82 about the centre, shows the girl's body.
    EXPECT_TRUE(
        near(pixel(*framed, Vec2(384 + (190 - 384) * 0.89f, 512 + (600 - 512) * 0.82f)), kBody));
    // The pop-up shows the new photo, read afresh from the file.
    ASSERT_NE(view_->photo(), nullptr);
    // The factors used in the pixel check above: the layer point (190, 600) lands at about (211,
    // 584) in the framed picture.
    EXPECT_FLOAT_EQ(view_->photo()->scaleX(), 0.89f);
    EXPECT_FLOAT_EQ(view_->photo()->scaleY(), 0.82f);
    EXPECT_EQ(view_->photo()->localZOrder(), -1);
    // Hidden for the shot only; if it stayed hidden, the pop-up could not be closed by the player.
    EXPECT_TRUE(view_->closeButton()->isVisible());
}

TEST_F(PhotoshootPhotoTest, ThePopupTakesEveryTouchButClose) {
    buildQuiet();
    snapAndWait();
    // Lets the frame finish growing and the camera button finish its animation before the records
    // are cleared.
    stepSeconds(1.0);
    clearAudio();
    clearPlatformCalls();
    engine::Scene* running = engine::Director::instance().runningScene();
    // With the old file gone, a file that reappears would prove that the tap on the camera took
    // another photo.
    std::filesystem::remove(photoPath());
    for (const engine::Node* node : std::initializer_list<const engine::Node*>{
             view_->homeButton(), view_->previousButton(), view_->cameraButton(), view_->icon(2),
             view_->toggle()}) {
        tapOn(node);
    }
    // Longer than the 1.2 s a photo needs and the 0.3 s home needs, so a tap that got through
    // would show its effect by now.
    stepSeconds(1.5);
    EXPECT_EQ(engine::Director::instance().runningScene(), running);
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
    EXPECT_FALSE(std::filesystem::exists(photoPath()));
    EXPECT_EQ(view_->backdropIndex(), -1);
    EXPECT_EQ(view_->toggle()->tag(), 1);
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_TRUE(view_->isPopupOpen());

    tapClose();
    EXPECT_FALSE(view_->isPopupOpen());
    EXPECT_EQ(view_->frame(), nullptr);
    EXPECT_EQ(playedEffects(), std::vector<std::string>{"Other button.mp3"});
    // After closing, the camera works again.
    snapUntilCaptured();
    EXPECT_TRUE(std::filesystem::exists(photoPath()));
}

TEST_F(PhotoshootPhotoTest, InTheFrameBeforeThePopupExistsEveryTouchIsTaken) {
    buildQuiet();
    snapUntilCaptured();
    ASSERT_TRUE(view_->isPopupOpen());
    ASSERT_EQ(view_->frame(), nullptr);
    // Should input come back before the pop-up is built, a tap on home still does nothing.
    engine::Director::instance().eventDispatcher().setEnabled(true);
    // Both locks have to be lifted by hand, since otherwise they would swallow the touch and the
    // test would say nothing about the open pop-up.
    view_->touchListener()->setEnabled(true);
    Vec2 home = view_->toWorldSpace(view_->homeButton()->position());
    touch(engine::TouchPhase::Began, {{1, home}});
    // The touch with id 1 is claimed by the layer itself. A home tap that worked would have turned
    // this listener off at once, which the next line rules out.
    EXPECT_TRUE(view_->touchListener()->claims(1));
    EXPECT_TRUE(view_->touchListener()->isEnabled());
    touch(engine::TouchPhase::Ended, {{1, home}});
    EXPECT_EQ(platformCallCount("showInterstitialAd"), 0u);
}

TEST_F(PhotoshootPhotoTest, TenPhotosLeaveTheSceneAsLargeAsOne) {
    buildQuiet();
    // Taken before the first photo. An open pop-up adds exactly one child and closing removes it,
    // so nothing may pile up over ten rounds.
    const size_t children = view_->childCount();
    for (int n = 0; n < 10; ++n) {
        SCOPED_TRACE(n);
        snapAndWait();
        EXPECT_EQ(view_->childCount(), children + 1);
        stepSeconds(0.5);
        tapClose();
        EXPECT_EQ(view_->childCount(), children);
    }
}

TEST_F(PhotoshootPhotoTest, AFailedSaveIsLoggedAndThePopupOpensWithoutAPhoto) {
    buildQuiet();
    // Points to a folder that does not exist, so writing the photo fails.
    engine::Files::instance().setWritablePath(writable().path() + "missing/folder/");
    snapAndWait();
    EXPECT_TRUE(engine::Log::contains("could not save"));
    ASSERT_NE(view_->frame(), nullptr);
    // The frame comes without a photo, and it still has to close, or the player would be stuck
    // behind it.
    EXPECT_EQ(view_->photo(), nullptr);
    stepSeconds(0.5);
    tapClose();
    EXPECT_FALSE(view_->isPopupOpen());
}

}  // namespace
