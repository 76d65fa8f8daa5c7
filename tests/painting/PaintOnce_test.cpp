// Seeded strokes of every tool and mode, painted by the layers (each pixel once per move) and by
// the per-stamp reference from the same state; every pixel of the colour grids, the canvas
// buffer and the uploaded texture must agree.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "painting/FloodFillDrawing2.h"
#include "painting/SpriteFloodFill.h"
#include "painting/SpriteFloodFillMask.h"
#include "tests/painting/PaintingFixture.h"
#include "tests/painting/PerStampReference.h"

using engine::Rgb;
using engine::Rgba;
using engine::TouchPhase;
using engine::Vec2;
using reference::Pixels;

namespace {

// Zero in the colour channels as well as in alpha. Comparisons look at whole pixels, so a cleared
// cell with leftover colour would count as different.
constexpr Rgba kClear{0, 0, 0, 0};

// A colour per pixel that is the same for the same seed and place; transparent where `holes`
// of 16 say so.
Rgba noise(uint32_t seed, int x, int y, int holes) {
    // Unsigned arithmetic wraps modulo 2^32, so the mixing is well defined and gives the same
    // pictures on each run.
    uint32_t h = seed * 2654435761u ^ static_cast<uint32_t>(x) * 40503u ^
                 static_cast<uint32_t>(y) * 2246822519u;
    h ^= h >> 13;
    h *= 3266489917u;
    h ^= h >> 16;
    // The low four bits range over 0 to 15, so holes = 4 clears the values 0 to 3, about a quarter
    // of the pixels, and holes = 0 clears none.
    if (static_cast<int>(h & 15) < holes) {
        return kClear;
    }
    // Setting the lowest bit keeps alpha at 1 or more, so an alpha of 0 reliably marks a hole.
    return {static_cast<uint8_t>(h >> 8), static_cast<uint8_t>(h >> 16),
            static_cast<uint8_t>(h >> 24), static_cast<uint8_t>(h | 1)};
}

// Moves that wander over the canvas and past each of its edges.
std::vector<Vec2> wander(std::mt19937& random, int count, float w, float h) {
    // The range reaches 15% past both sides: for a width of 97 it runs from about -14.6 to 111.6.
    std::uniform_real_distribution<float> x(-0.15f * w, 1.15f * w);
    std::uniform_real_distribution<float> y(-0.15f * h, 1.15f * h);
    std::uniform_real_distribution<float> step(-0.3f, 0.3f);
    std::vector<Vec2> points{Vec2(x(random), y(random))};
    // With a count of 14 the jumps are points 4, 8 and 12. Short moves span up to 0.3 of the
    // canvas per axis and are not clamped, so a run of them may drift beyond the margin.
    for (int i = 1; i < count; ++i) {
        const Vec2 last = points.back();
        // Every fourth move jumps, the others travel a short way.
        points.push_back(i % 4 == 0 ? Vec2(x(random), y(random))
                                    : Vec2(last.x + step(random) * w, last.y + step(random) * h));
    }
    return points;
}

// The texture as the GPU holds it, row after row in buffer order.
Pixels uploaded(engine::Texture* texture) {
    const int w = texture->pixelsWide();
    const int h = texture->pixelsHigh();
    engine::RenderTexture* target = engine::RenderTexture::create(w, h);
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setFlippedY(true);
    // Source times one plus target times zero replaces the target, so the texture's colour and
    // alpha arrive unblended.
    sprite->setBlendFunc({GL_ONE, GL_ZERO});
    target->beginCleared({0, 0, 0, 0});
    sprite->visit(testsupport::glRenderer(), engine::AffineTransform::identity(), 0);
    target->end();
    const engine::Image* image = target->readImage();
    Pixels p{w, h, {}};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The image read back counts its rows from the other end: for a height of 83, buffer
            // row 0 is image row 82.
            p.cells.push_back(testsupport::pixelAt(*image, x, h - 1 - y));
        }
    }
    return p;
}

// The first differing pixel, for the failure message.
std::string firstDifference(const Pixels& a, const Pixels& b) {
    // The bounds come from the first picture, so the second must be at least as large.
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (!(a.at(x, y) == b.at(x, y))) {
                return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return "none";
}

class PaintOnceTest : public paintingtest::PaintingFixture {
  protected:
    void writeBrushAndPictures() const {
        // A brush with soft edges and holes; a source and patterns with transparent pixels.
        writePicture("Pencil_Brush.png", 23, 19, [](int x, int y) {
            // Holes get alpha 0 and the others the red noise with its lowest bit set, so 200
            // becomes 201 and 0 becomes 1. The brush thus has many strengths, and a faint pixel is
            // still distinct from a hole.
            const Rgba c = noise(7, x, y, 3);
            return Rgba{255, 255, 255, static_cast<uint8_t>(c.a == 0 ? 0 : (c.r & 0xFE) | 1)};
        });
        // Different seeds make the pictures differ, so a pixel taken from the wrong one shows up.
        // The holes in the pattern and the mask make the tests run both sides of their alpha
        // conditions.
        writePicture("Paper.png", 97, 83, [](int x, int y) { return noise(1, x, y, 0); });
        writePicture("Colours.png", 97, 83, [](int x, int y) { return noise(2, x, y, 4); });
        writePicture("Pattern.png", 97, 83, [](int x, int y) { return noise(3, x, y, 6); });
        writePicture("Mask.png", 97, 83, [](int x, int y) { return noise(4, x, y, 8); });
    }
    // One finger down at points[0], moved through the rest; check() after each move.
    template <class Check>
    static void play(const std::vector<Vec2>& points, Check&& check) {
        // Sends just the first and last events. The callback sends the Moved event itself, because
        // it must copy the layer's state before the move; points must not be empty, since front()
        // is read.
        test::sendTouch(TouchPhase::Began, 1, points.front());
        for (size_t i = 1; i < points.size(); ++i) {
            check(points[i]);
        }
        test::sendTouch(TouchPhase::Ended, 1, points.back());
    }
};

// `what` stands without parentheses so that a caller can pass a chain such as "canvas, tool " <<
// tool.brush. The pictures are named again in the message, which gtest evaluates when the
// comparison fails, so the arguments must give the same pixels twice.
#define EXPECT_SAME_PIXELS(a, b, what) \
    EXPECT_TRUE((a) == (b)) << what << ": first difference at " << firstDifference(a, b)

TEST_F(PaintOnceTest, BrushRevealMatchesTheStampByStampLoop) {
    writeBrushAndPictures();
    std::mt19937 random(20261227);

    SpriteFloodFill* fill = makeLayer<SpriteFloodFill>();
    ASSERT_NE(fill, nullptr);
    fill->createTexture(engine::Sprite::create("Paper.png"), "Paper.png");
    const int w = fill->canvasWidth();
    const int h = fill->canvasHeight();
    ASSERT_EQ(w, 97);
    int writes = 0;
    auto count = [&writes](int, int) { ++writes; };
    // Colour, pattern, colour over the pattern, pattern again.
    for (bool pattern : {false, true, false, true}) {
        // The same layer keeps its grids through the four passes. The third therefore meets cells
        // where the second left a pattern, which the mixing branch below needs.
        fill->Change_Texture(pattern ? "Pattern.png" : "Colours.png", Rgb{200, 120, 255}, pattern);
        play(wander(random, 14, static_cast<float>(w), static_cast<float>(h)), [&](Vec2 to) {
            // These copies are the state before the move. Taken after it, they would already hold
            // the layer's own result, and the reference would paint on top of that.
            Pixels patternGrid = reference::copyOf(fill->patternArray(), w, h);
            Pixels color = reference::copyOf(fill->colorArray(), w, h);
            Pixels canvas = reference::copyOfBuffer(fill->canvasTexture()->getTexData(), w, h);
            const Pixels source = reference::copyOf(fill->sourceArray(), w, h);
            test::sendTouch(TouchPhase::Moved, 1, to);
            // The reference gets the layer, not the point, so it runs after the move has been
            // handled. This first walk merely counts the visits.
            reference::eachStampPixel(*fill, 100, count);
            reference::eachStampPixel(*fill, 100, [&](int x, int y) {
                if (pattern) {
                    // A pattern already here is dropped and the colour beneath shows again; then a
                    // non-transparent source pixel becomes the new pattern. Stamps may overlap,
                    // yet a second visit ends the same: with a transparent source the cell is
                    // already clear, otherwise the same source pixel is put back.
                    if (patternGrid.at(x, y).a != 0) {
                        patternGrid.at(x, y) = kClear;
                        canvas.at(x, y) = color.at(x, y);
                    }
                    if (source.at(x, y).a != 0) {
                        patternGrid.at(x, y) = source.at(x, y);
                        canvas.at(x, y) = source.at(x, y);
                    }
                    return;
                }
                // Colour goes into its own grid and leaves the pattern grid alone. The canvas gets
                // the mixture where a pattern lies and the plain source elsewhere; neither result
                // depends on the old canvas, so repeated visits change nothing more.
                color.at(x, y) = source.at(x, y);
                canvas.at(x, y) =
                    patternGrid.at(x, y).a != 0
                        ? BrushRevealLayer::getCode(patternGrid.at(x, y), source.at(x, y))
                        : source.at(x, y);
            });
            EXPECT_SAME_PIXELS(reference::copyOf(fill->patternArray(), w, h), patternGrid,
                               "pattern grid");
            EXPECT_SAME_PIXELS(reference::copyOf(fill->colorArray(), w, h), color, "colour grid");
            EXPECT_SAME_PIXELS(reference::copyOfBuffer(fill->canvasTexture()->getTexData(), w, h),
                               canvas, "canvas");
        });
        // The checks inside the stroke compare main memory. This one compares the GPU's pixels
        // after the finger lifts, so it catches changed rows that were not uploaded.
        EXPECT_SAME_PIXELS(uploaded(fill->canvasTexture()),
                           reference::copyOfBuffer(fill->canvasTexture()->getTexData(), w, h),
                           "uploaded texture");
    }
    // Guards against an empty success: strokes that touched no pixels would match the reference as
    // well.
    EXPECT_GT(writes, 10000);
}

TEST_F(PaintOnceTest, MaskedBrushRevealMatchesTheStampByStampLoop) {
    writeBrushAndPictures();
    std::mt19937 random(122705);
    int writes = 0;
    auto count = [&writes](int, int) { ++writes; };
    SpriteFloodFillMask* masked = makeLayer<SpriteFloodFillMask>();
    ASSERT_NE(masked, nullptr);
    masked->createTexture(engine::Sprite::create("Mask.png"), "Mask.png");
    const int w = masked->canvasWidth();
    const int h = masked->canvasHeight();
    ASSERT_EQ(w, 97);
    masked->Change_Texture("Colours.png", Rgb{255, 255, 255}, false);
    // Full size, a smaller brush (whose box leaves part of the larger one's pixels in reach),
    // each with the eraser off and on.
    for (float size : {1.0f, 0.6f}) {
        masked->setBrushSize(size);
        for (bool eraser : {false, true}) {
            // The pass without the eraser comes first, so the eraser pass has painted pixels to
            // clear.
            masked->setEraserOn(eraser);
            play(wander(random, 14, static_cast<float>(w), static_cast<float>(h)), [&](Vec2 to) {
                Pixels canvas =
                    reference::copyOfBuffer(masked->canvasTexture()->getTexData(), w, h);
                // Mask and source are copied as constants, since the expected result changes the
                // canvas alone.
                const Pixels mask = reference::copyOf(masked->maskArray(), w, h);
                const Pixels source = reference::copyOf(masked->sourceArray(), w, h);
                test::sendTouch(TouchPhase::Moved, 1, to);
                reference::eachStampPixel(*masked, 20, count);
                reference::eachStampPixel(*masked, 20, [&](int x, int y) {
                    // Painting is allowed where the mask is transparent, about half of this
                    // picture; elsewhere the canvas keeps its pixel. The eraser writes the mask's
                    // own pixel, whose alpha is 0 here, so it clears the canvas.
                    if (mask.at(x, y).a == 0) {
                        canvas.at(x, y) = eraser ? mask.at(x, y) : source.at(x, y);
                    }
                });
                EXPECT_SAME_PIXELS(
                    reference::copyOfBuffer(masked->canvasTexture()->getTexData(), w, h), canvas,
                    "masked canvas");
            });
            EXPECT_SAME_PIXELS(uploaded(masked->canvasTexture()),
                               reference::copyOfBuffer(masked->canvasTexture()->getTexData(), w, h),
                               "uploaded masked texture");
        }
    }
    EXPECT_GT(writes, 10000);
}

TEST_F(PaintOnceTest, FacePaintMatchesTheDabByDabLoop) {
    constexpr int kW = FloodFillDrawing2::kCanvasWidth;
    constexpr int kH = FloodFillDrawing2::kCanvasHeight;
    writeSolid("Pencil_Brush_Main.png", 10, 10, {255, 255, 255, 255});
    writePicture("Brush_Dot.png", 31, 27, [](int x, int y) { return noise(11, x, y, 5); });
    writePicture("Pencil_Brush.png", 13, 17, [](int x, int y) { return noise(12, x, y, 5); });
    writePicture("Background.png", kW, kH, [](int x, int y) { return noise(13, x, y, 0); });
    writePicture("Paint.png", kW, kH, [](int x, int y) { return noise(14, x, y, 2); });
    writePicture("Eraser.png", kW, kH, [](int x, int y) { return noise(15, x, y, 0); });
    writePicture("Stencil.png", 300, 260, [](int x, int y) { return noise(16, x, y, 9); });
    // These two are globals shared with other code, so they get known values before the layer is
    // made instead of what an earlier test left.
    Selected_Brush = 0;
    isMoveStencil = false;
    FloodFillDrawing2* layer = makeLayer<FloodFillDrawing2>();
    ASSERT_NE(layer, nullptr);
    layer->createTexture("Background.png");
    ASSERT_NE(layer->canvasTexture(), nullptr);
    layer->ReadStencilData("Stencil.png", 1);
    stepFrames(1);
    std::mt19937 random(1227);

    struct Tool {
        int brush;
        float eraserSize;  // 0.8: the small eraser; anything else the zoom eraser
        const char* source;
    };
    // Brush 3 appears twice to cover both eraser sizes. For the other brushes eraserSize is not
    // read, and the 1 is a filler.
    const Tool tools[] = {{2, 1, "Paint.png"},
                          {3, 1, "Eraser.png"},
                          {3, 0.8f, "Eraser.png"},
                          {4, 1, "Paint.png"},
                          {5, 1, "Paint.png"}};
    // The stencil off, on over the whole canvas, and on with its area at an offset and an edge.
    struct Stencil {
        bool on;
        Vec2 position;
        engine::Rect area;
    };
    // The last area starts at x = 250 and is 518 wide, so it ends at 768, exactly the right edge
    // of the full area in the first two cases.
    const Stencil stencils[] = {{false, Vec2(384, 512), engine::Rect(0, 0, 768, 1024)},
                                {true, Vec2(384, 512), engine::Rect(0, 0, 768, 1024)},
                                {true, Vec2(520, 300), engine::Rect(250, 100, 518, 600)}};
    for (const Stencil& stencil : stencils) {
        layer->isStencilEnabled(stencil.on);
        layer->setStencilPoint(stencil.position, stencil.area);
        for (const Tool& tool : tools) {
            // Brush 3 takes its picture and its size in separate calls, while the others pass
            // everything to one Change_Texture call.
            if (tool.brush == 3) {
                layer->Change_Texture(tool.source);
                layer->SetBrushSize(tool.eraserSize);
            } else {
                layer->Change_Texture(tool.source, 50, {255, 255, 255, 255});
            }
            stepFrames(1);
            Selected_Brush = tool.brush;
            // Counted afresh for each pair of stencil and tool, so a tool that paints nothing
            // cannot hide behind the writes of another.
            int writes = 0;
            // Begins outside the area, so that the touch never drags the stencil, and passes
            // through the stencil's middle before it wanders.
            std::vector<Vec2> points = wander(random, 8, kW, kH);
            // Three points go before the eight random ones: the first is the touch down, and the
            // other ten are checked moves. The line from (330, 470) to (450, 560) passes x = 384
            // at y = 510.5, close to the stencil position (384, 512) of the first two cases.
            points.insert(points.begin(), {Vec2(-30, -30), Vec2(330, 470), Vec2(450, 560)});
            play(points, [&](Vec2 to) {
                // Holds the colour grid and the canvas buffer from before the move, in that order.
                reference::FaceState expected{
                    reference::copyOf(layer->canvasArray(), kW, kH),
                    reference::copyOfBuffer(layer->canvasTexture()->getTexData(), kW, kH)};
                test::sendTouch(TouchPhase::Moved, 1, to);
                // Paints the same stroke into the copied state and returns its number of writes.
                // It takes the stroke from the layer, so it has to follow the touch.
                writes += reference::paintStroke(*layer, expected);
                EXPECT_SAME_PIXELS(reference::copyOf(layer->canvasArray(), kW, kH), expected.canvas,
                                   "colour grid, tool " << tool.brush);
                EXPECT_SAME_PIXELS(
                    reference::copyOfBuffer(layer->canvasTexture()->getTexData(), kW, kH),
                    expected.texture, "canvas, tool " << tool.brush);
            });
            EXPECT_SAME_PIXELS(
                uploaded(layer->canvasTexture()),
                reference::copyOfBuffer(layer->canvasTexture()->getTexData(), kW, kH),
                "uploaded texture, tool " << tool.brush);
            // Pencil and brush paint only through the stencil.
            if (stencil.on || tool.brush <= 3) {
                EXPECT_GT(writes, 0) << tool.brush;
            }
        }
    }
    // The global outlives the layer, so it is set back for the tests that run afterwards.
    Selected_Brush = 0;
}

}  // namespace
