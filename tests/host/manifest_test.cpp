/*
 * Checks the reader of the asset manifest on small texts, then checks the built asset pack against
 * its own manifest. The pack tests read real files under GW_ASSET_PACK, so the pack must exist
 * before they run. The last test loads the title character's atlas and skeleton from the pack, as
 * the engine would.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/ReleasePool.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "host/AssetManifest.h"

namespace {

const std::string kPack = GW_ASSET_PACK;

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& path) {
    // A missing or short file leaves the rest of the header zero, so the size comes out as 0 by 0
    // or wrong and the comparison fails without a crash.
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 3, 0 give 3 * 256 = 768.
    auto be32 = [&](int at) {
        return static_cast<int>(uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 |
                                uint32_t(header[at + 2]) << 8 | uint32_t(header[at + 3]));
    };
    // The signature takes 8 bytes and the chunk's length and type 8 more, so the width starts at
    // 16 and the height at 20.
    return {be32(16), be32(20)};
}

TEST(AssetManifest, ParsesFieldsAndOptions) {
    std::string error;
    // Besides the fields, this covers a comment, an empty line, a name with two spaces in a row,
    // and a line that ends in "\r\n", whose "\r" must not end up in the last option.
    auto manifest = host::AssetManifest::parse(
        "# comment\n\nlevel  screen.mp3\t0\t0\tsound\t#000000\n"
        "Title_Chinese(Simplified).png\t500\t250\tpicture\t#F28DB280\tfoo=1;bar=x y\r\n",
        &error);
    ASSERT_TRUE(manifest) << error;
    ASSERT_EQ(manifest->entries().size(), 2u);
    const host::AssetEntry* title = manifest->find("Title_Chinese(Simplified).png");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->width, 500);
    EXPECT_EQ(title->height, 250);
    EXPECT_EQ(title->colour, 0xF28DB280u);
    EXPECT_EQ(title->number("foo", 0), 1.0);
    EXPECT_EQ(title->option("bar"), "x y");
    // A colour of six digits gets full opacity: #000000 becomes 0x000000ff. The title's eight
    // digits carry their own last byte, 80.
    EXPECT_EQ(manifest->find("level  screen.mp3")->colour, 0x000000ffu);
    EXPECT_FALSE(manifest->contains("level screen.mp3"));
}

TEST(AssetManifest, RejectsBadLinesNamingTheLine) {
    const char* bad[] = {
        "a.png\t10\t10\tpicture\n",            // too few fields
        "a.png\tten\t10\tpicture\t#000000\n",  // size not a number
        "a.png\t10\t10\tpicture\t000000\n",    // colour without '#'
        "a.png\t10\t-1\tpicture\t#000000\n",   // negative size
        "a.png\t10\t10\t\t#000000\n",          // no kind
    };
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(host::AssetManifest::parse(text, &error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(host::AssetManifest::load("/nonexistent/manifest.tsv", &error));
    EXPECT_FALSE(error.empty());
}

TEST(AssetPack, HoldsEveryManifestEntryAtItsSize) {
    std::string error;
    auto manifest = host::AssetManifest::load(kPack + "/manifest.tsv", &error);
    ASSERT_TRUE(manifest) << error;
    for (const host::AssetEntry& entry : manifest->entries()) {
        std::string path = kPack + "/Vek/" + entry.name;
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        // Only these kinds are compared by their PNG header. For the others it is enough that the
        // file exists.
        if (entry.kind == "picture" || entry.kind == "disc" || entry.kind == "fade") {
            EXPECT_EQ(pngSize(path), std::make_pair(entry.width, entry.height)) << entry.name;
        }
    }
}

// Gives an empty string when the file cannot be opened, which the parsers then have to refuse.
std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(AssetPack, TitleCharacterLoadsWithItsFourAnimations) {
    ASSERT_TRUE(std::filesystem::exists(kPack + "/Vek/Chratures copy.png"));
    std::string error;
    engine::Atlas atlas;
    ASSERT_TRUE(engine::Atlas::parse(readText(kPack + "/Vek/Chratures copy.atlas"), atlas, error))
        << error;
    engine::SkeletonData* data = engine::SkeletonData::create(
        readText(kPack + "/Vek/Chratures copy.json"), std::move(atlas), 1.0f, error);
    ASSERT_NE(data, nullptr) << error;
    std::vector<std::pair<std::string, double>> animations;
    for (const engine::Animation& animation : data->animations()) {
        animations.emplace_back(animation.name(), animation.duration());
    }
    // Compares names, lengths and order all at once, so an extra or missing animation fails as
    // well.
    EXPECT_EQ(animations, (std::vector<std::pair<std::string, double>>{
                              {"Idle", 2.0}, {"Idle_EB", 1.5}, {"Happy", 1.8}, {"Tap", 1.2}}));
    // Must come after the last use of data, which the pool may free here.
    engine::ReleasePool::instance().drain();
}

}  // namespace
