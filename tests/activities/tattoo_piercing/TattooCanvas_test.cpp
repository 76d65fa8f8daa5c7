/*
 * Checks the tattoo studio's drawing tools by the two traces they leave: the stamp positions of
 * the latest segment and the canvas pixels read back as an image. A test opens the studio, chooses
 * a tool and draws with stroke(), or with separate finger calls when something must be checked
 * before the lift. The size buttons act on the brush while drawing and on the label in My Text.
 * Sounds are paced by time, so the tests that count them step the clock between touches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/scene/Label.h"
#include "support/GLTestContext.h"
#include "tests/activities/tattoo_piercing/TattooFixture.h"

namespace {

using engine::Vec2;

class TattooCanvasTest : public tattootest::TattooFixture {
  protected:
    // The canvas pixel under a layer point (the canvas covers the design space one to one).
    engine::Rgba canvasPixel(Vec2 layer) {
        engine::Image* image = studio()->canvas()->readImage();
        // Layer y grows upwards and image rows grow downwards, so the row is flipped: in an image
        // 1024 high, layer y 500 is row 523.
        return testsupport::pixelAt(*image, static_cast<int>(layer.x),
                                    image->height() - 1 - static_cast<int>(layer.y));
    }
    bool canvasEmpty() {
        engine::Image* image = studio()->canvas()->readImage();
        // Looks at the alpha bytes alone, the last of each group of four, hence the start at index
        // 3. A single nonzero alpha means that something is drawn.
        for (size_t i = 3; i < image->data().size(); i += 4) {
            if (image->data()[i] != 0) {
                return false;
            }
        }
        return true;
    }
};

TEST_F(TattooCanvasTest, ASegmentIsStampedOneUnitApartFromTheCurrentPointBack) {
    open();
    // The segment is 3 across and 4 up, so 5 long, and gives five places, each 0.6 left of and 0.8
    // below the one before. The start (200, 400) itself is not stamped.
    stroke(Vec2(200, 400), Vec2(203, 404));
    const std::vector<Vec2> expected = {
        {203, 404}, {202.4f, 403.2f}, {201.8f, 402.4f}, {201.2f, 401.6f}, {200.6f, 400.8f}};
    const std::vector<Vec2>& stamps = studio()->lastStamps();
    // Each place is stamped twice in a row, so 5 places make 10 entries. ASSERT rather than
    // EXPECT, because the loop below would read past the end of a shorter list.
    ASSERT_EQ(stamps.size(), 2 * expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        for (size_t twice : {2 * i, 2 * i + 1}) {
            EXPECT_NEAR(stamps[twice].x, expected[i].x, 1e-3);
            EXPECT_NEAR(stamps[twice].y, expected[i].y, 1e-3);
        }
    }
}

TEST_F(TattooCanvasTest, MovesOutsideTheGateNeitherDrawNorHideTheButtons) {
    open();
    TattooDrawScene* s = studio();
    // Current point left of the gate: nothing at all.
    stroke(Vec2(170, 500), Vec2(160, 500));
    EXPECT_TRUE(s->lastStamps().empty());
    EXPECT_FALSE(shown(s->doneButton()));
    EXPECT_TRUE(playedEffects().empty());
    // Inside the gate but above the stamp area: the buttons react, nothing is drawn.
    fingerDown(Vec2(300, 905));
    // A y of 910 is over the stamps' limit of 900 yet still inside the gate, so the move counts as
    // drawing for the buttons only.
    fingerMove(Vec2(300, 910));
    EXPECT_FALSE(shown(s->homeButton()));
    EXPECT_TRUE(shown(s->doneButton()));
    EXPECT_TRUE(s->lastStamps().empty());
    fingerUp(Vec2(300, 910));
    EXPECT_TRUE(shown(s->homeButton()));
    EXPECT_TRUE(canvasEmpty());
}

TEST_F(TattooCanvasTest, AStrokeLeavingTheAreaStopsAtItsEdge) {
    open();
    stroke(Vec2(300, 880.5f), Vec2(300, 915.5f));
    for (Vec2 p : studio()->lastStamps()) {
        EXPECT_LT(p.y, 900);
    }
    // The segment is 35 long, with stamps at y 915.5, 914.5 and so on down to 881.5. Those under
    // 900 run from 899.5 to 881.5, which is 19 places, each stamped twice.
    EXPECT_EQ(studio()->lastStamps().size(), 2u * 19u);
}

TEST_F(TattooCanvasTest, ThePenPaintsAndTheEraserClearsTheSameSpot) {
    open();
    stroke(Vec2(300, 500), Vec2(340, 500));
    EXPECT_EQ(canvasPixel(Vec2(320, 500)).a, 255);
    // 60 above the stroke, to show that the paint stays local.
    EXPECT_EQ(canvasPixel(Vec2(320, 560)).a, 0);
    tapItem(studio()->eraserButton());
    stroke(Vec2(300, 500), Vec2(340, 500));
    EXPECT_EQ(canvasPixel(Vec2(320, 500)).a, 0);
    // Erasing needs its own way of blending onto the canvas, but the sprite that shows the canvas
    // must keep normal alpha blending afterwards.
    EXPECT_EQ(studio()->canvas()->displaySprite()->blendFunc(),
              (engine::BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
}

TEST_F(TattooCanvasTest, TheFirstStrokeShowsDoneWithOnePulse) {
    open();
    TattooDrawScene* s = studio();
    stroke(Vec2(300, 500), Vec2(340, 500));
    EXPECT_TRUE(shown(s->doneButton()));
    EXPECT_EQ(s->doneButton()->runningActionCount(), 1u);
    stroke(Vec2(300, 600), Vec2(340, 600));
    // Still one action: a second stroke must not stack another pulse on the first.
    EXPECT_EQ(s->doneButton()->runningActionCount(), 1u);
}

TEST_F(TattooCanvasTest, SoundsArePacedAndTheDrawingSoundStopsAtTheLift) {
    open();
    fingerDown(Vec2(300, 500));
    // No time passes between these 20 moves, so each sound may start just once.
    for (int i = 1; i <= 20; ++i) {
        fingerMove(Vec2(300.0f + i, 500));
    }
    EXPECT_EQ(timesPlayed("Pencil.mp3"), 1u);
    EXPECT_EQ(timesPlayed("tattoo draw.mp3"), 1u);
    stepSeconds(0.7);
    EXPECT_FALSE(stillPlaying("Pencil.mp3"));
    // After 0.7 seconds the pencil sound is over and may start again, while the drawing sound is
    // still running and must not be doubled.
    fingerMove(Vec2(330, 500));
    EXPECT_EQ(timesPlayed("Pencil.mp3"), 2u);
    EXPECT_EQ(timesPlayed("tattoo draw.mp3"), 1u);
    EXPECT_TRUE(stillPlaying("tattoo draw.mp3"));
    fingerUp(Vec2(330, 500));
    EXPECT_FALSE(stillPlaying("tattoo draw.mp3"));
    // Together with the 0.7 above this makes 3.1 seconds since the drawing sound began, enough for
    // a new stroke to start it again.
    stepSeconds(2.4);
    stroke(Vec2(300, 600), Vec2(320, 600));
    EXPECT_EQ(timesPlayed("tattoo draw.mp3"), 2u);
}

TEST_F(TattooCanvasTest, TheGumStampsAboveAndLeftOfTheFingerInItsArea) {
    open();
    TattooDrawScene* s = studio();
    s->tapeGumBtn();
    EXPECT_EQ(s->tool(), TattooTool::Gum);
    EXPECT_EQ(s->brush()->color(), (engine::Rgb{255, 255, 0}));
    clearAudio();
    // Left of x 250: no stamp, no sound, the bottle stays.
    const Vec2 bottle = s->gumBottle()->position();
    fingerDown(Vec2(240, 500));
    fingerMove(Vec2(245, 500));
    EXPECT_TRUE(s->lastStamps().empty());
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(s->gumBottle()->position(), bottle);
    EXPECT_EQ(s->gumApplied(), 0);
    fingerMove(Vec2(300, 500));
    ASSERT_FALSE(s->lastStamps().empty());
    // The stamp lies 75 left of the finger and 50 above it: 300 - 75 = 225 and 500 + 50 = 550. The
    // bottle is held 65 above the finger, at 565.
    EXPECT_NEAR(s->lastStamps().front().x, 225, 1e-3);
    EXPECT_NEAR(s->lastStamps().front().y, 550, 1e-3);
    EXPECT_NEAR(s->gumBottle()->positionY(), 565, 1e-3);
    EXPECT_EQ(s->gumApplied(), TattooDrawScene::kGumApplied);
    EXPECT_EQ(timesPlayed("Gum apply.mp3"), 1u);
    fingerUp(Vec2(300, 500));
    EXPECT_EQ(s->tool(), TattooTool::GumFinished);
    EXPECT_EQ(s->gumBottle()->position(), Vec2(5000, 5000));
    EXPECT_EQ(picture(s->gumButton()->normalImage()), "GUM_BUTTON.png");
    // The finished gum draws nothing until the gum is chosen again.
    stroke(Vec2(300, 600), Vec2(320, 600));
    EXPECT_TRUE(s->lastStamps().empty());
}

// The gum is rubbed by dragging from its button: the lift of a plain tap ends the gum again.
TEST_F(TattooCanvasTest, TheGumButtonSoundsOnceForItsTwoReports) {
    open();
    TattooDrawScene* s = studio();
    // As after the first Done: the gum shown, the stroke buttons beside it gone.
    s->gumButton()->setVisible(true);
    s->strokePlusButton()->setVisible(false);
    s->strokeMinusButton()->setVisible(false);
    const Vec2 gum = onWindow(s->gumButton());
    // The button reports both the press and the lift. The press chooses the gum and sounds; the
    // lift follows within half a second and stays silent, but it ends the gum.
    touch(engine::TouchPhase::Began, {{0, gum}});
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    EXPECT_EQ(s->tool(), TattooTool::Gum);
    EXPECT_EQ(picture(s->gumButton()->normalImage()), "ph1_penal_1.png");
    touch(engine::TouchPhase::Ended, {{0, gum}});
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
    EXPECT_EQ(s->tool(), TattooTool::GumFinished);
    EXPECT_EQ(picture(s->gumButton()->normalImage()), "GUM_BUTTON.png");
    // Within 0.5 s: silent, but the gum is chosen; dragged onto the canvas it rubs.
    clearAudio();
    touch(engine::TouchPhase::Began, {{0, gum}});
    EXPECT_TRUE(playedEffects().empty());
    EXPECT_EQ(s->tool(), TattooTool::Gum);
    touch(engine::TouchPhase::Moved, {{0, onScreen({400, 600})}});
    touch(engine::TouchPhase::Moved, {{0, onScreen({410, 600})}});
    EXPECT_EQ(s->gumApplied(), TattooDrawScene::kGumApplied);
    touch(engine::TouchPhase::Ended, {{0, onScreen({410, 600})}});
    EXPECT_EQ(s->tool(), TattooTool::GumFinished);
    // Lets the half second of silence run out, so the next press is heard again.
    stepSeconds(0.5);
    touch(engine::TouchPhase::Began, {{0, gum}});
    EXPECT_EQ(timesPlayed("Tap Button.mp3"), 1u);
}

TEST_F(TattooCanvasTest, ClearEmptiesTheCanvasAndLeavesTheBrushAtZeroPointFour) {
    open();
    TattooDrawScene* s = studio();
    for (int i = 0; i < 5; ++i) {
        tapItem(s->strokePlusButton());
    }
    stroke(Vec2(300, 500), Vec2(400, 700));
    ASSERT_FALSE(canvasEmpty());
    tapItem(s->clearButton());
    EXPECT_TRUE(canvasEmpty());
    EXPECT_FLOAT_EQ(s->brush()->scaleX(), 0.4f);
    // The five plus taps took the stroke factor from 0.3 to 0.8, and clearing changed the brush's
    // scale without touching that factor. One step down therefore gives 0.8 - 0.1 = 0.7, not 0.4 -
    // 0.1 = 0.3.
    tapItem(s->strokeMinusButton());
    EXPECT_FLOAT_EQ(s->brush()->scaleX(), 0.7f);
}

TEST_F(TattooCanvasTest, StrokeFactorStepsInTenthsBetweenItsBounds) {
    open();
    TattooDrawScene* s = studio();
    // The factor is already at its lower bound of 0.3, so both taps leave it there.
    tapItem(s->strokeMinusButton());
    tapItem(s->strokeMinusButton());
    EXPECT_EQ(s->strokeFactor(), 0.3f);
    // From 0.3 to 3.0 is 27 steps of 0.1. The result is compared exactly, so rounding errors must
    // not build up over the steps.
    for (int i = 0; i < 27; ++i) {
        tapItem(s->strokePlusButton());
    }
    EXPECT_EQ(s->strokeFactor(), 3.0f);
    EXPECT_EQ(s->brush()->scaleX(), 3.0f);
    tapItem(s->strokePlusButton());
    EXPECT_EQ(s->strokeFactor(), 3.0f);
}

TEST_F(TattooCanvasTest, InMyTextTheStrokeButtonsSizeTheLabel) {
    open();
    TattooDrawScene* s = studio();
    tapItem(s->myTextButton());
    for (int i = 0; i < 5; ++i) {
        tapItem(s->strokePlusButton());
    }
    EXPECT_EQ(s->fontSize(), 75);
    EXPECT_FLOAT_EQ(s->textLabel()->fontSize(), 75);
    tapItem(s->strokePlusButton());
    EXPECT_EQ(s->fontSize(), 76);
    // The label stops growing at 75 although the counted size goes on to 76. Two minus taps then
    // bring the size to 74, and the label follows again once it is below 75.
    EXPECT_FLOAT_EQ(s->textLabel()->fontSize(), 75);
    EXPECT_TRUE(engine::Log::contains("Text Size is :: 76"));
    tapItem(s->strokeMinusButton());
    tapItem(s->strokeMinusButton());
    EXPECT_FLOAT_EQ(s->textLabel()->fontSize(), 74);
    // 64 steps would take 74 down to 10; the other 16 show that the size stops there. The stroke
    // factor is untouched by any of this.
    for (int i = 0; i < 80; ++i) {
        s->zoomMenuBtn_2();
    }
    EXPECT_EQ(s->fontSize(), 10);
    EXPECT_FLOAT_EQ(s->textLabel()->fontSize(), 10);
    EXPECT_FLOAT_EQ(s->strokeFactor(), 0.3f);
}

}  // namespace
