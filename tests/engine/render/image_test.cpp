/*
 * Exercises picture decoding, encoding, saving and caching with small files written to a temporary
 * folder for each test. Loaded pixels are premultiplied while files hold straight alpha, so a
 * round trip divides the colour by alpha and multiplies it again. The log and the texture cache
 * outlive a single test, so the fixture empties both before each one. Tests that follow a
 * texture's lifetime hold it with Retained and drain the release pool, so that no pending
 * reference blurs who still owns it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

using namespace engine;
using testsupport::pixelAt;

namespace {

class ImageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Called only so that the renderer exists before a test creates textures; the result is
        // not needed.
        testsupport::glRenderer();
        Log::clear();
        TextureCache::instance().removeAll();
    }
    void TearDown() override {
        // The cache gives up its textures first, then the pool lets go of whatever it still holds,
        // so nothing carries over into the next test.
        TextureCache::instance().removeAll();
        ReleasePool::instance().drain();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A straight-alpha 2 × 1 file: opaque red, then half-transparent white.
    std::string writeSample(const std::string& name) const {
        std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 255, 255, 128};
        std::vector<uint8_t> png;
        // EXPECT, because ASSERT returns without a value and cannot be used in a function that
        // returns a string.
        EXPECT_TRUE(Image::encodePng(rgba.data(), 2, 1, true, png));
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before its path is handed out.
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        return path(name);
    }

    test::TempFolder folder_;
    // Initialised from folder_, so it must stay declared after it.
    std::filesystem::path dir_ = folder_.path();
};

TEST_F(ImageTest, LoadPremultipliesAndSaveWritesStraightAlpha) {
    Image* image = Image::createFromFile(writeSample("a.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{255, 0, 0, 255}));
    // White at alpha 128 premultiplies to 255·128/255 = 128 in each colour channel.
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{128, 128, 128, 128}));

    ASSERT_TRUE(image->saveToFile(path("b.png"), true));
    Image* again = Image::createFromFile(path("b.png"));
    ASSERT_NE(again, nullptr);
    // Saving must divide the alpha out again. If the file held the premultiplied 128, loading
    // would multiply once more and give 128·128/255, about 64.
    EXPECT_EQ(pixelAt(*again, 1, 0), (Rgba{128, 128, 128, 128}));
}

TEST_F(ImageTest, SaveWithoutAlphaIsThePictureOverBlack) {
    // A premultiplied colour already is the colour over black, so it must be written as it stands:
    // dividing by alpha would turn 100 into 100·255/128, about 199.
    std::vector<uint8_t> premultiplied = {100, 50, 0, 128, 0, 0, 0, 0};
    Image* image = Image::createFromPixels(premultiplied, 2, 1, true);
    ASSERT_TRUE(image->saveToFile(path("rgb.png"), false));
    Image* back = Image::createFromFile(path("rgb.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(pixelAt(*back, 0, 0), (Rgba{100, 50, 0, 255}));
    EXPECT_EQ(pixelAt(*back, 1, 0), (Rgba{0, 0, 0, 255}));
}

TEST_F(ImageTest, StraightAlphaRoundsAndZeroAlphaGivesZero) {
    // The second pixel has colour but no alpha, which cannot be divided by; it must come out as
    // zero.
    std::vector<uint8_t> premultiplied = {1, 2, 3, 3, 9, 9, 9, 0};
    Image* image = Image::createFromPixels(premultiplied, 2, 1, true);
    ASSERT_TRUE(image->saveToFile(path("s.png"), true));
    Image raw;
    ASSERT_TRUE(raw.initWithFile(path("s.png")));
    // 1·255/3 = 85, 2·255/3 = 170, 3·255/3 = 255; premultiplied again on load: 1, 2, 3.
    EXPECT_EQ(pixelAt(raw, 0, 0), (Rgba{1, 2, 3, 3}));
    EXPECT_EQ(pixelAt(raw, 1, 0), (Rgba{0, 0, 0, 0}));
}

TEST_F(ImageTest, TruncatedCorruptOrMissingFilesFail) {
    const std::string good = writeSample("good.png");
    std::ifstream in(good, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto write = [&](const std::string& name, std::vector<char> content) {
        std::ofstream(path(name), std::ios::binary)
            .write(content.data(), static_cast<std::streamsize>(content.size()));
        return path(name);
    };
    std::vector<char> truncated(bytes.begin(), bytes.begin() + static_cast<long>(bytes.size() / 2));
    std::vector<char> corrupt = bytes;
    // The 8-byte signature and the 25-byte header chunk end at offset 33, and the closing chunk
    // takes the last 12 bytes. Both stay intact, so the load has to fail on the damage between
    // them and not on the header.
    for (size_t i = 40; i < corrupt.size() - 12; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    }
    for (const std::string& file :
         {write("truncated.png", truncated), write("corrupt.png", corrupt),
          write("text.png", {'h', 'i'}), path("missing.png")}) {
        Image image;
        EXPECT_FALSE(image.initWithFile(file)) << file;
        // A failed load must leave the image empty, with no size taken over from a header that was
        // read before the failure.
        EXPECT_EQ(image.width(), 0) << file;
    }
}

// The picture saved is 1 pixel wide and the old one 2, so the width found at the path afterwards
// tells which of them is there. A save writes to a temporary name beside the target, which is why
// a full disk must leave the old picture untouched.
TEST_F(ImageTest, SaveReplacesThePictureWholeOrNotAtAll) {
    enum class Setup { Nothing, OldPicture, FullDisk };
    struct Case {
        const char* name;
        Setup setup;
        bool saved;
        int widthAfter;      // of the picture at the path afterwards
        const char* logged;  // the reason in the log line; empty when none
    } cases[] = {
        {"new picture", Setup::Nothing, true, 1, ""},
        {"old picture replaced", Setup::OldPicture, true, 1, ""},
        {"full disk", Setup::FullDisk, false, 2, "(No space left on device)"},
    };
    Image* image = Image::createFromPixels(std::vector<uint8_t>(4, 255), 1, 1, true);
    for (const Case& c : cases) {
        Log::clear();
        // Clears the previous case's result, so each case starts with no picture unless it asks
        // for one.
        std::filesystem::remove(path("photo.png"));
        if (c.setup != Setup::Nothing) {
            writeSample("photo.png");
        }
        if (c.setup == Setup::FullDisk) {
            // The temporary file beside the picture lands on a device that is always full.
            std::filesystem::create_symlink("/dev/full", path("photo.png.tmp"));
        }
        EXPECT_EQ(image->saveToFile(path("photo.png"), true), c.saved) << c.name;
        Image* after = Image::createFromFile(path("photo.png"));
        ASSERT_NE(after, nullptr) << c.name << ": the old picture was lost";
        EXPECT_EQ(after->width(), c.widthAfter) << c.name;
        // The first character of an empty string is the terminator, so *c.logged is false for the
        // cases that expect no log line.
        EXPECT_EQ(Log::count("Image: cannot save"), *c.logged ? 1u : 0u) << c.name;
        if (*c.logged) {
            EXPECT_TRUE(Log::contains(c.logged)) << c.name;
        }
        // symlink_status looks at the link itself instead of following it to the device, so a link
        // left behind is found whatever it points to.
        EXPECT_FALSE(
            std::filesystem::exists(std::filesystem::symlink_status(path("photo.png.tmp"))))
            << c.name;
    }
}

TEST_F(ImageTest, FailedSaveReportsFalse) {
    Image* image = Image::createFromPixels(std::vector<uint8_t>(4, 255), 1, 1, true);
    // Saving does not create missing folders; it returns false and logs the path once.
    EXPECT_FALSE(image->saveToFile(path("no/such/dir/x.png"), true));
    EXPECT_EQ(Log::count("x.png"), 1u);
}

TEST_F(ImageTest, CacheSharesTexturesAndRemovalLeavesThemWithTheirUsers) {
    const std::string file = writeSample("shared.png");
    Texture* first = TextureCache::instance().addImage(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(file), first);
    EXPECT_EQ(first->fileName(), file);
    // Holds a reference of its own before the pool is drained, so after the removal below the
    // texture lives on through this user alone.
    Retained<Texture> user(first);
    ReleasePool::instance().drain();

    TextureCache::instance().removeTextureForKey(file);
    EXPECT_EQ(TextureCache::instance().textureForKey(file), nullptr);
    EXPECT_EQ(user->pixelsWide(), 2);  // still alive and intact
    Texture* reloaded = TextureCache::instance().addImage(file);
    // The first texture is still alive, so a new one cannot occupy its address and the pointers
    // are sure to differ if the file was really loaded again.
    EXPECT_NE(reloaded, first);
}

TEST_F(ImageTest, RemoveUnusedKeepsOnlyTexturesInUse) {
    const std::string kept = writeSample("kept.png");
    const std::string dropped = writeSample("dropped.png");
    Retained<Texture> user(TextureCache::instance().addImage(kept));
    TextureCache::instance().addImage(dropped);
    // Drops references still pending in the pool; with them, the texture nobody retained could
    // still count as in use.
    ReleasePool::instance().drain();
    TextureCache::instance().removeUnused();
    EXPECT_EQ(TextureCache::instance().textureForKey(kept), user.get());
    EXPECT_EQ(TextureCache::instance().textureForKey(dropped), nullptr);
    TextureCache::instance().removeAll();
    EXPECT_EQ(TextureCache::instance().size(), 0u);
}

TEST_F(ImageTest, SavingEvictsThePathFromTheCache) {
    const std::string file = writeSample("evict.png");
    ASSERT_NE(TextureCache::instance().addImage(file), nullptr);
    Image* image = Image::createFromPixels(std::vector<uint8_t>(4, 255), 1, 1, true);
    ASSERT_TRUE(image->saveToFile(file, true));
    EXPECT_EQ(TextureCache::instance().textureForKey(file), nullptr);
    // The sample was 2 pixels wide and the saved picture is 1, so the width shows that the new
    // file was read and not the old texture.
    EXPECT_EQ(TextureCache::instance().addImage(file)->pixelsWide(), 1);
}

TEST_F(ImageTest, MissingOrCorruptPictureGivesNullAndOneLogLine) {
    std::ofstream(path("bad.png")) << "not a png";
    EXPECT_EQ(TextureCache::instance().addImage(path("nothing.png")), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(path("bad.png")), nullptr);
    EXPECT_EQ(Log::count("nothing.png"), 1u);
    EXPECT_EQ(Log::count("bad.png"), 1u);
}

// A PNG cut short after its header (of the given size) and the start of its pixel data.
std::vector<uint8_t> pngHeader(uint32_t width, uint32_t height) {
    std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    // Kept apart from the length before it, because the checksum covers the chunk's type and data
    // but not its length.
    std::vector<uint8_t> chunk = {'I', 'H', 'D', 'R'};
    for (uint32_t value : {width, height}) {
        // PNG numbers are big-endian: 100000 is 0x000186a0 and goes out as 00, 01, 86, a0.
        for (int shift = 24; shift >= 0; shift -= 8) {
            chunk.push_back(static_cast<uint8_t>(value >> shift));
        }
    }
    chunk.insert(chunk.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    // CRC-32, bit by bit. The checksum has to be right, or the reader would reject the header for
    // that and the size would never be judged.
    uint32_t crc = 0xffffffffu;
    for (uint8_t byte : chunk) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // 0 − (crc & 1) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is mixed in only for a set bit.
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
    }
    crc ^= 0xffffffffu;
    out.insert(out.end(), chunk.begin(), chunk.end());
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<uint8_t>(crc >> shift));
    }
    // The pixel data's chunk begins: the reader has the whole header and goes for the pixels.
    out.insert(out.end(), {0, 0, 0x10, 0, 'I', 'D', 'A', 'T'});
    return out;
}

TEST_F(ImageTest, PictureSizesAreBoundedBeforeTheyAreAllocated) {
    const auto side = static_cast<uint32_t>(Image::maxSide());
    // The greatest height that fits both limits at full width, rounded down. With a side of 8192
    // and a limit of 128 MiB, for example, it would be 134217728 / 4 / 8192 = 4096 rows.
    const auto tallest =
        static_cast<uint32_t>(std::min<uint64_t>(side, Image::kMaxPixelBytes / 4 / side));
    struct Case {
        uint32_t width, height;
        bool whole;  // a whole picture, else only its header
        bool decodes;
    };
    std::vector<Case> cases = {
        {side, 1, true, true},       {side + 1, 1, true, false},     {1, side + 1, true, false},
        {side, tallest, true, true}, {100000, 100000, false, false}, {20000, 20000, false, false},
    };
    // Widened to 64 bits before multiplying, since the product can exceed 32. When the square does
    // not fit, tallest is below side, so one more row breaks the byte limit alone.
    if (uint64_t{side} * side * 4 > Image::kMaxPixelBytes) {
        cases.push_back({side, tallest + 1, true, false});  // both sides fit, the bytes do not
    }
    for (const Case& c : cases) {
        const std::string name =
            "size-" + std::to_string(c.width) + "x" + std::to_string(c.height) + ".png";
        std::vector<uint8_t> png;
        if (c.whole) {
            const std::vector<uint8_t> rgba(size_t{c.width} * c.height * 4, 0);
            ASSERT_TRUE(Image::encodePng(rgba.data(), static_cast<int>(c.width),
                                         static_cast<int>(c.height), true, png));
        } else {
            // At 4 bytes a pixel, 20000 × 20000 would need 1.6 GB and 100000 × 100000 would need
            // 40 GB just to build, so these cases carry only a header.
            png = pngHeader(c.width, c.height);
        }
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        Log::clear();
        Image image;
        EXPECT_EQ(image.initWithPngData(png.data(), png.size()), c.decodes) << name;
        EXPECT_EQ(image.width(), c.decodes ? static_cast<int>(c.width) : 0) << name;
        if (!c.decodes) {
            // A refused picture is also loaded by path through the cache, which must return null
            // and log exactly one line; the log was cleared for this case above.
            EXPECT_EQ(TextureCache::instance().addImage(path(name)), nullptr) << name;
            EXPECT_EQ(Log::count("TextureCache: picture \"" + path(name) + "\" cannot be decoded"),
                      1u)
                << name;
        }
    }
}

}  // namespace
