/*
 * Drives the two paint layers with scripted drags and checks single pixels of what they leave
 * behind. Each fixture first writes small pictures, then makes a layer and gives it a canvas with
 * createTexture; a test picks a paint source with Change_Texture and drags over the canvas. A move
 * turns into stamps of the brush picture at fixed steps, and each stamped pixel combines the
 * source with what the layer remembers for that place. Expected coordinates follow from the brush
 * size: the stamp's corner is its centre minus half the brush, and canvas row 0 is the lowest.
 */
#include <gtest/gtest.h>

#include "painting/SpriteFloodFill.h"
#include "painting/SpriteFloodFillMask.h"
#include "tests/painting/PaintingFixture.h"

using engine::Rgb;
using engine::Rgba;
using engine::Vec2;

namespace {

constexpr Rgba kWhite{255, 255, 255, 255};
// White with alpha 0 is the state of a canvas pixel that no stamp has reached. It is as invisible
// as kClear but differs in the colour channels, so the tests can tell an untouched pixel from one
// that was painted with transparency.
constexpr Rgba kFresh{255, 255, 255, 0};
constexpr Rgba kClear{0, 0, 0, 0};
constexpr Rgba kBlue{0, 0, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};

// A 5 × 5 brush that is not symmetric top to bottom: its top row is opaque, below it the
// left pixel has alpha 101 and the one below that alpha 100.
Rgba brushPixel(int x, int yFromTop) {
    if (yFromTop == 0) {
        return {255, 255, 255, 255};
    }
    // The alphas 101 and 100 lie on the two sides of the paint threshold: a brush pixel counts
    // only when its alpha is above 100. Both sit in column 0, so each lands on a canvas column no
    // other brush pixel of its row paints.
    if (x == 0 && yFromTop == 1) {
        return {255, 255, 255, 101};
    }
    if (x == 0 && yFromTop == 2) {
        return {255, 255, 255, 100};
    }
    return kClear;
}

// Sets up a 32 × 32 canvas with a 5 × 5 brush. Because the canvas and all sources have the same
// size, a source pixel and the canvas pixel it paints share their coordinates.
class SpriteFloodFillTest : public paintingtest::PaintingFixture {
  protected:
    void SetUp() override {
        // The base fixture goes first, then the pictures, then the layer: the layer needs the
        // brush picture, and createTexture and Change_Texture look up the others by name.
        PaintingFixture::SetUp();
        writePicture("Pencil_Brush.png", 5, 5, brushPixel);
        writeSolid("BlankPaper.png", 32, 32, kWhite);
        writeSolid("Pattern_blue.png", 32, 32, kBlue);
        writeSolid("Pattern_clear.png", 32, 32, kClear);
        // The one source with a different top row; it shows which end of the picture becomes row 0
        // of the source array.
        writePicture("Red_top.png", 32, 32, [](int, int y) {
            return y == 0 ? kRed : Rgba{0, 255, 0, 255};
        });
        layer_ = makeLayer<SpriteFloodFill>();
        // ASSERT leaves SetUp at once on a null layer, so the call below never goes through a null
        // pointer.
        ASSERT_NE(layer_, nullptr);
        layer_->createTexture(engine::Sprite::create("BlankPaper.png"), "BlankPaper.png");
    }
    // Reads the pixel held by the canvas texture, not the uploaded one;
    // paintingtest::uploadedPixel shows the other side, and the two differ until a move uploads.
    Rgba canvas(int x, int y) const {
        return layer_->canvasTexture()->pixelAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    // One move event from `from` to `to`.
    static void stroke(Vec2 from, Vec2 to) { drag(from, {to}); }

    SpriteFloodFill* layer_ = nullptr;
};

// The brush keeps the picture's row order, row 0 being the top, while the canvas counts rows from
// the bottom. Brush row 0 therefore lands on canvas row 8, row 1 on row 9 and row 2 on row 10. The
// move is 2 long, which gives exactly one stamp, at its start.
TEST_F(SpriteFloodFillTest, BrushIsReadTopRowFirstAndStampedMirrored) {
    EXPECT_EQ(layer_->brushPixel(3, 0).a, 255);
    EXPECT_EQ(layer_->brushPixel(0, 1).a, 101);
    EXPECT_EQ(layer_->brushPixel(0, 2).a, 100);
    EXPECT_EQ(layer_->canvasWidth(), 32);
    EXPECT_EQ(canvas(5, 5), kFresh);

    // A stamp centred on (10.5, 10.5) has its corner at (8, 8): the brush's top row lands on
    // the lowest canvas row.
    stroke(Vec2(10.5f, 10.5f), Vec2(12.5f, 10.5f));
    for (int x = 8; x <= 12; ++x) {
        EXPECT_EQ(canvas(x, 8), kWhite) << x;  // painted before any Change_Texture: white
    }
    EXPECT_EQ(canvas(7, 8), kFresh);
    EXPECT_EQ(canvas(13, 8), kFresh);
    EXPECT_EQ(canvas(8, 9), kWhite);  // alpha 101 paints
    EXPECT_EQ(canvas(9, 9), kFresh);
    EXPECT_EQ(canvas(8, 10), kFresh);  // alpha 100 does not
    EXPECT_EQ(canvas(8, 12), kFresh);
}

TEST_F(SpriteFloodFillTest, StampsEveryFourUnitsFromThePreviousPointNeverAtTheTouchPoint) {
    // Length 10: stamps centred at x 10.5, 14.5 and 18.5 (columns 8..20 of the top row).
    stroke(Vec2(10.5f, 10.5f), Vec2(20.5f, 10.5f));
    // The stamps' corners are at x 8, 12 and 16, so neighbours share one column: 8..12, 12..16 and
    // 16..20 leave no gap in row 8.
    EXPECT_EQ(canvas(8, 8), kWhite);
    EXPECT_EQ(canvas(20, 8), kWhite);
    EXPECT_EQ(canvas(21, 8), kFresh);
    // Brush column 0 of row 1 has alpha 101 and marks the left edge of each stamp, so row 9 shows
    // where the stamps began.
    for (int x : {8, 12, 16}) {
        EXPECT_EQ(canvas(x, 9), kWhite) << x;
    }
    EXPECT_EQ(canvas(18, 9), kFresh);  // a stamp at the touch point would have painted it
}

// A move of length 1 is too short for a stamp, yet it still has to send the texture up. The red
// pixel is set by hand beforehand and serves as the marker: it is missing from the uploaded copy
// before the move and present after it.
TEST_F(SpriteFloodFillTest, ShortMoveStampsNothingButUploads) {
    layer_->canvasTexture()->setPixelAt(Vec2(3, 3), kRed);
    EXPECT_EQ(paintingtest::uploadedPixel(layer_->canvasTexture(), 3, 3).a, 0);
    stroke(Vec2(10.5f, 10.5f), Vec2(11.5f, 10.5f));
    EXPECT_EQ(canvas(8, 8), kFresh);
    EXPECT_EQ(paintingtest::uploadedPixel(layer_->canvasTexture(), 3, 3), kRed);
}

// The third argument of Change_Texture tells a pattern (true) from a plain colour (false). A
// colour source is multiplied by the tint, so white paper with blue gives blue; a pattern keeps
// its own pixels.
TEST_F(SpriteFloodFillTest, SourcePicturesLandBottomRowFirstAndTinted) {
    layer_->Change_Texture("Red_top.png", Rgb{255, 255, 255}, true);
    // Picture row 0 of 32 ends up in array row 31.
    EXPECT_EQ(layer_->sourceArray().at(4, 31), kRed);
    EXPECT_EQ(layer_->sourceArray().at(4, 0), (Rgba{0, 255, 0, 255}));
    layer_->Change_Texture("BlankPaper.png", Rgb{0, 0, 255}, false);
    EXPECT_EQ(layer_->sourceArray().at(4, 0), kBlue);
    // A pattern is not tinted.
    layer_->Change_Texture("BlankPaper.png", Rgb{0, 0, 255}, true);
    EXPECT_EQ(layer_->sourceArray().at(4, 0), kWhite);
    const size_t children = layer_->childCount();
    // A picture that can't be found must leave the source as it was, here still the untinted
    // white, and must not add a child to the layer.
    layer_->Change_Texture("Missing.png", Rgb{0, 0, 0}, false);
    EXPECT_EQ(layer_->sourceArray().at(4, 0), kWhite);
    EXPECT_EQ(layer_->childCount(), children);
}

// The layer remembers the last colour and the last pattern of each pixel separately and derives
// the canvas pixel from both. All strokes repeat the same single stamp, and (9, 8) lies in its
// opaque row, so that pixel goes through every step in turn. The order of the steps matters, as
// each one builds on what the one before stored.
TEST_F(SpriteFloodFillTest, PixelRuleBlendsRemembersAndUncovers) {
    const Vec2 a(10.5f, 10.5f);
    const Vec2 b(12.5f, 10.5f);
    // Never coloured, transparent pattern: nothing changes.
    layer_->Change_Texture("Pattern_clear.png", Rgb{}, true);
    stroke(a, b);
    EXPECT_EQ(canvas(9, 8), kFresh);

    layer_->Change_Texture("Pattern_blue.png", Rgb{}, true);
    stroke(a, b);
    EXPECT_EQ(canvas(9, 8), kBlue);
    EXPECT_EQ(layer_->patternArray().at(9, 8), kBlue);

    layer_->Change_Texture("BlankPaper.png", Rgb{255, 0, 0}, false);
    stroke(a, b);
    // Half of the remembered blue and half of the new red: (0 + 255) / 2 = 127 in red and in blue,
    // and alpha (255 + 255) / 2 = 255. The stroke with a colour leaves the pattern entry alone.
    EXPECT_EQ(canvas(9, 8), (Rgba{127, 0, 127, 255}));
    EXPECT_EQ(layer_->colorArray().at(9, 8), kRed);
    EXPECT_EQ(layer_->patternArray().at(9, 8), kBlue);

    layer_->Change_Texture("Pattern_clear.png", Rgb{}, true);
    stroke(a, b);
    // A transparent pattern replaces the remembered blue, and with no visible pattern left the
    // remembered red shows unmixed again.
    EXPECT_EQ(canvas(9, 8), kRed);
    EXPECT_EQ(layer_->patternArray().at(9, 8), kClear);
}

// The counterpart to the step above: with a pattern but no colour remembered, taking the pattern
// away leaves nothing to uncover. The pixel becomes (0, 0, 0, 0) and doesn't return to the fresh
// white with alpha 0.
TEST_F(SpriteFloodFillTest, PatternOverNeverColouredPixelTurnsTransparentBlack) {
    layer_->Change_Texture("Pattern_blue.png", Rgb{}, true);
    stroke(Vec2(10.5f, 10.5f), Vec2(12.5f, 10.5f));
    layer_->Change_Texture("Pattern_clear.png", Rgb{}, true);
    stroke(Vec2(10.5f, 10.5f), Vec2(12.5f, 10.5f));
    EXPECT_EQ(canvas(9, 8), kClear);
}

TEST_F(SpriteFloodFillTest, StampsAcrossTheLeftEdgeTruncateTowardZero) {
    // Corner (-1.5, 8): brush columns at -1.5 (cut), -0.5 and 0.5 (both column 0), 1.5, 2.5.
    stroke(Vec2(1.0f, 10.5f), Vec2(3.0f, 10.5f));
    EXPECT_EQ(canvas(0, 8), kWhite);
    EXPECT_EQ(canvas(2, 8), kWhite);
    EXPECT_EQ(canvas(3, 8), kFresh);
    EXPECT_EQ(canvas(0, 9), kFresh);  // the alpha-101 column is cut off
    // Past the bottom and top edges nothing is written and nothing is read outside.
    stroke(Vec2(10.5f, -3.0f), Vec2(20.5f, -3.0f));
    // The first stamp has its corner at (28, 29), so its last brush column would fall on column
    // 32, one past the canvas; the later stamps lie further out.
    stroke(Vec2(30.5f, 31.5f), Vec2(40.5f, 40.5f));
    EXPECT_EQ(canvas(10, 0), kFresh);
}

TEST_F(SpriteFloodFillTest, DisabledLayerClaimsNothing) {
    // Cleared before the finger goes down, so the layer must not take the touch at all: no paint,
    // no sound and no touch left active.
    layer_->isPaintEnabled = false;
    stroke(Vec2(10.5f, 10.5f), Vec2(20.5f, 10.5f));
    EXPECT_EQ(canvas(10, 8), kFresh);
    EXPECT_EQ(effectPlays("eraser 2.mp3"), 0u);
    EXPECT_EQ(engine::Director::instance().eventDispatcher().activeTouchCount(), 0u);
}

TEST_F(SpriteFloodFillTest, PaintSoundOverTheOutlineAtMostOncePerPauseStoppedOnLift) {
    EXPECT_EQ(layer_->outlineRect(), engine::Rect(0, 0, 32, 32));
    // The last argument keeps the finger down, so the Moved and Ended events below continue this
    // touch with id 1. Two moves in quick succession start one sound.
    drag(Vec2(10.5f, 10.5f), {Vec2(20.5f, 10.5f), Vec2(25.5f, 10.5f)}, false);
    EXPECT_EQ(effectPlays("eraser 2.mp3"), 1u);
    // After 0.7 s a move is still silent, after another 0.1 s it plays again. The silent move in
    // between doesn't restart the pause, or the second play would not come yet.
    stepSeconds(0.7);
    test::sendTouch(engine::TouchPhase::Moved, 1, Vec2(10.5f, 10.5f));
    EXPECT_EQ(effectPlays("eraser 2.mp3"), 1u);
    stepSeconds(0.1);
    test::sendTouch(engine::TouchPhase::Moved, 1, Vec2(20.5f, 10.5f));
    EXPECT_EQ(effectPlays("eraser 2.mp3"), 2u);
    // The id of the newest audio call is taken before the lift, to ask afterwards whether that
    // very sound was stopped.
    const uint32_t latest = engine::AudioEngine::instance().calls().back().id;
    test::sendTouch(engine::TouchPhase::Ended, 1, Vec2(20.5f, 10.5f));
    EXPECT_FALSE(engine::AudioEngine::instance().isEffectPlaying(latest));
    // Away from the outline: silent.
    stepSeconds(1);
    // A second has gone by, so the pause can't be what keeps this stroke silent; only its place
    // outside the 32 × 32 outline can.
    stroke(Vec2(100, 100), Vec2(140, 100));
    EXPECT_EQ(effectPlays("eraser 2.mp3"), 2u);
}

// Pictures larger than the arrays are clipped to them.
class OversizedPicturesTest : public paintingtest::PaintingFixture {};

TEST_F(OversizedPicturesTest, CanvasAndBrushAreClippedToTheArrays) {
    // Brush and canvas pictures exceed the arrays in both directions. Index 1000 is the last valid
    // one of a canvas cut to 1001, and the drag runs across it to 1040.
    writeSolid("Pencil_Brush.png", 130, 120, kWhite);
    writeSolid("Big.png", 1100, 1050, kWhite);
    auto* layer = makeLayer<SpriteFloodFill>();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->brushPixel(99, 99).a, 255);
    layer->createTexture(engine::Sprite::create("Big.png"), "Big.png");
    EXPECT_EQ(layer->canvasWidth(), 1001);
    EXPECT_EQ(layer->canvasHeight(), 1001);
    layer->Change_Texture("Big.png", Rgb{0, 255, 0}, false);
    EXPECT_EQ(layer->sourceArray().at(1000, 1000), (Rgba{0, 255, 0, 255}));
    drag(Vec2(990, 990), {Vec2(1040, 1040)});
    EXPECT_EQ(layer->canvasTexture()->pixelAt(Vec2(1000, 1000)), (Rgba{0, 255, 0, 255}));

    auto* mask = makeLayer<SpriteFloodFillMask>();
    mask->createTexture(engine::Sprite::create("Big.png"), "Big.png");
    EXPECT_EQ(mask->canvasWidth(), 700);
    mask->ChangeMask("Big.png");
    // The path leads past the 700 columns of this canvas. No expectation follows: getting to the
    // end is the whole check.
    drag(Vec2(690, 690), {Vec2(760, 760)});
}

// The canvas texture stays null through createTexture, Change_Texture and a drag, and each of them
// has to cope with that.
TEST_F(OversizedPicturesTest, MissingPicturesLeaveALayerWithoutCanvas) {
    auto* layer = makeLayer<SpriteFloodFill>();
    ASSERT_NE(layer, nullptr);
    layer->createTexture(engine::Sprite::create("Missing.png"), "Missing.png");
    layer->Change_Texture("Missing.png", Rgb{}, false);
    drag(Vec2(5, 5), {Vec2(50, 50)});
    EXPECT_EQ(layer->canvasTexture(), nullptr);
}

// The masked variant.
Rgba maskBrushPixel(int x, int yFromTop) {
    if (x >= 3) {
        return kWhite;  // beyond the half of the box that is used
    }
    if (yFromTop == 0) {
        return kWhite;
    }
    if (yFromTop == 1 && x < 2) {
        // Alpha 21 in column 0 and 20 in column 1 enclose this layer's threshold: only alpha above
        // 20 paints.
        return {255, 255, 255, static_cast<uint8_t>(x == 0 ? 21 : 20)};
    }
    return kClear;
}

// Uses a 6 × 6 brush, of which the layer stamps only the 3 × 3 quarter at the top left, and a mask
// that is open for x below 20.
class SpriteFloodFillMaskTest : public paintingtest::PaintingFixture {
  protected:
    void SetUp() override {
        PaintingFixture::SetUp();
        writePicture("Pencil_Brush.png", 6, 6, maskBrushPixel);
        writeSolid("Base.png", 40, 40, {0, 200, 0, 255});
        writeSolid("BlankPaper.png", 40, 40, kWhite);
        // Open (alpha 0) in the left half, alpha 1 in the right half.
        writePicture("Mask.png", 40, 40, [](int x, int) {
            return x < 20 ? kClear : Rgba{255, 255, 255, 1};
        });
        layer_ = makeLayer<SpriteFloodFillMask>();
        ASSERT_NE(layer_, nullptr);
        layer_->createTexture(engine::Sprite::create("Base.png"), "Base.png");
    }
    Rgba canvas(int x, int y) const {
        return layer_->canvasTexture()->pixelAt(Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
    SpriteFloodFillMask* layer_ = nullptr;
};

// Until ChangeMask is called the base picture itself is the mask. It is opaque everywhere and so
// lets nothing through. The canvas takes over its colours with alpha 0.
TEST_F(SpriteFloodFillMaskTest, CanvasStartsAsTheTransparentBaseAndTheBaseMasksEverything) {
    EXPECT_EQ(layer_->brushSize(), 1);
    EXPECT_EQ(layer_->maskArray().at(5, 5), (Rgba{0, 200, 0, 255}));
    EXPECT_EQ(canvas(5, 5), (Rgba{0, 200, 0, 0}));
    layer_->Change_Texture("BlankPaper.png", Rgb{255, 0, 0}, false);
    drag(Vec2(10, 10), {Vec2(30, 10)});
    EXPECT_EQ(canvas(10, 7), (Rgba{0, 200, 0, 0}));
}

TEST_F(SpriteFloodFillMaskTest, PaintsOnlyThroughTransparentMaskPixelsWithAQuarterOfTheBrush) {
    layer_->ChangeMask("Mask.png");
    // ChangeMask also resets the canvas: the base's green is gone and the pixel is white with
    // alpha 0.
    EXPECT_EQ(canvas(5, 5), kFresh);
    layer_->Change_Texture("BlankPaper.png", Rgb{255, 0, 0}, false);
    // Length 9: stamps at d = 0 and 5, centres x 10 and 15, corners (7, 7) and (12, 7).
    drag(Vec2(10, 10), {Vec2(19, 10)});
    EXPECT_EQ(canvas(7, 7), kRed);
    EXPECT_EQ(canvas(9, 7), kRed);
    EXPECT_EQ(canvas(10, 7), kFresh);  // brush column 3: outside the half in use
    EXPECT_EQ(canvas(12, 7), kRed);
    EXPECT_EQ(canvas(14, 7), kRed);
    EXPECT_EQ(canvas(15, 7), kFresh);
    EXPECT_EQ(canvas(17, 7), kFresh);  // no stamp at d = 10
    EXPECT_EQ(canvas(7, 8), kRed);     // alpha 21 paints
    EXPECT_EQ(canvas(8, 8), kFresh);   // alpha 20 does not
    // Alpha 1 in the mask blocks.
    drag(Vec2(25, 10), {Vec2(34, 10)});
    EXPECT_EQ(canvas(22, 7), kFresh);
    EXPECT_EQ(effectPlays("Nail paint.mp3"), 1u);
}

TEST_F(SpriteFloodFillMaskTest, EraserTakesTheMaskPixelAndClearTextureWipes) {
    layer_->ChangeMask("Mask.png");
    // Unlike the unmasked layer, this one tints with the third argument true as well: the white
    // paper paints red.
    layer_->Change_Texture("BlankPaper.png", Rgb{255, 0, 0}, true);
    drag(Vec2(10, 10), {Vec2(19, 10)});
    ASSERT_EQ(canvas(7, 7), kRed);
    // The eraser writes the mask's own pixel. Under the open half that is (0, 0, 0, 0), whereas
    // ClearTexture further down brings back white with alpha 0.
    layer_->setEraserOn(true);
    drag(Vec2(10, 10), {Vec2(19, 10)});
    EXPECT_EQ(canvas(7, 7), kClear);
    layer_->setEraserOn(false);
    drag(Vec2(10, 10), {Vec2(19, 10)});
    layer_->ClearTexture();
    EXPECT_EQ(canvas(7, 7), kFresh);
    layer_->setBrushSize(0.5f);
    EXPECT_EQ(layer_->brushSize(), 0.5f);
}

TEST(BrushRevealLayerTest, GetCodeAveragesEachChannel) {
    // Integer halves that drop the remainder: (255 + 0) / 2 = 127 and (255 + 1) / 2 = 128. A sum
    // can reach 510, more than an eight-bit channel holds, so it has to be formed in a wider type.
    EXPECT_EQ(SpriteFloodFill::getCode({255, 0, 255, 255}, {0, 0, 255, 1}),
              (Rgba{127, 0, 255, 128}));
}

}  // namespace
