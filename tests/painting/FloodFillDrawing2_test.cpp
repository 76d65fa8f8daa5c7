/*
 * Drives a FloodFillDrawing2 layer through real touches and checks the pixels it leaves. The
 * fixture writes small known pictures, makes the layer and loads a grey canvas with a red top row.
 * Tests then load a source picture, choose a tool through Selected_Brush, drag, and compare the
 * canvas array or texture with the background. A stencil can limit where paint lands, and a touch
 * on its opaque part moves it instead. Most loaders switch input off until the next frame, so a
 * frame has to be stepped between loading and dragging.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/Random.h"
#include "painting/FloodFillDrawing2.h"
#include "tests/painting/PaintingFixture.h"

using engine::Rgba;
using engine::TouchPhase;
using engine::Vec2;

namespace {

constexpr Rgba kGrey{200, 200, 200, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr int kW = FloodFillDrawing2::kCanvasWidth;
constexpr int kH = FloodFillDrawing2::kCanvasHeight;

// The stencil fixture: 100 × 100, opaque white but for a transparent hole at columns 40..59 and
// rows 10..29 counted from the top.
Rgba stencilPixel(int x, int yFromTop) {
    // Centred on the 768 × 1024 canvas, this picture starts at x 334 and its top row is y 561. The
    // hole therefore lands at x 334 + 40 = 374 and, counted down from the top, at y 561 - 10 =
    // 551.
    return x >= 40 && x < 60 && yFromTop >= 10 && yFromTop < 30 ? kClear : kWhite;
}

class FloodFillDrawing2Test : public paintingtest::PaintingFixture {
  protected:
    void SetUp() override {
        PaintingFixture::SetUp();
        writeSolid("Pencil_Brush_Main.png", 10, 10, kWhite);
        writeSolid("Brush_Dot.png", 20, 20, kWhite);
        writeSolid("Pencil_Brush.png", 10, 10, kWhite);
        writeSolid("Plain_Brush.png", 12, 12, kWhite);
        writeSolid("Crayon_Brush.png", 8, 8, kWhite);
        // The pictures are plain except for a red top row, which lets a test see which way up a
        // loader stored them.
        auto redTop = [](Rgba rest) { return [rest](int, int y) { return y == 0 ? kRed : rest; }; };
        writePicture("FreeHandBackground_1.png", kW, kH, redTop(kGrey));
        writePicture("brush_Bg_Gray.png", kW, kH, redTop(kWhite));
        // The left half is transparent, so a picture drawn earlier can show through there.
        writePicture("Half.png", kW, kH, [](int x, int) { return x < 384 ? kClear : kWhite; });
        writePicture("Stencil.png", 100, 100, stencilPixel);
        // Reset here before the layer is made and again in TearDown, so that no test inherits the
        // tool or the stencil drag of another.
        Selected_Brush = 0;
        isMoveStencil = false;
        layer_ = makeLayer<FloodFillDrawing2>();
        // A fatal check in SetUp also skips the test body, which would otherwise use a null layer.
        ASSERT_NE(layer_, nullptr);
        layer_->createTexture("FreeHandBackground_1.png");
        ASSERT_NE(layer_->canvasTexture(), nullptr);
    }
    void TearDown() override {
        Selected_Brush = 0;
        isMoveStencil = false;
        PaintingFixture::TearDown();
    }
    // The tinted source in blue, and input back on.
    void loadBlueSource() {
        layer_->Change_Texture("brush_Bg_Gray.png", 50, kBlue);
        // Loading switches input off for a frame; without this step the next drag would be lost.
        stepFrames(1);
    }
    void placeStencil(Vec2 position) {
        // Read at scale 1. The point set next does not alter the stencil's pixels; it gives the
        // offset by which later lookups are shifted.
        layer_->ReadStencilData("Stencil.png", 1);
        layer_->setStencilPoint(position, engine::Rect(0, 0, 768, 1024));
        stepFrames(1);
    }
    // canvas() reads the layer's own pixel array and shown() reads the texture, so a test can
    // check that a change reached both.
    Rgba canvas(int x, int y) const { return layer_->canvasArray().at(x, y); }
    Rgba shown(int x, int y) const {
        return layer_->canvasTexture()->pixelAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    // Pixels that differ from the background, counted in a box.
    int painted(int x0, int y0, int x1, int y1) const {
        // The box is half open: x1 and y1 are not counted. Red in the top row is part of the
        // background and so counts as unpainted, but red anywhere else counts as paint.
        int n = 0;
        for (int x = x0; x < x1; ++x) {
            for (int y = y0; y < y1; ++y) {
                n += canvas(x, y) == kGrey || (y == kH - 1 && canvas(x, y) == kRed) ? 0 : 1;
            }
        }
        return n;
    }

    FloodFillDrawing2* layer_ = nullptr;
};

TEST_F(FloodFillDrawing2Test, InitialisationCapturesTheMasksInTheirCorner) {
    EXPECT_EQ(layer_->isZoomEraser(), 1);
    EXPECT_TRUE(layer_->drawingEnabled());
    EXPECT_FALSE(layer_->stencilEnabled());
    EXPECT_EQ(layer_->borderOffset(), 2);
    EXPECT_FALSE(layer_->cursor()->isVisible());
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
    EXPECT_EQ(layer_->dotMask().at(19, 0).a, 255);
    // The pencil at 0.6: a 6 × 6 brush at the low-x, high-row end of the 10 × 10 area.
    EXPECT_EQ(layer_->pencilMask().at(2, 8).a, 255);
    // The pencil covers columns 0 to 5 and rows 4 to 9, so (8, 8) misses by its column and (2, 1)
    // by its row.
    EXPECT_EQ(layer_->pencilMask().at(8, 8).a, 0);
    EXPECT_EQ(layer_->pencilMask().at(2, 1).a, 0);
    // The small dot lies in the same corner: near x 3 the mask is set, and at x 17 of the same row
    // it is not.
    EXPECT_EQ(layer_->smallDotMask().at(3, 17).a, 255);
    EXPECT_EQ(layer_->smallDotMask().at(17, 17).a, 0);
    EXPECT_EQ(layer_->getChildByTag(3895), nullptr);
}

struct LoadCase {
    const char* name;
    int loader;  // 0 createTexture (canvas), 1 eraser picture, 2 tinted source
    int redRow;  // where the picture's top row lands in the array
};

// Finds the red row in the array each loader fills. Row kH - 1 means the picture is stored bottom
// row first, and row 0 means top row first.
TEST_F(FloodFillDrawing2Test, LoadersPlacePicturesBottomRowFirstExceptTheTintedSource) {
    const LoadCase cases[] = {
        {"canvas", 0, kH - 1},
        {"eraser picture", 1, kH - 1},
        {"tinted source", 2, 0},
    };
    for (const LoadCase& c : cases) {
        const FloodFillDrawing2::Grid* grid = &layer_->canvasArray();
        if (c.loader == 1) {
            layer_->Change_Texture("brush_Bg_Gray.png");
            grid = &layer_->sourceArray();
            // The one-argument overload fills two arrays from the same picture: the source and the
            // background that the eraser restores.
            EXPECT_EQ(layer_->eraserBackgroundArray().at(9, c.redRow), kRed);
        } else if (c.loader == 2) {
            // A white tint leaves the colours as they are, so the red row can still be recognised.
            layer_->Change_Texture("brush_Bg_Gray.png", 50, kWhite);
            grid = &layer_->sourceArray();
        }
        EXPECT_EQ(grid->at(9, c.redRow), kRed) << c.name;
        // The mirrored row must not be red as well; this catches a picture whose rows are all one
        // colour or stored both ways.
        EXPECT_NE(grid->at(9, kH - 1 - c.redRow), kRed) << c.name;
        stepFrames(1);
    }
    // Loading sources has left the canvas texture alone: it still has its red row at the top and
    // grey at the bottom.
    EXPECT_EQ(shown(5, kH - 1), kRed);
    EXPECT_EQ(shown(5, 0), kGrey);
}

TEST_F(FloodFillDrawing2Test, TintedLoadsPileUpInTheirRenderTexture) {
    loadBlueSource();
    EXPECT_EQ(layer_->sourceArray().at(100, 500), kBlue);
    // Half.png is transparent left of x 384, so x 100 keeps the first picture's blue while x 600
    // takes the new red.
    layer_->Change_Texture("Half.png", 50, kRed);
    // Where the second picture is transparent the first one shows through.
    EXPECT_EQ(layer_->sourceArray().at(100, 500), kBlue);
    EXPECT_EQ(layer_->sourceArray().at(600, 500), kRed);
    EXPECT_EQ(layer_->getChildByTag(3333)->tag(), 3333);
    // Counts the children with this tag, because getChildByTag would still find one if each load
    // added another.
    size_t pictures = 0;
    for (engine::Node* child : layer_->children()) {
        pictures += child->tag() == 3333 ? 1 : 0;
    }
    EXPECT_EQ(pictures, 1u);
}

TEST_F(FloodFillDrawing2Test, CursorIsRestyledByType) {
    // Vec2 serves here as a plain pair of scale and picture width, so both can be compared at
    // once. Type 50 must change neither.
    const Vec2 before(layer_->cursor()->scaleX(), layer_->cursor()->contentSize().width);
    layer_->Change_Texture("brush_Bg_Gray.png", 50, kWhite);
    EXPECT_EQ(Vec2(layer_->cursor()->scaleX(), layer_->cursor()->contentSize().width), before);
    struct Case {
        int type;
        float scale;
        float width;
    };
    // The width tells which brush picture the cursor took: 12 is Plain_Brush.png, 8 is
    // Crayon_Brush.png, and the pencil pictures are 10. It is the unscaled width, so it stays 12
    // at scale 0.8.
    for (Case c : {Case{2, 0.8f, 12}, Case{1, 0.2f, 10}, Case{3, 1.0f, 8}}) {
        layer_->Change_Texture("brush_Bg_Gray.png", c.type, kWhite);
        EXPECT_FLOAT_EQ(layer_->cursor()->scaleX(), c.scale) << c.type;
        EXPECT_EQ(layer_->cursor()->contentSize().width, c.width) << c.type;
    }
    layer_->Change_Texture("FreeHandBackground_1.png");
    EXPECT_FLOAT_EQ(layer_->cursor()->scaleX(), 0.5f);
}

TEST_F(FloodFillDrawing2Test, EveryLoaderButCreateTextureBlocksInputForOneFrame) {
    auto& dispatcher = engine::Director::instance().eventDispatcher();
    EXPECT_TRUE(dispatcher.isEnabled());
    layer_->ClearAll("FreeHandBackground_1.png");
    EXPECT_FALSE(dispatcher.isEnabled());
    Selected_Brush = 2;
    drag(Vec2(300, 300), {Vec2(340, 300)});  // lost
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    // One frame is enough to bring input back, with no call to TouchOn.
    stepFrames(1);
    EXPECT_TRUE(dispatcher.isEnabled());
    layer_->ReadStencilData("Stencil.png", 1);
    EXPECT_FALSE(dispatcher.isEnabled());
    stepFrames(1);
    EXPECT_TRUE(dispatcher.isEnabled());
}

TEST_F(FloodFillDrawing2Test, ClearAllWipesStrokesAndKeepsTheSource) {
    loadBlueSource();
    Selected_Brush = 2;
    drag(Vec2(300, 300), {Vec2(340, 300)});
    ASSERT_GT(painted(0, 0, kW, kH), 0);
    layer_->ClearAll("FreeHandBackground_1.png");
    stepFrames(1);
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    EXPECT_EQ(shown(300, 295), kGrey);
    // The source is not loaded again; the blue paint shows that it survived the clearing.
    drag(Vec2(300, 300), {Vec2(340, 300)});
    EXPECT_EQ(canvas(300, 290), kBlue);
}

TEST_F(FloodFillDrawing2Test, StencilPointOffsetsAndArea) {
    struct Case {
        Vec2 position;
        int dx, dy;
    };
    // The offset is the position less the canvas centre (384, 512), cut towards zero: 300.5 - 384
    // = -83.5 gives -83, and 383.5 - 384 = -0.5 gives 0. Rounding down would give -84 and -1.
    for (Case c : {Case{Vec2(384, 512), 0, 0}, Case{Vec2(353, 670), -31, 158},
                   Case{Vec2(383.5f, 511.5f), 0, 0}, Case{Vec2(300.5f, 400), -83, -112}}) {
        layer_->setStencilPoint(c.position, engine::Rect(0, 0, 768, 1024));
        EXPECT_EQ(layer_->stencilOffsetX(), c.dx);
        EXPECT_EQ(layer_->stencilOffsetY(), c.dy);
    }
    EXPECT_EQ(layer_->areaRect(), engine::Rect(5, 5, 758, 1019));
}

TEST_F(FloodFillDrawing2Test, StencilTestOffsetsInsideTheAreaAndTreatsOutsideAsOpaque) {
    layer_->setStencilPoint(Vec2(384, 512), engine::Rect(0, 0, 768, 1024));
    // Outside the area, before any touch: touchInArea is still 0.
    EXPECT_FALSE(layer_->isDrawInsideStencil(2, 100));
    EXPECT_EQ(layer_->touchInArea(), 0);
    // No stencil has been read yet, and such an empty stencil lets paint through inside the area.
    // The query also has a side effect: it sets touchInArea.
    EXPECT_TRUE(layer_->isDrawInsideStencil(100, 100));
    EXPECT_EQ(layer_->touchInArea(), 1);
    // Row 993 is the last that passes in this column.
    EXPECT_TRUE(layer_->isDrawInsideStencil(100, 993));
    EXPECT_FALSE(layer_->isDrawInsideStencil(100, 994));
    placeStencil(Vec2(484, 462));  // offset (100, -50)
    // The hole stands at x 374..393, y 532..551 of the stencil: at x 474..493, y 482..501 here.
    EXPECT_TRUE(layer_->isDrawInsideStencil(474, 482));
    EXPECT_TRUE(layer_->isDrawInsideStencil(493, 501));
    EXPECT_FALSE(layer_->isDrawInsideStencil(494, 501));
    EXPECT_FALSE(layer_->isDrawInsideStencil(474, 502));
    // The hole's place before the offset is now opaque, since (374, 532) looks up (274, 582), left
    // of the picture.
    EXPECT_FALSE(layer_->isDrawInsideStencil(374, 532));
    // Outside the area no offset applies: (2, y) reads the stencil's own column 2 (opaque white).
    EXPECT_FALSE(layer_->isDrawInsideStencil(2, 300));
    // Offsets that reach past the stencil read as opaque, never past the array.
    layer_->setStencilPoint(Vec2(384 + 5000, 512 - 5000), engine::Rect(0, 0, 768, 1024));
    // With offset (5000, -5000) this point looks up (-4300, 5900), far outside the array.
    EXPECT_FALSE(layer_->isDrawInsideStencil(700, 900));
    EXPECT_FALSE(layer_->checkStencilCondition(-1, 0));
    EXPECT_FALSE(layer_->checkStencilCondition(768, 0));
}

TEST_F(FloodFillDrawing2Test, StencilHoleAtAnOffsetPaintsExactlyThere) {
    loadBlueSource();
    placeStencil(Vec2(484, 462));
    layer_->isStencilEnabled(true);
    for (int tool : {2, 5}) {
        // The start (484, 492) looks up (384, 542), inside the hole, so the touch paints and does
        // not pick up the stencil.
        Selected_Brush = tool;
        // Starting inside the hole paints; the dabs sweep far past it.
        drag(Vec2(484, 492), {Vec2(560, 492), Vec2(420, 470)});
        EXPECT_FALSE(isMoveStencil);
    }
    // Guards the next check, which two empty counts would also satisfy.
    EXPECT_GT(painted(474, 482, 494, 502), 50);
    // The whole canvas holds no more paint than the hole does, so nothing leaked outside it.
    EXPECT_EQ(painted(0, 0, kW, kH), painted(474, 482, 494, 502));
}

// One tool with the stencil on or off. paints says whether a stroke leaves any pixel, and rowStep
// is 1 when the dab fills every row and 2 when it fills every second one.
struct ToolCase {
    int tool;
    bool stencil;
    bool paints;
    int rowStep;
};

// Tools 2 and 3 paint in both states, while 4 and 5 need the stencil switched on.
TEST_F(FloodFillDrawing2Test, ToolsPaintTheSourceUnderTheirDabByTheirStencilRule) {
    const ToolCase cases[] = {
        {2, false, true, 2}, {3, false, true, 1}, {4, false, false, 2}, {5, false, false, 1},
        {2, true, true, 2},  {3, true, true, 1},  {4, true, true, 2},   {5, true, true, 1},
    };
    // A transparent stencil over the whole area.
    layer_->setStencilPoint(Vec2(384, 512), engine::Rect(0, 0, 768, 1024));
    for (const ToolCase& c : cases) {
        // Each row starts from a clean canvas; otherwise paint from the previous tool would count
        // for this one.
        layer_->ClearAll("FreeHandBackground_1.png");
        stepFrames(1);
        layer_->Change_Texture("brush_Bg_Gray.png", 50, kBlue);
        stepFrames(1);
        // The eraser copies the source too; give it the blue one.
        layer_->isStencilEnabled(c.stencil);
        Selected_Brush = c.tool;
        drag(Vec2(300.5f, 600.5f), {Vec2(303.5f, 600.5f)});
        const int n = painted(0, 0, kW, kH);
        EXPECT_EQ(n > 0, c.paints) << c.tool << " stencil " << c.stencil;
        if (!c.paints) {
            continue;
        }
        // Dab corners at x 280, 281, 282 (cursor at -20), every second column from each; rows
        // where the tool's mask holds its scaled brush.
        const int y = c.tool == 4 ? 562 + 8 : c.tool == 5 ? 590 + 10 : 590 + 2;
        // The touch at y 600.5 puts the dab's corner at row 590, or 562 for tool 4, whose cursor
        // is 28 lower. The row added to that is one where the tool's mask is set.
        EXPECT_EQ(canvas(280, y), kBlue) << c.tool;
        EXPECT_EQ(shown(280, y), kBlue) << c.tool;
        // The next row up lies inside the mask too, so a gap there comes from the row step and not
        // from the brush's shape.
        EXPECT_EQ(canvas(280, y + 1) == kBlue, c.rowStep == 1) << c.tool;
        // One column left of the first corner, so it shows where the dab begins.
        EXPECT_EQ(canvas(279, y), kGrey) << c.tool;
    }
}

TEST_F(FloodFillDrawing2Test, EraserRestoresTheEraserBackground) {
    loadBlueSource();
    Selected_Brush = 2;
    drag(Vec2(300, 300), {Vec2(360, 300)});
    ASSERT_EQ(canvas(300, 290), kBlue);
    // The plain load makes the original picture the eraser's background; the canvas itself still
    // holds the blue stroke.
    layer_->Change_Texture("FreeHandBackground_1.png");
    stepFrames(1);
    Selected_Brush = 3;
    // Same path as the painted stroke, so the eraser's dabs must cover every blue pixel for the
    // count to reach 0.
    drag(Vec2(300, 300), {Vec2(360, 300)});
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    EXPECT_EQ(shown(300, 290), kGrey);
}

TEST_F(FloodFillDrawing2Test, ShortMovesPaintNothingAndPlacementsStepOneUnit) {
    loadBlueSource();
    Selected_Brush = 5;
    layer_->isStencilEnabled(true);
    // A probe for uploads: the mark goes into the texture but not into the canvas array, and it
    // shows among the uploaded pixels only after the layer uploads the texture again. The one-unit
    // move must not cause that, and the longer one must.
    layer_->canvasTexture()->setPixelAt(Vec2(10, 10), kRed);
    drag(Vec2(300, 300), {Vec2(301, 300)});
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    EXPECT_NE(paintingtest::uploadedPixel(layer_->canvasTexture(), 10, 10), kRed);
    // 3.5 units: placements at k = 0, 1, 2; the cursor stays on the last.
    drag(Vec2(300, 300), {Vec2(303.5f, 300)});
    // At k = 2 the touch point is (302, 300), and the cursor stands 20 left of it and 10 below.
    EXPECT_EQ(layer_->cursor()->position(), Vec2(282, 290));
    EXPECT_EQ(paintingtest::uploadedPixel(layer_->canvasTexture(), 10, 10), kRed);
    // The pencil's cursor stands 28 units lower.
    Selected_Brush = 4;
    drag(Vec2(300, 300), {Vec2(303.5f, 300)});
    // 28 below the other tools' row: 290 - 28 = 262.
    EXPECT_EQ(layer_->cursor()->position(), Vec2(282, 262));
}

TEST_F(FloodFillDrawing2Test, TouchesOnTheOpaqueStencilDragItInstead) {
    loadBlueSource();
    placeStencil(Vec2(484, 462));
    layer_->isStencilEnabled(true);
    Selected_Brush = 2;
    // Less the offset (100, -50) this is (350, 520), on the picture but left of its hole, so it is
    // opaque and the touch takes hold of the stencil.
    test::sendTouch(TouchPhase::Began, 1, Vec2(450, 470));
    EXPECT_TRUE(isMoveStencil);
    // This point looks up (390, 540), inside the hole, yet nothing is painted: what a touch does
    // is settled when it begins and holds until it ends.
    test::sendTouch(TouchPhase::Moved, 1, Vec2(490, 490));
    test::sendTouch(TouchPhase::Ended, 1, Vec2(490, 490));
    EXPECT_FALSE(isMoveStencil);
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    // Outside the area a touch never drags.
    test::sendTouch(TouchPhase::Began, 1, Vec2(2, 2));
    EXPECT_FALSE(isMoveStencil);
    test::sendTouch(TouchPhase::Ended, 1, Vec2(2, 2));
    // The activity's own flag blocks the next touch and is cleared when it ends.
    isMoveStencil = true;
    // The start lies in the hole and would paint, so the flag alone is what stops this stroke.
    drag(Vec2(484, 492), {Vec2(530, 492)});
    EXPECT_FALSE(isMoveStencil);
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
    // Tool 1: claimed, nothing painted.
    Selected_Brush = 1;
    test::sendTouch(TouchPhase::Began, 2, Vec2(484, 492));
    // The touch is still active, so the layer claimed it although tool 1 paints nothing.
    EXPECT_TRUE(engine::Director::instance().eventDispatcher().activeTouchCount() == 1);
    test::sendTouch(TouchPhase::Moved, 2, Vec2(530, 492));
    test::sendTouch(TouchPhase::Ended, 2, Vec2(530, 492));
    EXPECT_EQ(painted(0, 0, kW, kH), 0);
}

// Each moving touch asks for the tool's sound, but a new play has to wait until the tool's pause
// has passed since the last one.
TEST_F(FloodFillDrawing2Test, ToolSoundsAreThrottledByTheLayersDelayInsideTheirRectangle) {
    loadBlueSource();
    struct Case {
        int tool;
        const char* sound;
        double pause;
    };
    for (Case c : {Case{3, "Eraser_Move.mp3", 0.8}, Case{5, "color paint.mp3", 0.82}}) {
        Selected_Brush = c.tool;
        test::sendTouch(TouchPhase::Began, 1, Vec2(300, 500));
        test::sendTouch(TouchPhase::Moved, 1, Vec2(310, 500));
        EXPECT_EQ(effectPlays(c.sound), 1u);
        // Stops 0.05 s short of the pause, and the 0.1 s step below then passes it. For the eraser
        // that is 0.75 s, still silent, and then 0.85 s, past 0.8.
        stepSeconds(c.pause - 0.05);
        test::sendTouch(TouchPhase::Moved, 1, Vec2(320, 500));
        EXPECT_EQ(effectPlays(c.sound), 1u);
        stepSeconds(0.1);
        test::sendTouch(TouchPhase::Moved, 1, Vec2(330, 500));
        EXPECT_EQ(effectPlays(c.sound), 2u);
        // The newest audio call is the second play just counted, so this is the id that must stop
        // when the touch ends.
        const uint32_t id = engine::AudioEngine::instance().calls().back().id;
        test::sendTouch(TouchPhase::Ended, 1, Vec2(330, 500));
        EXPECT_FALSE(engine::AudioEngine::instance().isEffectPlaying(id));
        // Lets the pause run out, so that silence in the next drag is due to its place and not to
        // the throttle.
        stepSeconds(1);
        // Outside (183..523, 400..840): silent.
        drag(Vec2(530, 500), {Vec2(560, 500)});
        EXPECT_EQ(effectPlays(c.sound), 2u);
    }
}

TEST_F(FloodFillDrawing2Test, StrokesAlongTheEdgesStayInsideTheArrays) {
    loadBlueSource();
    layer_->isStencilEnabled(true);
    // The offset (700, -900) moves most stencil lookups off the array, which adds to the strain of
    // strokes off the canvas.
    placeStencil(Vec2(384 + 700, 512 - 900));
    for (int tool : {2, 3, 4, 5, 6}) {
        Selected_Brush = tool;
        for (bool stencil : {false, true}) {
            layer_->isStencilEnabled(stencil);
            // The path leaves the canvas on all four sides, so dabs begin at negative columns and
            // rows and reach past the last ones.
            drag(Vec2(-30, -30), {Vec2(-30, 5), Vec2(800, 5), Vec2(800, 1100), Vec2(760, -40)});
            drag(Vec2(767, 1023), {Vec2(700, 1023), Vec2(767, 0)});
        }
    }
    // Dabs reaching past the left and bottom edges paint their inside part.
    EXPECT_EQ(canvas(0, 0), layer_->sourceArray().at(0, 0));
    EXPECT_NE(canvas(0, 0), kGrey);
}

TEST_F(FloodFillDrawing2Test, CrayonFillsSmallCirclesWhereTheCanvasDiffersFromTheSource) {
    loadBlueSource();
    Selected_Brush = 6;
    drag(Vec2(300, 300), {Vec2(310, 300)});
    EXPECT_FLOAT_EQ(layer_->cursor()->scaleX(), 0.7f);
    EXPECT_EQ(canvas(302, 302), kBlue);
    // Unlike the dab tools, the crayon leaves this pixel just left of the touch unpainted.
    EXPECT_EQ(canvas(295, 300), kGrey);
    // A fixed seed, so the strokes are the same in each run and a failure can be repeated.
    engine::Random random(5);
    for (int i = 0; i < 40; ++i) {
        // With uniform() between 0 and 1, even rounds start at x -10 to 10 and odd ones at 758 to
        // 778, on both sides of the left and right edges. y runs from -10 to 1034, past top and
        // bottom.
        const Vec2 a(random.uniform() * 20 - 10 + (i % 2) * 768, random.uniform() * 1044 - 10);
        drag(a, {a + Vec2(random.uniform() * 8, random.uniform() * 8)});
    }
    // Centred on two opposite corner pixels, so part of each circle falls off the canvas. No pixel
    // is compared afterwards; the calls just have to return.
    layer_->circlePoints(0, 0, 4, 3, 255);
    layer_->drawCircle(767, 1023, 4, 255);
}

TEST_F(FloodFillDrawing2Test, RepeatedStencilReadsReuseOneRenderTexture) {
    layer_->ReadStencilData("Stencil.png", 1);
    // Counted after the first read, which may add its render texture; the later reads must add
    // nothing.
    const size_t children = layer_->childCount();
    for (float scale : {0.5f, 1.5f, 2.0f}) {
        layer_->ReadStencilData("Stencil.png", scale);
    }
    EXPECT_EQ(layer_->childCount(), children);
    // Scale 2: the box is x 284..483, y 412..611; the hole x 364..403, y 552..591.
    EXPECT_EQ(layer_->stencilArray().at(383, 570), kClear);
    // At scale 1 this pixel lay in the hole. Now it is in the opaque strip below it, so nothing of
    // the earlier, smaller stencils is left.
    EXPECT_EQ(layer_->stencilArray().at(383, 540), kWhite);
    // Left of the scaled picture, which starts at x 284: what the picture does not cover reads as
    // opaque.
    EXPECT_EQ(layer_->stencilArray().at(200, 512), kWhite);
}

TEST_F(FloodFillDrawing2Test, MembersNothingCallsDoWhatTheySay) {
    layer_->SetBrushSize(0.8f);
    EXPECT_EQ(layer_->isZoomEraser(), 0);
    EXPECT_FLOAT_EQ(layer_->eraserCursor()->scaleX(), 0.8f);
    layer_->SetBrushSize(2);
    EXPECT_EQ(layer_->isZoomEraser(), 1);
    EXPECT_FLOAT_EQ(layer_->eraserCursor()->scaleX(), 2);
    layer_->setBorderOffset(1);
    // The request for 1 is ignored and the offset stays at 2; the 5 below is taken.
    EXPECT_EQ(layer_->borderOffset(), 2);
    layer_->setBorderOffset(5);
    EXPECT_EQ(layer_->borderOffset(), 5);
    EXPECT_FALSE(layer_->CheckBorder(0, 5));
    EXPECT_TRUE(layer_->CheckBorder(767, 1023));
    EXPECT_FALSE(layer_->CheckBorder(768, 5));
    loadBlueSource();
    // The source is blue here and the canvas grey, so the two differ at this point. The next one
    // is off the canvas and is refused.
    EXPECT_TRUE(layer_->CheckColor(5, 5));
    EXPECT_FALSE(layer_->CheckColor(-1, 5));
    layer_->Change_Texture("FreeHandBackground_1.png");
    stepFrames(1);
    Selected_Brush = 3;
    // Canvas and eraser background are both grey at this point, so the eraser has nothing to
    // restore; with tool 2 the same point passes.
    EXPECT_FALSE(layer_->checkEraserColor(5, 5));
    Selected_Brush = 2;
    EXPECT_TRUE(layer_->checkEraserColor(5, 5));
    layer_->DrawPixelAt(5, 5, 0);
    EXPECT_EQ(canvas(5, 5), kGrey);
    // MoveCode copies the source under the cursor's box at each unit of the last move.
    Selected_Brush = 1;
    loadBlueSource();
    // Tool 1 takes the touch without painting, so the move is remembered while the canvas stays
    // grey for MoveCode to work on.
    drag(Vec2(300, 300), {Vec2(320, 300)});
    Selected_Brush = 2;
    layer_->MoveCode();
    EXPECT_FLOAT_EQ(layer_->cursor()->scaleX(), 1.5f);
    EXPECT_EQ(canvas(300, 300), kBlue);
    // The box is 15 rows high, 300 to 314. It is copied at each unit of the move, so its columns
    // reach beyond the end point at 320.
    EXPECT_EQ(canvas(333, 314), kBlue);
    EXPECT_EQ(canvas(335, 300), kGrey);
    EXPECT_EQ(canvas(300, 315), kGrey);
    layer_->TouchOff();
    EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled());
    // The event dispatcher is shared, so input is switched on again before the test ends.
    layer_->TouchOn();
    layer_->stopSFX();
}

}  // namespace
