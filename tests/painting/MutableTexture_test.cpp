/*
 * Checks how a texture backed by a pixel buffer in main memory encodes, bounds-checks, copies and
 * uploads its pixels. Writes change the buffer and leave the GPU copy stale until an upload, so
 * the tests look at the two sides separately: through pixelAt or the raw buffer, and through a
 * draw that is read back. Ownership matters throughout: a successful creation takes over the
 * malloc buffer, while a failed one, or a call that replaces the buffer, leaves the old memory for
 * the test to free.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "painting/MutableTexture.h"
#include "tests/painting/PaintingFixture.h"

using engine::PixelFormat;
using engine::Rgba;
using engine::Size;
using engine::Vec2;

namespace {

class MutableTextureTest : public paintingtest::PaintingFixture {
  protected:
    // A w × h texture of `format` on a zeroed malloc buffer.
    static MutableTexture* make(PixelFormat format, int w, int h) {
        // The lower bound of 1 keeps the allocation non-empty even for a format whose
        // bytesPerPixel is 0.
        const int bytes = std::max(1, engine::Texture::bytesPerPixel(format));
        void* buffer = std::calloc(static_cast<size_t>(w * h * bytes), 1);
        MutableTexture* texture = MutableTexture::create(
            buffer, format, static_cast<unsigned>(w), static_cast<unsigned>(h),
            Size(static_cast<float>(w), static_cast<float>(h)));
        // Ownership passes to the texture only on success, so a refused buffer has to be freed
        // here or it would leak.
        if (!texture) {
            std::free(buffer);
        }
        return texture;
    }
    // Reads the stored 16-bit value without decoding it. The index counts pixels of two bytes, so
    // it fits only the two-byte formats; memcpy avoids reading the bytes through a pointer of
    // another type.
    static uint16_t word(MutableTexture* t, int index) {
        uint16_t d = 0;
        std::memcpy(&d, static_cast<uint8_t*>(t->getTexData()) + index * 2, 2);
        return d;
    }
};

struct FormatCase {
    PixelFormat format;
    Rgba written;
    Rgba read;
    int bytesPerPixel;
};

TEST_F(MutableTextureTest, EachFormatEncodesAndDecodesByItsTable) {
    // Low bits are lost on writing. RGB565 turns 0x0F into 15 >> 3 = 1 for red, read back as 1 <<
    // 3 = 0x08, but into 15 >> 2 = 3 for green, read back as 0x0C. RGBA4444 keeps the high nibble
    // and repeats it, so 0x12 reads as 0x11. RGB5A1 has one alpha bit: alpha 1 reads as 255 and
    // alpha 0 as 0.
    const FormatCase cases[] = {
        {PixelFormat::RGBA8888, {1, 2, 3, 4}, {1, 2, 3, 4}, 4},
        {PixelFormat::RGB565, {255, 255, 255, 10}, {248, 252, 248, 255}, 2},
        {PixelFormat::RGB565, {0x0F, 0x0F, 0x0F, 0}, {0x08, 0x0C, 0x08, 255}, 2},
        {PixelFormat::A8, {10, 20, 30, 40}, {255, 255, 255, 40}, 1},
        {PixelFormat::RGBA4444, {0x12, 0x34, 0x56, 0x78}, {0x11, 0x33, 0x55, 0x77}, 2},
        {PixelFormat::RGB5A1, {0xFF, 0x87, 0x0F, 1}, {0xF8, 0x80, 0x08, 255}, 2},
        {PixelFormat::RGB5A1, {0xFF, 0xFF, 0xFF, 0}, {0xF8, 0xF8, 0xF8, 0}, 2},
    };
    for (const FormatCase& c : cases) {
        MutableTexture* t = make(c.format, 3, 2);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->bytesPerPixelInBuffer(), c.bytesPerPixel);
        EXPECT_FALSE(t->isDirty());
        EXPECT_TRUE(t->setPixelAt(Vec2(2, 1), c.written));
        EXPECT_TRUE(t->isDirty());
        EXPECT_EQ(t->pixelAt(Vec2(2, 1)), c.read) << static_cast<int>(c.format);
        // The left neighbour must stay untouched. It is compared with another untouched pixel
        // because zeroed memory does not decode alike everywhere: RGB565 has no alpha bits and
        // reads as opaque black.
        EXPECT_EQ(t->pixelAt(Vec2(1, 1)),
                  c.format == PixelFormat::A8 ? (Rgba{255, 255, 255, 0}) : t->pixelAt(Vec2(0, 0)));
        t->apply();
        EXPECT_FALSE(t->isDirty());
    }
    MutableTexture* t = make(PixelFormat::RGBA4444, 2, 1);
    t->setPixelAt(Vec2(1, 0), {0x12, 0x34, 0x56, 0x78});
    // The high nibbles 1, 3, 5 and 7 are packed with red in the top bits and alpha in the lowest.
    EXPECT_EQ(word(t, 1), 0x1357);
}

TEST_F(MutableTextureTest, ReadsAndWritesOutsideTheContentAreaAreRefused) {
    MutableTexture* t = make(PixelFormat::RGBA8888, 4, 3);
    t->fill({9, 9, 9, 9});
    const Rgba none{0, 0, 0, 0};
    // The range test has to see the fraction: truncating -0.5 first would give column 0, and the
    // read would return the filled colour.
    EXPECT_EQ(t->pixelAt(Vec2(-0.5f, 2)), none);
    EXPECT_EQ(t->pixelAt(Vec2(4, 0)), none);
    EXPECT_EQ(t->pixelAt(Vec2(0, 3)), none);
    // NaN and the 1e30 below have no int value, and converting them is undefined in C++, so they
    // must be refused before any conversion.
    EXPECT_EQ(t->pixelAt(Vec2(NAN, 0)), none);
    EXPECT_FALSE(t->setPixelAt(Vec2(0, -0.1f), {1, 1, 1, 1}));
    EXPECT_FALSE(t->setPixelAt(Vec2(1e30f, 0), {1, 1, 1, 1}));
    // Truncation: 3.5 reads column 3.
    EXPECT_TRUE(t->setPixelAt(Vec2(3, 0), {7, 7, 7, 7}));
    EXPECT_EQ(t->pixelAt(Vec2(3.5f, 0.9f)), (Rgba{7, 7, 7, 7}));
}

TEST_F(MutableTextureTest, AContentSizeLargerThanTheBufferNeverReachesPastIt) {
    void* buffer = std::calloc(4 * 2 * 2, 1);
    MutableTexture* t = MutableTexture::create(buffer, PixelFormat::RGBA8888, 2, 2, Size(50, 50));
    ASSERT_NE(t, nullptr);
    // Column 2 is inside the 50 × 50 content size but outside the two-pixel row. With rows stored
    // one after another, accepting it would overwrite pixel (0, 1).
    EXPECT_FALSE(t->setPixelAt(Vec2(2, 0), {1, 1, 1, 1}));
    EXPECT_FALSE(t->setPixelAt(Vec2(0, 40), {1, 1, 1, 1}));
    t->fill({5, 5, 5, 5});
    EXPECT_EQ(t->pixelAt(Vec2(1, 1)), (Rgba{5, 5, 5, 5}));
}

TEST_F(MutableTextureTest, FormatWithoutEncodingReadsTransparentAndRefusesWrites) {
    MutableTexture* t = make(PixelFormat::RGB888, 2, 2);
    ASSERT_NE(t, nullptr);
    // A marker byte put straight into the buffer; if it is still 200 at the end, the refused write
    // really changed nothing.
    static_cast<uint8_t*>(t->getTexData())[0] = 200;
    EXPECT_EQ(t->bytesPerPixelInBuffer(), 0);
    EXPECT_FALSE(t->setPixelAt(Vec2(0, 0), {1, 2, 3, 4}));
    EXPECT_EQ(t->pixelAt(Vec2(0, 0)), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(static_cast<uint8_t*>(t->getTexData())[0], 200);
    t->apply();  // binds and unbinds only
    // Its copy would be a zero-byte buffer read as a whole picture: refused.
    EXPECT_EQ(t->copyMutable(true), nullptr);
}

TEST_F(MutableTextureTest, WithoutBufferEverythingIsANoOp) {
    MutableTexture* t = make(PixelFormat::RGBA8888, 2, 2);
    // Kept because the texture gives up its old buffer when another is set, and this is then the
    // last pointer to it.
    void* old = t->getTexData();
    t->setTexData(nullptr);
    EXPECT_EQ(t->pixelAt(Vec2(0, 0)), (Rgba{0, 0, 0, 0}));
    EXPECT_FALSE(t->setPixelAt(Vec2(0, 0), {1, 1, 1, 1}));
    t->apply();
    EXPECT_FALSE(t->isDirty());
    std::free(old);  // setTexData handed it back
}

TEST_F(MutableTextureTest, CopyShiftsByTheOffsetAndKeepsWhatItDoesNotReach) {
    MutableTexture* source = make(PixelFormat::RGBA8888, 5, 2);
    MutableTexture* target = make(PixelFormat::RGBA8888, 5, 2);
    for (int x = 0; x < 5; ++x) {
        source->setPixelAt(Vec2(static_cast<float>(x), 0), {static_cast<uint8_t>(x), 0, 0, 255});
    }
    target->fill({50, 50, 50, 50});
    // Source column x lands in target column x + 2. Columns 0 to 2 therefore fill 2 to 4, and
    // source columns 3 and 4 fall off the right edge.
    target->copy(source, Vec2(2, 0));
    EXPECT_EQ(target->pixelAt(Vec2(0, 0)), (Rgba{50, 50, 50, 50}));
    EXPECT_EQ(target->pixelAt(Vec2(1, 0)), (Rgba{50, 50, 50, 50}));
    EXPECT_EQ(target->pixelAt(Vec2(2, 0)), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(target->pixelAt(Vec2(4, 0)), (Rgba{2, 0, 0, 255}));
    // Row 1 of the source is transparent black and is written as such.
    EXPECT_EQ(target->pixelAt(Vec2(3, 1)), (Rgba{0, 0, 0, 0}));
}

TEST_F(MutableTextureTest, CopiesOwnTheirPixelsOrArePlainTextures) {
    MutableTexture* original = make(PixelFormat::RGBA4444, 3, 3);
    original->setPixelAt(Vec2(1, 1), {0xF0, 0, 0, 0xF0});
    auto* copy = dynamic_cast<MutableTexture*>(original->copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->getTexData(), original->getTexData());
    EXPECT_EQ(copy->pixelFormat(), PixelFormat::RGBA4444);
    EXPECT_EQ(copy->pixelAt(Vec2(1, 1)), (Rgba{0xFF, 0, 0, 0xFF}));
    // Clearing the pixel in the copy and finding it unchanged in the original shows that the two
    // buffers are separate, beyond their different addresses.
    copy->setPixelAt(Vec2(1, 1), {0, 0, 0, 0});
    EXPECT_EQ(original->pixelAt(Vec2(1, 1)), (Rgba{0xFF, 0, 0, 0xFF}));

    // With false the result is no MutableTexture, so just its size can be compared here, not its
    // pixels.
    engine::Texture* plain = original->copyMutable(false);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<MutableTexture*>(plain), nullptr);
    EXPECT_EQ(plain->pixelsWide(), 3);
    EXPECT_EQ(plain->contentSize(), Size(3, 3));
}

TEST_F(MutableTextureTest, ApplyUploadsTheBufferAndTheGpuKeepsTheOldPixelsUntilThen) {
    MutableTexture* t = make(PixelFormat::RGBA8888, 4, 4);
    t->fill({255, 0, 0, 255});
    t->apply();
    EXPECT_EQ(paintingtest::uploadedPixel(t, 2, 3), (Rgba{255, 0, 0, 255}));
    t->setPixelAt(Vec2(2, 3), {0, 0, 255, 255});
    // Still red: setPixelAt changed the buffer alone, and the blue pixel shows after the next
    // apply.
    EXPECT_EQ(paintingtest::uploadedPixel(t, 2, 3), (Rgba{255, 0, 0, 255}));
    t->apply();
    EXPECT_EQ(paintingtest::uploadedPixel(t, 2, 3), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(paintingtest::uploadedPixel(t, 2, 2), (Rgba{255, 0, 0, 255}));
}

TEST_F(MutableTextureTest, KeepDataCopiesAndUnusedMembersChangeNothing) {
    MutableTexture* t = make(PixelFormat::RGB565, 2, 2);
    const uint8_t bytes[3] = {1, 2, 3};
    // The returned block is a malloc copy that belongs to the caller.
    auto* kept = static_cast<uint8_t*>(t->keepData(bytes, 3));
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept[2], 3);
    std::free(kept);
    EXPECT_EQ(t->keepData(nullptr, 4), nullptr);
    t->setPixelAt(Vec2(0, 0), {255, 255, 255, 255});
    t->Reset_PixelFormat();
    t->releaseData(t->getTexData());
    t->restore();
    t->Reset_Size();
    EXPECT_EQ(t->bytesPerPixelInBuffer(), 2);
    EXPECT_EQ(t->pixelAt(Vec2(0, 0)), (Rgba{248, 252, 248, 255}));
}

TEST_F(MutableTextureTest, FailedInitialisationLeavesTheBufferWithTheCaller) {
    void* buffer = std::malloc(16);
    auto* t = new MutableTexture();
    // A width of 0 makes initialisation fail. The texture must not hold on to the pointer, or its
    // release and the free below would both free the same block.
    EXPECT_FALSE(t->initWithData(buffer, PixelFormat::RGBA8888, 0, 4, Size(0, 4)));
    EXPECT_EQ(t->getTexData(), nullptr);
    t->release();
    std::free(buffer);
}

}  // namespace

namespace {

// Direct buffer writes reach the GPU only through the rows marked changed (or a whole upload);
// a setPixelAt since the last upload sends everything.
TEST_F(MutableTextureTest, ApplyChangedSendsOnlyTheMarkedRows) {
    MutableTexture* t = make(PixelFormat::RGBA8888, 4, 6);
    ASSERT_NE(t, nullptr);
    // Uploads the zeroed buffer first, so that a later alpha of 0 on the GPU means that the row
    // was not sent.
    t->apply();
    auto* pixels = static_cast<Rgba*>(t->getTexData());
    constexpr Rgba kRed{255, 0, 0, 255};
    constexpr Rgba kBlue{0, 0, 255, 255};
    auto shown = [t](int x, int y) { return paintingtest::uploadedPixel(t, x, y); };
    pixels[1 * 4 + 2] = kRed;   // row 1, not marked
    pixels[3 * 4 + 0] = kBlue;  // row 3
    pixels[4 * 4 + 3] = kBlue;  // row 4
    // The later mark covers an earlier row, and both must survive: the second call has to extend
    // the first, not replace it.
    t->markRowsChanged(4, 5);
    t->markRowsChanged(3, 4);
    t->applyChanged();
    EXPECT_EQ(shown(0, 3), kBlue);
    EXPECT_EQ(shown(3, 4), kBlue);
    EXPECT_EQ(shown(2, 1).a, 0);
    t->applyChanged();  // nothing marked: nothing sent
    EXPECT_EQ(shown(2, 1).a, 0);
    // This write goes through the texture, so the next applyChanged sends the whole buffer, and
    // the unmarked red pixel in row 1 finally appears.
    t->setPixelAt(Vec2(0, 5), kRed);
    t->applyChanged();
    EXPECT_EQ(shown(2, 1), kRed);
    EXPECT_EQ(shown(0, 5), kRed);
}

}  // namespace
