/*
 * Checks the face-painting layer by choosing tools and colours, drawing strokes and counting the
 * painted pixels that result. A tool press configures the brush, the stencil and whether drawing
 * is on, and a stroke leaves paint only where that setup allows it. Some changes keep the earlier
 * strokes and others wipe them, so the tests compare counts before and after. Selected_Brush,
 * isMoveStencil and the layer itself are shared with the scene, which is why each test starts from
 * a freshly built one.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/face_painting/FacePaintingTables.h"
#include "tests/activities/face_painting/FacePaintingFixture.h"

namespace {

using engine::Vec2;
using facetest::FacePaintingTest;

class PlayArea2PaintingTest : public FacePaintingTest {
  protected:
    // The phase-1 stencil's hole is centred on the mask sprite plus the layer's (10, 45).
    static constexpr Vec2 kFaceHole{366, 712};

    // The list takes no picks until 0.65 s after the press, so 0.7 s is the shortest round wait
    // that works.
    void openBlurList() {
        press(501);
        stepSeconds(0.7);
    }
    void paintFace() { strokeScene(kFaceHole, kFaceHole + Vec2(60, 0)); }
};

TEST_F(PlayArea2PaintingTest, BuildLeavesTheLayerWithoutAToolAndTheStencilHoleAtTheMask) {
    startReady();
    ASSERT_NE(freeHand, nullptr);
    EXPECT_EQ(freeHand->parent(), view());
    EXPECT_EQ(freeHand->position(), Vec2(10, 45));
    EXPECT_EQ(freeHand->localZOrder(), 3);
    EXPECT_EQ(Selected_Brush, 1);
    EXPECT_FALSE(isMoveStencil);
    EXPECT_EQ(view()->colorNumber(), 1);
    EXPECT_EQ(view()->swatch(1)->positionX(), 968);
    EXPECT_EQ(view()->blurListLayer()->positionX(), -300);
    // Without a configured tool the same stroke that paints in later tests must leave nothing.
    paintFace();
    EXPECT_EQ(paintedOnFace(), 0);
}

TEST_F(PlayArea2PaintingTest, ChangeMaskConfiguresEachModeAndKeepsOrWipesTheStrokes) {
    startReady();
    openBlurList();
    EXPECT_EQ(Selected_Brush, 5);
    EXPECT_TRUE(freeHand->stencilEnabled());
    EXPECT_TRUE(freeHand->drawingEnabled());
    // The offsets are the mask's position relative to (384, 512), here -28 and 155. If they drift
    // from the mask sprite, the visible hole and the paintable area no longer match.
    EXPECT_EQ(freeHand->stencilOffsetX(), 356 - 384);
    EXPECT_EQ(freeHand->stencilOffsetY(), 667 - 512);
    EXPECT_EQ(picture(view()->maskSpriteNode()), "Ph3_Book_2_FaceMask_Eraser.png");
    EXPECT_FLOAT_EQ(view()->maskSpriteNode()->scaleX(), 1.1f);
    paintFace();
    const int painted = paintedOnFace();
    EXPECT_GT(painted, 0);
    // A colour change keeps the strokes and the next strokes take the colour.
    tapCentre(view()->swatch(3));
    EXPECT_EQ(view()->colorNumber(), 3);
    // One sample of the colour source is enough to see that it was refilled with colour 3, while
    // the pixels already painted are left alone.
    EXPECT_EQ(freeHand->sourceArray().at(300, 600), (engine::Rgba{65, 156, 254, 255}));
    EXPECT_EQ(paintedOnFace(), painted);

    stepSeconds(2.6);
    press(505);
    EXPECT_EQ(Selected_Brush, 3);
    // The eraser works without the stencil, and choosing it keeps the strokes, as there would
    // otherwise be nothing to rub out.
    EXPECT_FALSE(freeHand->stencilEnabled());
    EXPECT_TRUE(freeHand->drawingEnabled());
    EXPECT_EQ(view()->eraserModeValue(), 1);
    EXPECT_EQ(paintedOnFace(), painted);
    stepSeconds(0.1);
    strokeScene(kFaceHole, kFaceHole + Vec2(60, 0));
    EXPECT_LT(paintedOnFace(), painted);

    // The eraser ended by the next press: drawing off until the next configuration.
    stepSeconds(2.6);
    press(503);
    EXPECT_EQ(view()->eraserModeValue(), 0);
    EXPECT_FALSE(freeHand->drawingEnabled());
    stepSeconds(2.6);
    press(501);
    EXPECT_EQ(paintedOnFace(), 0);
    EXPECT_TRUE(freeHand->drawingEnabled());
}

// The strokes run close to the layer's edges: scene y = 60 is only 15 above its origin at y = 45.
// A brush centred there can reach past the edge, which must neither paint nor index outside the
// arrays.
TEST_F(PlayArea2PaintingTest, StrokesAlongTheEdgesPaintNothingOutsideTheStencilAndStayInTheArrays) {
    startReady();
    openBlurList();
    strokeScene(Vec2(20, 60), Vec2(740, 60), 30);
    strokeScene(Vec2(760, 80), Vec2(760, 1000), 30);
    EXPECT_EQ(paintedPixels(0, 0, 768, 120), 0);
    EXPECT_EQ(paintedPixels(720, 0, 768, 1024), 0);
}

TEST_F(PlayArea2PaintingTest, SwatchesPageThroughTheThirtyColours) {
    startReady();
    openBlurList();
    EXPECT_EQ(view()->swatchUpItem()->opacity(), 150);
    clearAudio();
    tapCentre(view()->swatch(1));
    EXPECT_TRUE(playedEffects().empty()) << "the pulsing swatch is ignored";
    struct Row {
        int page;
        int n;
    };
    // The rows must be in rising page order, because the loop only pages down.
    for (const Row& row : {Row{1, 2}, Row{2, 5}, Row{4, 1}, Row{6, 5}}) {
        while (view()->colorPageNumber() < row.page) {
            tapOn(view()->swatchDownItem());
            stepSeconds(0.5);
        }
        tapCentre(view()->swatch(row.n));
        // Five swatches share a page and colours count from 1, so swatch 5 on page 6 is 5 + 5 * 5
        // = 30.
        const int expected = row.n + 5 * (row.page - 1);
        EXPECT_EQ(view()->colorNumber(), expected);
        const engine::Rgb rgb = facepaint::paintColors()[expected];
        EXPECT_EQ(freeHand->sourceArray().at(300, 600), (engine::Rgba{rgb.r, rgb.g, rgb.b, 255}));
        EXPECT_EQ(view()->swatch(row.n)->color(), rgb);
    }
    EXPECT_EQ(view()->swatchDownItem()->opacity(), 150);
    tapOn(view()->swatchDownItem());
    EXPECT_EQ(view()->colorPageNumber(), 6);
    stepSeconds(0.5);
    tapOn(view()->swatchUpItem());
    EXPECT_EQ(view()->colorPageNumber(), 5);
    // While a page turn fades the swatches in, they take no tap.
    tapCentre(view()->swatch(2));
    EXPECT_EQ(view()->colorNumber(), 30);
    stepSeconds(0.5);
    tapCentre(view()->swatch(2));
    // Page 5, swatch 2 gives 2 + 5 * 4 = 22.
    EXPECT_EQ(view()->colorNumber(), 22);
}

TEST_F(PlayArea2PaintingTest, BrushSizesGiveTheirToolsWipeAndCloseTheList) {
    startReady();
    for (int n : {1, 2, 3}) {
        press(501);
        // The list takes picks only 0.65 s after the press.
        stepSeconds(0.3);
        tapCentre(view()->blurBrush(3));
        // The early tap on size 3 would have selected tool 2, so a 5 here shows that it was
        // ignored.
        EXPECT_EQ(Selected_Brush, 5);
        stepSeconds(0.4);
        paintFace();
        ASSERT_GT(paintedOnFace(), 0);
        tapCentre(view()->blurBrush(n));
        // The array maps sizes 1, 2 and 3 to tools 4, 5 and 2; entry 0 only fills the unused
        // index.
        EXPECT_EQ(Selected_Brush, (std::array<int, 4>{0, 4, 5, 2}[n]));
        EXPECT_EQ(paintedOnFace(), 0);
        EXPECT_FALSE(view()->blurOpen());
        stepSeconds(2.6);
        EXPECT_EQ(view()->blurListLayer()->position(), Vec2(-300, 0));
    }
}

TEST_F(PlayArea2PaintingTest, WhereTwoSharpBrushesOverlapTheLaterSizeWins) {
    startReady();
    press(502);
    stepSeconds(0.7);
    ASSERT_TRUE(view()->sharpOpen());
    // The point is given in the list's own coordinates and converted, so it hits the overlap
    // wherever the list has moved to.
    tapAt(view()->sharpListLayer()->toWorldSpace(Vec2(55, 388)));
    EXPECT_EQ(Selected_Brush, 2);
}

TEST_F(PlayArea2PaintingTest, ClearAllAndThePhase2EraserHoldInputForHalfASecond) {
    startReady();
    openBlurList();
    paintFace();
    stepSeconds(2.0);
    pressItem(view()->clearAllItemNode());
    EXPECT_EQ(paintedOnFace(), 0);
    EXPECT_FALSE(freeHand->drawingEnabled());
    // A few frames pass before the check so that the hold has taken effect. The dispatcher must be
    // enabled again half a second later, or the scene would stay deaf to touches.
    stepFrames(3);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.5);
    EXPECT_TRUE(dispatcher().isEnabled());
    stepSeconds(2.0);
    goToPhase(2);
    press(514);
    EXPECT_EQ(Selected_Brush, 3);
    stepFrames(3);
    EXPECT_FALSE(dispatcher().isEnabled());
    stepSeconds(0.5);
    EXPECT_TRUE(dispatcher().isEnabled());
}

}  // namespace
