/*
 * Tests how text is measured and rendered into RGBA pixels, without a Label or a renderer. style()
 * gives a base style on the regular fallback font and a test changes the fields it is about;
 * inkOf() then tells where the glyphs landed. Most expectations compare one result with another,
 * such as a longer text or a doubled size, so they do not hang on exact glyph shapes. Font notices
 * are remembered across calls, so tests that count them make the rasterizer forget them first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/TextRasterizer.h"

using namespace engine;

namespace {

// Both paths are looked up during static initialization, so fallbackFont() has to work before any
// test has set anything up.
const std::string kRegular = TextRasterizer::fallbackFont("DejaVu Sans");
const std::string kBold = TextRasterizer::fallbackFont("DejaVu Sans Bold");

// Without dimensions the text decides its own size. Fields not set here keep the defaults of
// TextStyle.
TextStyle style(float size, Size dimensions = {}) {
    TextStyle s;
    s.fontPath = kRegular;
    s.fontSize = size;
    s.dimensions = dimensions;
    return s;
}

// The box of pixels with any alpha, as (minX, minY, maxX, maxY), rows counted from the top.
struct Ink {
    // The start values are inside out, so the first inked pixel replaces all four. For a blank
    // image they stay, with maxX below minX.
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
};

Ink inkOf(const TextImage& image) {
    Ink ink;
    for (int y = 0; y < image.pixelsHigh; ++y) {
        for (int x = 0; x < image.pixelsWide; ++x) {
            // Four bytes a pixel, alpha last: in an image 200 wide, x 5 in row 2 is byte (2 * 200
            // + 5) * 4 + 3 = 1623. The cast keeps the product from overflowing int.
            if (image.pixels[(static_cast<size_t>(y) * image.pixelsWide + x) * 4 + 3] > 0) {
                ink.minX = std::min(ink.minX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxX = std::max(ink.maxX, x);
                ink.maxY = std::max(ink.maxY, y);
            }
        }
    }
    return ink;
}

TEST(TextRasterizer, ExtentGrowsWithTextAndSize) {
    const Size shortText = TextRasterizer::measure("Hi", style(20));
    const Size longText = TextRasterizer::measure("Hi there", style(20));
    const Size bigger = TextRasterizer::measure("Hi", style(40));
    EXPECT_GT(shortText.width, 0);
    EXPECT_GT(shortText.height, 0);
    EXPECT_GT(longText.width, shortText.width);
    EXPECT_FLOAT_EQ(longText.height, shortText.height);
    // The tolerance of 2 allows for rounding of glyph and line sizes at each font size.
    EXPECT_NEAR(bigger.width, 2 * shortText.width, 2.0f);
    EXPECT_NEAR(bigger.height, 2 * shortText.height, 2.0f);
    // DejaVu Sans lines are about 1.16 em high.
    EXPECT_NEAR(shortText.height, 20 * 1.164f, 1.0f);
}

TEST(TextRasterizer, EmptyTextHasNoSizeUnlessDimensionsAreSet) {
    EXPECT_EQ(TextRasterizer::measure("", style(30)), Size());
    // A zero height means the height follows the text, and empty text has none, so the width of
    // 200 does not count on its own. With both sides set the box is kept, though no pixels are
    // made.
    EXPECT_EQ(TextRasterizer::measure("", style(30, {200, 0})), Size());
    const TextImage image = TextRasterizer::render("", style(30, {200, 100}));
    EXPECT_EQ(image.contentSize, Size(200, 100));
    EXPECT_TRUE(image.pixels.empty());
}

TEST(TextRasterizer, NewlinesStackLinesAndWidestLineSetsWidth) {
    const Size one = TextRasterizer::measure("wide line", style(20));
    const Size two = TextRasterizer::measure("wide line\nab", style(20));
    EXPECT_FLOAT_EQ(two.width, one.width);
    EXPECT_FLOAT_EQ(two.height, 2 * one.height);
}

TEST(TextRasterizer, DimensionsFixTheSizeAndWrapWords) {
    const Size line = TextRasterizer::measure("one two three four", style(20));
    EXPECT_EQ(TextRasterizer::measure("one two three four", style(20, {300, 80})), Size(300, 80));

    // Width 90 with height 0 wraps at 90 and lets the height grow with the lines.
    const TextImage wrapped = TextRasterizer::render("one two three four", style(20, {90, 0}));
    EXPECT_FLOAT_EQ(wrapped.contentSize.width, 90);
    EXPECT_GE(wrapped.contentSize.height, 3 * line.height - 0.01f);
    const Ink ink = inkOf(wrapped);
    EXPECT_LT(ink.maxX, 90);
    // Ink below the second line shows that a third line was drawn, not just added to the height.
    EXPECT_GT(ink.maxY, static_cast<int>(2 * line.height));
}

// There is no space to break at, so a box a third as wide as the word forces at least three lines.
TEST(TextRasterizer, WordWiderThanTheLineBreaksBetweenGlyphs) {
    const Size word = TextRasterizer::measure("abcdefghij", style(20));
    const Size wrapped = TextRasterizer::measure("abcdefghij", style(20, {word.width / 3, 0}));
    EXPECT_GE(wrapped.height, 3 * word.height - 0.01f);
}

TEST(TextRasterizer, OutlineAddsNoSizeButAddsInk) {
    TextStyle plain = style(30);
    TextStyle outlined = plain;
    outlined.outlineWidth = 2;
    const TextImage a = TextRasterizer::render("Yes", plain);
    const TextImage b = TextRasterizer::render("Yes", outlined);
    EXPECT_EQ(a.contentSize, b.contentSize);
    // Counts pixels with any alpha; alpha is the last of four bytes, so the walk starts at 3.
    auto covered = [](const TextImage& image) {
        int n = 0;
        for (size_t i = 3; i < image.pixels.size(); i += 4) {
            n += image.pixels[i] > 0;
        }
        return n;
    };
    EXPECT_GT(covered(b), covered(a) * 3 / 2);
    // White text over a black outline: both show at full alpha.
    bool white = false, black = false;
    for (size_t i = 0; i < b.pixels.size(); i += 4) {
        // Red and alpha are enough to tell the two apart, since the text is white and the outline
        // black.
        white |= b.pixels[i] == 255 && b.pixels[i + 3] == 255;
        black |= b.pixels[i] == 0 && b.pixels[i + 3] == 255;
    }
    EXPECT_TRUE(white);
    EXPECT_TRUE(black);
}

// The flags say which edges of the box the ink must come close to. They are compared for equality,
// so ink near an edge whose flag is false fails as well.
struct AlignCase {
    TextAlignment horizontal;
    VerticalTextAlignment vertical;
    bool inkAtLeft, inkAtRight, inkAtTop, inkAtBottom;
};

TEST(TextRasterizer, AlignmentPlacesTheTextInsideTheDimensions) {
    const AlignCase cases[] = {
        {TextAlignment::Left, VerticalTextAlignment::Top, true, false, true, false},
        {TextAlignment::Right, VerticalTextAlignment::Bottom, false, true, false, true},
        {TextAlignment::Center, VerticalTextAlignment::Center, false, false, false, false},
    };
    for (const AlignCase& c : cases) {
        TextStyle s = style(20, {200, 120});
        s.alignment = c.horizontal;
        s.verticalAlignment = c.vertical;
        const TextImage image = TextRasterizer::render("Mm", s);
        ASSERT_EQ(image.pixelsWide, 200);
        ASSERT_EQ(image.pixelsHigh, 120);
        const Ink ink = inkOf(image);
        SCOPED_TRACE(static_cast<int>(c.horizontal));
        EXPECT_EQ(ink.minX < 10, c.inkAtLeft);
        EXPECT_EQ(ink.maxX > 190, c.inkAtRight);
        EXPECT_EQ(ink.minY < 10, c.inkAtTop);
        // The limit is 12 rows from the bottom and not 10, because "Mm" has nothing below the
        // baseline and the font's descent stays empty under it.
        EXPECT_EQ(ink.maxY > 108, c.inkAtBottom);
        if (c.horizontal == TextAlignment::Center) {
            EXPECT_NEAR((ink.minX + ink.maxX) / 2.0, 100, 4);
            EXPECT_NEAR((ink.minY + ink.maxY) / 2.0, 60, 8);
        }
    }
}

TEST(TextRasterizer, PixelsArePremultipliedTextColour) {
    TextStyle s = style(40);
    s.textColor = {255, 0, 0, 255};
    const TextImage image = TextRasterizer::render("I", s);
    ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.pixelsWide) * image.pixelsHigh * 4);
    int solid = 0;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        // Premultiplied red cannot exceed alpha: an edge pixel with alpha 128 holds a red of about
        // 128, not 255.
        EXPECT_LE(image.pixels[i], image.pixels[i + 3]);
        EXPECT_EQ(image.pixels[i + 1], 0);
        solid += image.pixels[i + 3] == 255 && image.pixels[i] == 255;
    }
    EXPECT_GT(solid, 0);
}

TEST(TextRasterizer, MissingOrSystemFontFallsBackToDejaVuWithOneLogLine) {
    Log::clear();
    TextRasterizer::forgetFallbackNotices();
    EXPECT_EQ(TextRasterizer::resolveFont("Arial", ""), kRegular);
    EXPECT_EQ(Log::count("Font \"Arial\" is not available"), 1u);
    // The fallback follows the name: one that contains "Bold" gets the bold face, while
    // "arialbd_0.ttf" in the next test gets the regular one.
    EXPECT_EQ(TextRasterizer::resolveFont("Arial Rounded MT Bold", ""), kBold);
    EXPECT_EQ(TextRasterizer::resolveFont("missing.ttf", "/nonexistent/missing.ttf"), kRegular);
    // This file exists but is not a font, so checking that the path exists is not enough; it has
    // to load.
    EXPECT_EQ(TextRasterizer::resolveFont("corrupt.ttf", GW_TEST_FIXTURES "/../CMakeLists.txt"),
              kRegular);
    EXPECT_EQ(Log::count("is not available"), 4u);

    Log::clear();
    // A path that loads is returned as it is and leaves no notice.
    EXPECT_EQ(TextRasterizer::resolveFont("DejaVuSans-Bold.ttf", kBold), kBold);
    EXPECT_EQ(Log::count("is not available"), 0u);
}

// A screen visited again and again asks for the same missing fonts every time.
TEST(TextRasterizer, EachMissingFontIsLoggedOnce) {
    Log::clear();
    TextRasterizer::forgetFallbackNotices();
    for (int visit = 0; visit < 5; ++visit) {
        EXPECT_EQ(TextRasterizer::resolveFont("Arial Rounded MT Bold", ""), kBold);
        EXPECT_EQ(TextRasterizer::resolveFont("arialbd_0.ttf", "/nonexistent/arialbd_0.ttf"),
                  kRegular);
    }
    EXPECT_EQ(Log::count("Font \"Arial Rounded MT Bold\" is not available"), 1u);
    EXPECT_EQ(Log::count("Font \"arialbd_0.ttf\" is not available"), 1u);
    EXPECT_EQ(Log::count("is not available"), 2u);
}

// Also shows that the two fallback paths lead to different faces.
TEST(TextRasterizer, BoldFallbackIsWider) {
    TextStyle bold = style(30);
    bold.fontPath = kBold;
    EXPECT_GT(TextRasterizer::measure("Privacy", bold).width,
              TextRasterizer::measure("Privacy", style(30)).width);
}

// Replacing a missing font is the work of resolveFont(); measure() and render() take fontPath as
// given and return nothing for one that does not load.
TEST(TextRasterizer, UnloadableFontGivesEmptyImage) {
    TextStyle s = style(30);
    s.fontPath = "/nonexistent/font.ttf";
    EXPECT_EQ(TextRasterizer::measure("abc", s), Size());
    EXPECT_TRUE(TextRasterizer::render("abc", s).pixels.empty());
}

// A damaged font whose line height is negative: the text has no size and is not drawn, with one
// log line, where its picture's size would have wrapped round to an impossible allocation.
TEST(TextRasterizer, FontWithImpossibleMetricsDrawsNothing) {
    Log::clear();
    // Covers both layouts, the free one and the one wrapped to a width, since the height comes
    // from the line height in each.
    for (Size dimensions : {Size(), Size(60, 0)}) {
        TextStyle s = style(24, dimensions);
        s.fontPath = GW_TEST_FIXTURES "/fonts/negative_height.ttf";
        // The font loads, so it is not replaced by a fallback; the damage only shows once the text
        // is measured.
        ASSERT_EQ(TextRasterizer::resolveFont("Damaged", s.fontPath), s.fontPath);
        EXPECT_EQ(TextRasterizer::measure("Ag\nyz", s), Size());
        const TextImage image = TextRasterizer::render("Ag\nyz", s);
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(image.pixelsWide, 0);
        EXPECT_EQ(image.pixelsHigh, 0);
    }
    EXPECT_TRUE(Log::contains("negative_height.ttf would be"));
}

TEST(TextRasterizer, MalformedUtf8StillRenders) {
    // 0xff cannot start a sequence, and 0xc3 is followed by '(' instead of a continuation byte.
    // Neither may end the text early or swallow what follows.
    const Size size = TextRasterizer::measure("a\xff\xc3(b", style(20));
    EXPECT_GT(size.width, TextRasterizer::measure("ab", style(20)).width);
}

// Random bytes, boxes, sizes and alignments: pixels stay inside the image and match its size.
TEST(TextRasterizer, ArbitraryInputStaysInsideTheImage) {
    // The fixed seed gives the same 150 inputs on each run, so a failure can be repeated.
    Random random(7);
    for (int i = 0; i < 150; ++i) {
        std::string text;
        const int length = static_cast<int>(random.next32() % 40);
        for (int k = 0; k < length; ++k) {
            // The bytes include NUL and malformed UTF-8, with extra line breaks in about one of
            // eight places.
            text += static_cast<char>(random.next32() % 8 == 0 ? '\n' : random.next32() % 256);
        }
        // Sizes run from -5 to 84, so zero and negative ones are tried too.
        TextStyle s = style(static_cast<float>(random.next32() % 90) - 5);
        // About half the styles get a box, and either side of it may be 0.
        if (random.next32() % 2) {
            s.dimensions = Size(static_cast<float>(random.next32() % 120),
                                static_cast<float>(random.next32() % 60));
        }
        s.alignment = static_cast<TextAlignment>(random.next32() % 3);
        s.verticalAlignment = static_cast<VerticalTextAlignment>(random.next32() % 3);
        s.outlineWidth = static_cast<float>(random.next32() % 4);
        const TextImage image = TextRasterizer::render(text, s);
        ASSERT_EQ(image.pixels.size(), static_cast<size_t>(image.pixelsWide) *
                                           static_cast<size_t>(image.pixelsHigh) * 4);
        // Layout done for measuring and for drawing must agree, even on malformed input.
        EXPECT_EQ(TextRasterizer::measure(text, s), image.contentSize);
    }
}

}  // namespace
