/*
 * Drives the phase-4 pickers for caps and hair through simulated presses, taps and finger moves,
 * then reads the resulting sprites, positions and sounds from the view. Each test builds a ready
 * scene, moves to a phase, opens a picker and waits out its delay before touching anything in it.
 * The clock moves only when a test steps it, so the waits decide whether an input lands before or
 * after a lock, a list move or a delayed panel. Cap tests go from thumbnail to worn sprite to drag
 * or pinch, while hair tests go from page to thumbnail to hair sprite.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/face_painting/FacePaintingTables.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "tests/activities/face_painting/FacePaintingFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vec2;
using facetest::FacePaintingTest;

class PlayArea2CapHairTest : public FacePaintingTest {
  protected:
    // The wait runs just past the list's opening, during which the touch switch is off. Thumbnails
    // can be tapped once this returns.
    void openCapList() {
        press(532);
        stepSeconds(1.1);
    }
    // The panel moves into place one second after the press, so 1.1 s leaves a small margin.
    void openHairPanel() {
        press(533);
        stepSeconds(1.1);
    }
    engine::Sprite* cap() { return view()->capSpriteNode(); }
    Vec2 capOnWindow() { return onWindow(cap()); }
};

TEST_F(PlayArea2CapHairTest, ACapGoesOnComesOffAndComesBackWithItsScale) {
    startReady();
    goToPhase(4);
    openCapList();
    EXPECT_FALSE(view()->capListIsOpening());
    EXPECT_TRUE(view()->isTouchSwitchOn());
    EXPECT_EQ(view()->capListMenuNode()->position(), Vec2(50, -128));
    clearAudio();
    tapOn(view()->capThumb(3));
    ASSERT_TRUE(cap()->isVisible());
    // The worn number is 50 plus the thumbnail's number, and -1 stands for no cap.
    EXPECT_EQ(view()->wornCap(), 53);
    EXPECT_EQ(cap()->position(), Vec2(345, 938));
    EXPECT_EQ(picture(cap()), "Ph4_boy_cap_3.png");
    EXPECT_TRUE(view()->pinchHint(2)->isVisible());
    stepSeconds(0.15);
    EXPECT_TRUE(played("particleSound.mp3"));

    // Two fingers: the first move resizes and only records the angle, the next one turns.
    const Vec2 a = capOnWindow();
    touch(TouchPhase::Began, {{0, a}});
    ASSERT_TRUE(view()->capIsGrabbed());
    touch(TouchPhase::Began, {{1, a + Vec2(100, 0)}});
    touch(TouchPhase::Moved, {{0, a}, {1, a + Vec2(120, 0)}});
    // The scale follows the ratio of the finger distances: 0.7 * 120 / 100 = 0.84.
    EXPECT_NEAR(cap()->scaleX(), 0.84f, 1e-4);
    EXPECT_FLOAT_EQ(cap()->rotation(), 0);
    // The second finger swings from the right of the first to below it at the same distance of
    // 120. That is a quarter turn clockwise, so the rotation becomes +90 and the scale has to stay
    // as it was.
    touch(TouchPhase::Moved, {{0, a}, {1, a + Vec2(0, -120)}});
    EXPECT_NEAR(cap()->rotation(), 90, 1e-3);
    EXPECT_NEAR(cap()->scaleX(), 0.84f, 1e-4);
    touch(TouchPhase::Ended, {{1, a + Vec2(0, -120)}});
    touch(TouchPhase::Ended, {{0, a}});

    // Tapping the worn cap's thumbnail takes the cap off, and a further tap puts it back. Position
    // and rotation then start afresh, while the pinched scale of 0.84 survives, also for another
    // cap.
    tapOn(view()->capThumb(3));
    EXPECT_FALSE(cap()->isVisible());
    EXPECT_EQ(view()->wornCap(), -1);
    EXPECT_FALSE(view()->pinchHint(1)->isVisible());
    tapOn(view()->capThumb(3));
    EXPECT_TRUE(cap()->isVisible());
    EXPECT_EQ(cap()->position(), Vec2(345, 938));
    EXPECT_FLOAT_EQ(cap()->rotation(), 0);
    EXPECT_NEAR(cap()->scaleX(), 0.84f, 1e-4);

    // Thumbnail 5 is out of the list's window at the top stop; the middle stop shows it.
    tapOn(view()->capThumb(5));
    EXPECT_EQ(view()->wornCap(), 53);
    tapOn(view()->listArrow(false));
    stepSeconds(0.6);
    EXPECT_EQ(view()->capListMenuNode()->position(), Vec2(50, 246));
    tapOn(view()->capThumb(5));
    EXPECT_EQ(view()->wornCap(), 55);
    EXPECT_EQ(picture(cap()), "Ph4_boy_cap_5.png");
    EXPECT_NEAR(cap()->scaleX(), 0.84f, 1e-4);
}

TEST_F(PlayArea2CapHairTest, ADragMovesTheCapOnlyInsideItsBandAxisByAxis) {
    startReady();
    goToPhase(4);
    openCapList();
    tapOn(view()->capThumb(2));
    // The finger's window point differs from the cap's scene-layer position, so only differences
    // between touches matter below.
    Vec2 finger(345, 853);
    touch(TouchPhase::Began, {{0, finger}});
    struct Move {
        Vec2 delta;
        Vec2 expected;
    };
    // Window deltas applied to the scene-layer position; 147 < x < 600 and 950 < y < 1020.
    const std::vector<Move> moves = {{{200, 0}, {545, 938}},    {{55, 0}, {545, 938}},
                                     {{54, 30}, {599, 968}},    {{-452, 0}, {599, 968}},
                                     {{-451, 51}, {148, 1019}}, {{0, 1}, {148, 1019}},
                                     {{0, -69}, {148, 1019}},   {{0, -68}, {148, 951}}};
    for (const Move& move : moves) {
        finger = finger + move.delta;
        touch(TouchPhase::Moved, {{0, finger}});
        EXPECT_EQ(cap()->position(), move.expected) << move.delta.x << "," << move.delta.y;
    }
    // The buttons are hidden while the cap is held and must return on release, or the player would
    // have no way out of the phase.
    EXPECT_FALSE(view()->homeSprite()->isVisible());
    EXPECT_FLOAT_EQ(view()->clearAllMenuNode()->scaleX(), 0);
    touch(TouchPhase::Ended, {{0, finger}});
    EXPECT_TRUE(view()->homeSprite()->isVisible());
    EXPECT_TRUE(view()->nextActivitySprite()->isVisible());
    EXPECT_FLOAT_EQ(view()->clearAllMenuNode()->scaleX(), 1);
    EXPECT_FALSE(view()->capIsGrabbed());
}

TEST_F(PlayArea2CapHairTest, ThePinchKeepsTheScaleInsideItsBoundsAndIgnoresCoincidingFingers) {
    startReady();
    goToPhase(4);
    openCapList();
    tapOn(view()->capThumb(2));
    const Vec2 a = capOnWindow();
    touch(TouchPhase::Began, {{0, a}});
    touch(TouchPhase::Began, {{1, a + Vec2(70, 0)}});
    struct Step {
        float apart;
        float scale;
    };
    // Candidates above 1.1 S or below 0.5 S are refused; so is a step from coinciding fingers.
    const std::vector<Step> steps = {{120, 0.7f}, {50, 0.7f}, {0, 0.7f}, {60, 0.7f}, {66, 0.77f}};
    for (const Step& step : steps) {
        touch(TouchPhase::Moved, {{0, a}, {1, a + Vec2(step.apart, 0)}});
        EXPECT_NEAR(cap()->scaleX(), step.scale, 1e-4) << step.apart;
    }
    // Coinciding fingers have no direction, so the angle must not turn into a value that is not a
    // number.
    EXPECT_TRUE(std::isfinite(cap()->rotation()));
    touch(TouchPhase::Ended, {{1, a + Vec2(66, 0)}});
    touch(TouchPhase::Ended, {{0, a}});
    EXPECT_FALSE(view()->capIsGrabbed());
}

TEST_F(PlayArea2CapHairTest, TheCapListStopsDimsItsArrowsAndKeepsItsOpeningWindow) {
    startReady();
    goToPhase(4);
    press(532);
    EXPECT_TRUE(view()->capListIsOpening());
    EXPECT_FALSE(view()->isTouchSwitchOn());
    stepSeconds(1.1);
    // The arrow at an end stop has opacity 150 and gives neither movement nor sound. The list has
    // three stops, at y = -128, 246 and 560.
    engine::MenuItem* up = view()->listArrow(true);
    engine::MenuItem* down = view()->listArrow(false);
    EXPECT_EQ(up->opacity(), 150);
    EXPECT_EQ(down->opacity(), 255);
    clearAudio();
    tapOn(up);
    EXPECT_FALSE(played("Other button.mp3"));
    tapOn(down);
    tapOn(down);  // the list still moves
    stepSeconds(0.6);
    EXPECT_EQ(view()->capListMenuNode()->position(), Vec2(50, 246));
    EXPECT_EQ(up->opacity(), 255);
    tapOn(down);
    stepSeconds(0.6);
    EXPECT_EQ(view()->capListMenuNode()->position(), Vec2(50, 560));
    EXPECT_EQ(down->opacity(), 150);
    tapOn(down);
    // Five arrow taps since the audio was cleared give two sounds. The up tap at the top, the down
    // tap during the move and the down tap at the bottom stay silent.
    EXPECT_EQ(timesPlayed("Other button.mp3"), 2u);
    tapOn(up);
    stepSeconds(0.6);
    EXPECT_EQ(view()->capListMenuNode()->position(), Vec2(50, 246));
    // The hair button closes the list, and the panel shows a second after its press.
    stepSeconds(2.0);
    press(533);
    EXPECT_FALSE(view()->capListViewNode()->isVisible());
    EXPECT_EQ(view()->hairPanelLayer()->position(), Vec2(1500, 0));
    stepSeconds(1.05);
    EXPECT_EQ(view()->hairPanelLayer()->position(), Vec2(0, 0));
}

TEST_F(PlayArea2CapHairTest, HairPagesShowTheirThreeThumbnails) {
    startReady();
    goToPhase(4);
    openHairPanel();
    struct Step {
        bool down;
        int page;
        uint8_t upOpacity;
        uint8_t downOpacity;
        // The first of the page's three thumbnails is 3 * page + 1, so page 2 starts at 7.
        int first;
    };
    const std::vector<Step> steps = {{true, 1, 255, 255, 4},
                                     {true, 2, 255, 150, 7},
                                     {false, 1, 255, 255, 4},
                                     {false, 0, 150, 255, 1}};
    for (const Step& step : steps) {
        tapOn(view()->hairArrow(!step.down));
        // The wait lets the page turn finish, since the thumbnails must be back at full scale when
        // checked.
        stepSeconds(1.6);
        EXPECT_EQ(view()->hairPageNumber(), step.page);
        EXPECT_EQ(view()->hairArrow(true)->opacity(), step.upOpacity);
        EXPECT_EQ(view()->hairArrow(false)->opacity(), step.downOpacity);
        for (int n = 1; n <= 9; ++n) {
            const bool shown = n >= step.first && n < step.first + 3;
            engine::Sprite* thumb = view()->hairThumb(n);
            EXPECT_EQ(thumb->isVisible(), shown) << "page " << step.page << " thumb " << n;
            if (shown) {
                EXPECT_FLOAT_EQ(thumb->scaleX(), 1);
            }
        }
    }
}

TEST_F(PlayArea2CapHairTest, AHairThumbnailWearsItsStyleAndTheWornOneRestoresTheDefault) {
    startReady();
    goToPhase(4);
    openHairPanel();
    tapOn(view()->hairThumb(2));
    EXPECT_EQ(view()->wornHairStyle(), 2);
    EXPECT_EQ(picture(view()->hairSpriteNode()), "FacePaintHair_2.png");
    EXPECT_EQ(view()->hairSpriteNode()->position(), facepaint::hairPosition(2));
    EXPECT_GT(view()->hairThumb(2)->runningActionCount(), 0u);
    stepSeconds(0.6);
    tapOn(view()->hairThumb(2));
    EXPECT_EQ(view()->wornHairStyle(), 0);
    EXPECT_EQ(picture(view()->hairSpriteNode()), "ch1_hair_1.png");
    EXPECT_EQ(view()->hairSpriteNode()->position(), Vec2(383, 513));
}

// The hair press comes 2.0 s after the step into phase 4, so its panel is due at 3.0 s. The next
// step at 2.6 s gets in before that, and the check at 3.6 s proves that the delayed panel did not
// appear in phase 5.
TEST_F(PlayArea2CapHairTest, APhaseStepInsideTheHairPanelsDelayLeavesItParked) {
    startReady();
    goToPhase(2);
    next();
    stepSeconds(2.0);
    press(533);
    stepSeconds(0.6);
    // The step's own unlock, 2.5 s after it, has ended the hair press's lock.
    next();
    EXPECT_EQ(selectedPhase, 5);
    stepSeconds(1.0);
    EXPECT_EQ(view()->hairPanelLayer()->position(), Vec2(1500, 0));
}

TEST_F(PlayArea2CapHairTest, EachPickerPromptsOncePerVisit) {
    startReady();
    goToPhase(4);
    clearAudio();
    openCapList();
    stepSeconds(2.6);
    press(532);
    stepSeconds(2.6);
    openHairPanel();
    // A prompt may be any line of its table, so the plays are summed over the table instead of
    // looking for one file.
    size_t capPrompts = 0;
    for (const char* line : facepaint::capPrompts()) {
        capPrompts += timesPlayed(line);
    }
    size_t hairPrompts = 0;
    for (const char* line : facepaint::hairPrompts()) {
        hairPrompts += timesPlayed(line);
    }
    EXPECT_EQ(capPrompts, 1u);
    EXPECT_EQ(hairPrompts, 1u);
}

}  // namespace
