#include <gtest/gtest.h>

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
        testsupport::glRenderer();
        Log::clear();
        TextureCache::instance().removeAll();
    }
    void TearDown() override {
        TextureCache::instance().removeAll();
        ReleasePool::instance().drain();
    }
    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    // A straight-alpha 2 × 1 file: opaque red, then half-transparent white.
    std::string writeSample(const std::string& name) const {
        std::vector<uint8_t> rgba = {255, 0, 0, 255, 255, 255, 255, 128};
        std::vector<uint8_t> png;
        EXPECT_TRUE(Image::encodePng(rgba.data(), 2, 1, true, png));
        std::ofstream(path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()),
                   static_cast<std::streamsize>(png.size()));
        return path(name);
    }

    test::TempFolder folder_;
    std::filesystem::path dir_ = folder_.path();
};

TEST_F(ImageTest, LoadPremultipliesAndSaveWritesStraightAlpha) {
    Image* image = Image::createFromFile(writeSample("a.png"));
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(image->hasPremultipliedAlpha());
    EXPECT_EQ(pixelAt(*image, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(*image, 1, 0), (Rgba{128, 128, 128, 128}));

    ASSERT_TRUE(image->saveToFile(path("b.png"), true));
    Image* again = Image::createFromFile(path("b.png"));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(pixelAt(*again, 1, 0), (Rgba{128, 128, 128, 128}));
}

TEST_F(ImageTest, SaveWithoutAlphaIsThePictureOverBlack) {
    std::vector<uint8_t> premultiplied = {100, 50, 0, 128, 0, 0, 0, 0};
    Image* image = Image::createFromPixels(premultiplied, 2, 1, true);
    ASSERT_TRUE(image->saveToFile(path("rgb.png"), false));
    Image* back = Image::createFromFile(path("rgb.png"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(pixelAt(*back, 0, 0), (Rgba{100, 50, 0, 255}));
    EXPECT_EQ(pixelAt(*back, 1, 0), (Rgba{0, 0, 0, 255}));
}

TEST_F(ImageTest, StraightAlphaRoundsAndZeroAlphaGivesZero) {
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
    for (size_t i = 40; i < corrupt.size() - 12; ++i) {
        corrupt[i] = static_cast<char>(corrupt[i] ^ 0x5a);
    }
    for (const std::string& file :
         {write("truncated.png", truncated), write("corrupt.png", corrupt),
          write("text.png", {'h', 'i'}), path("missing.png")}) {
        Image image;
        EXPECT_FALSE(image.initWithFile(file)) << file;
        EXPECT_EQ(image.width(), 0) << file;
    }
}

TEST_F(ImageTest, FailedSaveReportsFalse) {
    Image* image = Image::createFromPixels(std::vector<uint8_t>(4, 255), 1, 1, true);
    EXPECT_FALSE(image->saveToFile(path("no/such/dir/x.png"), true));
    EXPECT_EQ(Log::count("x.png"), 1u);
}

TEST_F(ImageTest, CacheSharesTexturesAndRemovalLeavesThemWithTheirUsers) {
    const std::string file = writeSample("shared.png");
    Texture* first = TextureCache::instance().addImage(file);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(file), first);
    EXPECT_EQ(first->fileName(), file);
    Retained<Texture> user(first);
    ReleasePool::instance().drain();

    TextureCache::instance().removeTextureForKey(file);
    EXPECT_EQ(TextureCache::instance().textureForKey(file), nullptr);
    EXPECT_EQ(user->pixelsWide(), 2);  // still alive and intact
    Texture* reloaded = TextureCache::instance().addImage(file);
    EXPECT_NE(reloaded, first);
}

TEST_F(ImageTest, RemoveUnusedKeepsOnlyTexturesInUse) {
    const std::string kept = writeSample("kept.png");
    const std::string dropped = writeSample("dropped.png");
    Retained<Texture> user(TextureCache::instance().addImage(kept));
    TextureCache::instance().addImage(dropped);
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
    EXPECT_EQ(TextureCache::instance().addImage(file)->pixelsWide(), 1);
}

TEST_F(ImageTest, MissingOrCorruptPictureGivesNullAndOneLogLine) {
    std::ofstream(path("bad.png")) << "not a png";
    EXPECT_EQ(TextureCache::instance().addImage(path("nothing.png")), nullptr);
    EXPECT_EQ(TextureCache::instance().addImage(path("bad.png")), nullptr);
    EXPECT_EQ(Log::count("nothing.png"), 1u);
    EXPECT_EQ(Log::count("bad.png"), 1u);
}

}  // namespace
