/*
 * Exercises the camera, the photo popup and the backdrop change, and then the same scene with
 * files missing or unwritable. A camera press saves a picture of the scene without its controls,
 * and a framed photo opens from it a frame later and is saved as well. Closing the photo by touch
 * or by the Back key has different effects on the scheduled callbacks, so the two paths are tested
 * apart. The background sprite's running actions act as a busy marker that blocks a new photo or
 * leaving, which explains many of the waits. Saved files are read back from the writable folder
 * and compared pixel by pixel.
 */
#include <gtest/gtest.h>

#include "activities/face_painting/FacePaintingTables.h"
#include "engine/actions/Delay.h"
#include "engine/base/Random.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/TempFolder.h"
#include "tests/activities/face_painting/FacePaintingFixture.h"

namespace {

using engine::Rgba;
using engine::Vec2;
using facetest::FacePaintingTest;

class PlayArea2PhotoTest : public FacePaintingTest {
  protected:
    // Reads from the writable path in force at the time of the call, so a test that redirects the
    // path must keep that in mind.
    static engine::Image* saved(const char* name) {
        return engine::Image::createFromFile(engine::Files::instance().writablePath() + name);
    }
    // An RGB pixel of a saved picture at a window point (x right, y up).
    static engine::Rgb pixelAt(engine::Image* image, Vec2 window) {
        const int row = image->height() - 1 - static_cast<int>(window.y);
        const uint8_t* p =
            image->data().data() +
            (static_cast<size_t>(row) * image->width() + static_cast<int>(window.x)) * 4;
        return {p[0], p[1], p[2]};
    }
    // Photo frames are recognised by their z-order alone. A frame left behind by an earlier photo
    // would raise the count above 1.
    int framesShown() const {
        int count = 0;
        for (engine::Node* child : view()->children()) {
            count += child->localZOrder() == 200000000 ? 1 : 0;
        }
        return count;
    }
    void closePhoto() { tapOn(view()->photoCloseSprite()); }
    std::vector<std::string> expressionVoices() {
        std::vector<std::string> out;
        for (const std::string& e : playedEffects()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test.
            if (e.rfind("Ex_", 0) == 0) {
                out.push_back(e);
            }
        }
        return out;
    }
};

TEST_F(PlayArea2PhotoTest, TheCaptureLeavesOutTheControlsAndTheFramedPhotoIsSavedToo) {
    startReady();
    goToPhase(4);
    press(532);
    stepSeconds(1.1);
    tapOn(view()->capThumb(2));
    stepSeconds(2.6);
    ASSERT_TRUE(view()->capSpriteNode()->isVisible());
    engine::Node* running = view()->parent();
    // A scene scale other than 1 shows whether the capture puts back what it found. The saved
    // picture must still measure 768 by 1024.
    running->setScaleY(0.89f);
    clearAudio();
    press(531);
    EXPECT_EQ(playedEffects(),
              (std::vector<std::string>{"Ph4_CAMERA CLICK.mp3", "Camera Click.mp3"}));
    EXPECT_FLOAT_EQ(running->scaleY(), 0.89f);
    // The controls are hidden only for the capture and must be back by the time the press returns.
    EXPECT_TRUE(view()->bottomPanelSprite()->isVisible());
    EXPECT_TRUE(view()->homeSprite()->isVisible());
    EXPECT_FALSE(view()->pinchHint(1)->isVisible());
    engine::Image* capture = saved("Phase4_Image_Save_value.png");
    ASSERT_NE(capture, nullptr);
    EXPECT_EQ(capture->width(), 768);
    EXPECT_EQ(capture->height(), 1024);
    // The cap is in the picture (beside its name); the bottom panel (FP_panel.png's violet) is not.
    EXPECT_EQ(pixelAt(capture, onWindow(view()->capSpriteNode()) + Vec2(-50, 20)),
              (engine::Rgb{0x0E, 0xA5, 0xE9}));
    EXPECT_NE(pixelAt(capture, Vec2(384, 40)), (engine::Rgb{0x7C, 0x3A, 0xED}));
    stepFrames(1);
    ASSERT_TRUE(view()->isPhotoShown());
    EXPECT_EQ(framesShown(), 1);
    EXPECT_EQ(view()->photoFrameSprite()->tag(), 1);
    EXPECT_EQ(view()->photoCloseSprite()->position(), Vec2(609, 770));
    ASSERT_NE(view()->photoPictureSprite(), nullptr);
    // The frame's opening takes fixed margins off the picture's scale: 1 - 0.05 = 0.95 across and
    // 1 - 0.045 = 0.955 up.
    EXPECT_NEAR(view()->photoPictureSprite()->scaleX(), 768.0f / 768 - 0.05f, 1e-5);
    EXPECT_NEAR(view()->photoPictureSprite()->scaleY(), 1024.0f / 1024 - 0.045f, 1e-5);
    engine::Image* framed = saved("Image_Save.png");
    ASSERT_NE(framed, nullptr);
    EXPECT_EQ(framed->width(), 768);
    // This is the close button's place and its red, so the framed picture has to be saved without
    // the button.
    EXPECT_NE(pixelAt(framed, Vec2(609, 770)), (engine::Rgb{0xEF, 0x44, 0x44}));
    // Spinning in over half a second.
    EXPECT_FLOAT_EQ(view()->photoFrameSprite()->scaleX(), 0);
    stepSeconds(0.55);
    EXPECT_FLOAT_EQ(view()->photoFrameSprite()->scaleX(), 1);
    EXPECT_NEAR(view()->photoFrameSprite()->rotation(), 360, 1e-3);
    // While the photo shows, a touch elsewhere does nothing, panel presses included.
    next();
    EXPECT_EQ(selectedPhase, 4);
}

TEST_F(PlayArea2PhotoTest, APressWithinTheCapturesBusySecondIsIgnoredAndTwentyPhotosKeepOneFrame) {
    startReady();
    goToPhase(5);
    for (int photo = 0; photo < 20; ++photo) {
        press(541);
        stepFrames(1);
        ASSERT_TRUE(view()->isPhotoShown()) << photo;
        EXPECT_EQ(framesShown(), 1);
        stepSeconds(0.6);
        closePhoto();
        EXPECT_FALSE(view()->isPhotoShown());
        EXPECT_FALSE(view()->isPopupPending());
        // With the 0.6 s above, each round lasts over 2.6 s, long enough for the capture's busy
        // time to run out before the next press.
        stepSeconds(2.0);
    }
    EXPECT_EQ(framesShown(), 0);
    press(541);
    stepFrames(1);
    stepSeconds(0.3);
    closePhoto();
    // 0.4 s after the capture: the background still counts its 1.2 s.
    stepSeconds(2.2);
    // A one-second delay keeps the background busy on purpose. The press then opens no photo but
    // leaves the popup pending, and in that state Back must not leave the scene.
    view()->backgroundSprite()->runAction(engine::Delay::create(1.0f));
    press(541);
    stepFrames(1);
    EXPECT_FALSE(view()->isPhotoShown());
    EXPECT_TRUE(view()->isPopupPending());
    // Back then only re-arms the keys.
    pressBack();
    stepFrames(2);
    EXPECT_NE(view(), nullptr);
}

TEST_F(PlayArea2PhotoTest, ClosingByTouchStopsExpressionsAndThePollButLetsPendingStepsRun) {
    startReady();
    goToPhase(2);
    next();  // into 4; its unlock comes 2.5 s later
    stepSeconds(2.45);
    // The press comes at 2.45 s, just before the phase step's unlock at 2.5 s. That unlock lets
    // the camera press at 2.55 s through while the cap list is still opening.
    press(532);
    EXPECT_TRUE(view()->capListIsOpening());
    stepSeconds(0.1);
    press(531);
    stepFrames(1);
    ASSERT_TRUE(view()->isPhotoShown());
    stepSeconds(0.5);
    closePhoto();
    EXPECT_FALSE(view()->isScheduled(&PlayArea2::Random_Expression));
    EXPECT_FALSE(view()->isScheduled(&PlayArea2::ph4_NextPrv));
    // The list's opening was started before the photo and must still finish after the close. If it
    // were cancelled too, the touch switch would stay off.
    stepSeconds(0.5);
    EXPECT_FALSE(view()->capListIsOpening());
    EXPECT_TRUE(view()->isTouchSwitchOn());
    clearAudio();
    stepSeconds(8.0);
    EXPECT_TRUE(expressionVoices().empty());
}

TEST_F(PlayArea2PhotoTest, BackClosesThePhotoAndCancelsNothing) {
    startReady();
    goToPhase(5);
    press(541);
    stepFrames(2);
    ASSERT_TRUE(view()->isPhotoShown());
    pressBack();
    EXPECT_FALSE(view()->isPhotoShown());
    stepSeconds(0.2);
    EXPECT_FALSE(view()->isPopupPending());
    // Unlike a close by touch, Back leaves the expression callback scheduled.
    EXPECT_TRUE(view()->isScheduled(&PlayArea2::Random_Expression));
    stepSeconds(2.0);
    pressBack();
    stepSeconds(0.3);
    EXPECT_NE(view(), nullptr) << "the background is busy for 3 s after the close";
}

TEST_F(PlayArea2PhotoTest, BackdropsCycleAndComplimentFromTheSecondChangeOn) {
    startReady();
    // Random expressions could draw from the same generator and upset the prediction below.
    view()->unschedule(&PlayArea2::Random_Expression);
    goToPhase(5);
    EXPECT_TRUE(view()->backdropLayerNode()->isVisible());
    // Four backdrops take turns and number 1 is showing at the start, so the first press brings 2
    // and the fourth wraps round to 1.
    const std::vector<int> shown = {2, 3, 4, 1, 2};
    for (size_t change = 0; change < shown.size(); ++change) {
        // Drawing from a copy tells which compliment comes next without advancing the game's own
        // generator. The copy must be taken before the press.
        engine::Random predict = engine::Random::game();
        const facepaint::Compliment line = facepaint::backdropCompliment(predict.arc4random() % 9);
        clearAudio();
        press(542);
        stepSeconds(0.4);
        EXPECT_EQ(view()->backdropPictureSprite()->localZOrder(), 2);
        stepSeconds(0.15);
        EXPECT_EQ(picture(view()->backdropPictureSprite()),
                  facepaint::numbered("Ph5_midle_part%d.png", shown[change]));
        EXPECT_TRUE(played("Ph5_role open.mp3") || change > 0);
        // Some compliments have no voice, so the pointer is tested before it is looked up.
        const bool spoke = line.voice && played(line.voice);
        EXPECT_EQ(spoke, change > 0 && line.voice != nullptr) << change;
        stepSeconds(1.5);
        EXPECT_EQ(view()->backdropPictureSprite()->localZOrder(), 1);
        EXPECT_EQ(view()->backdropPictureSprite()->contentSize(), (engine::Size{700, 800}));
        stepSeconds(0.6);
    }
    EXPECT_EQ(timesPlayed("Ph5_TIME TO CHANGE THE BACKGROUND .mp3"), 0u) << "first press only";
}

TEST_F(PlayArea2PhotoTest, TheCameraReturnPollResetsItsFlag) {
    startReady();
    goToPhase(5);
    press(543);
    stepFrames(2);
    engine::SettingsStore::instance().setBool("isReturnFromCamera", true);
    stepFrames(1);
    EXPECT_FALSE(engine::SettingsStore::instance().getBool("isReturnFromCamera"));
    // The flag is read again from reopened settings, since a value cleared only in memory would
    // come back as true.
    reopenSettings();
    EXPECT_FALSE(engine::SettingsStore::instance().getBool("isReturnFromCamera"));
}

}  // namespace

namespace {

class PlayArea2BadInputTest : public facetest::FacePaintingTest {};

TEST_F(PlayArea2BadInputTest, WithoutThePhotoFrameNoPhotoOpensAndBackStillLeaves) {
    startReady();
    goToPhase(5);
    test::TempFolder empty;
    const std::vector<std::string> pack = engine::Files::instance().searchPaths();
    // The folder is swapped only around the press, so the frame picture is the one that fails to
    // load while the scene itself was built with its pictures.
    engine::Files::instance().setSearchPaths({empty.path()});
    press(541);
    stepFrames(2);
    engine::Files::instance().setSearchPaths(pack);
    EXPECT_FALSE(view()->isPhotoShown());
    EXPECT_FALSE(view()->isPopupPending());
    EXPECT_TRUE(engine::Log::contains("Ph5_frame.png"));
    // The wait outlasts the 1.2 s for which a capture keeps the background busy; an earlier Back
    // would not leave.
    stepSeconds(1.5);
    pressBack();
    stepSeconds(0.3);
    EXPECT_EQ(view(), nullptr);
}

TEST_F(PlayArea2BadInputTest, ACaptureThatCannotBeSavedGivesTheFrameWithoutAPicture) {
    startReady();
    goToPhase(4);
    engine::Files::instance().setWritablePath(writable().path() + "/missing/folder/");
    press(531);
    stepFrames(2);
    EXPECT_TRUE(view()->isPhotoShown());
    // The popup must cope with a null picture sprite, and closing it has to work as usual.
    EXPECT_EQ(view()->photoPictureSprite(), nullptr);
    EXPECT_TRUE(engine::Log::contains("Phase4_Image_Save_value.png"));
    stepSeconds(0.6);
    tapOn(view()->photoCloseSprite());
    EXPECT_FALSE(view()->isPhotoShown());
}

TEST_F(PlayArea2BadInputTest, WithoutAnyPictureTheSceneBuildsAndEveryToolAnswers) {
    test::TempFolder empty;
    engine::Files::instance().setSearchPaths({empty.path()});
    startReady();
    ASSERT_NE(view(), nullptr);
    // Items without pictures cannot be tapped; their presses are made directly.
    const std::vector<std::vector<int>> toolsByPhase = {
        {501, 502, 503, 504, 505}, {511, 514}, {532, 533, 531}, {542, 541, 543}};
    for (const std::vector<int>& tools : toolsByPhase) {
        for (int tag : tools) {
            view()->ActionOnMainPanel(view()->panelItem(tag));
            stepSeconds(1.0);
            // A tap and a drag over the face follow each tool, so its touch handling also runs
            // without pictures.
            tapAt(Vec2(384, 600));
            dragStraight(Vec2(300, 650), Vec2(450, 700), 5);
            stepSeconds(2.6);
        }
        view()->ActionOnMainPanel(view()->nextItemNode());
        stepSeconds(2.0);
    }
    EXPECT_EQ(selectedPhase, 5);
    ASSERT_NE(view(), nullptr);
}

}  // namespace
