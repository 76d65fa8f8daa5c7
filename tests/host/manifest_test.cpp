#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/AssetManifest.h"

namespace {

const std::string kPack = GW_ASSET_PACK;

// Width and height from a PNG's header chunk.
std::pair<int, int> pngSize(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    auto be32 = [&](int at) {
        return static_cast<int>(uint32_t(header[at]) << 24 | uint32_t(header[at + 1]) << 16 |
                                uint32_t(header[at + 2]) << 8 | uint32_t(header[at + 3]));
    };
    return {be32(16), be32(20)};
}

TEST(AssetManifest, ParsesFieldsAndOptions) {
    std::string error;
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
        if (entry.kind == "picture" || entry.kind == "disc" || entry.kind == "fade") {
            EXPECT_EQ(pngSize(path), std::make_pair(entry.width, entry.height)) << entry.name;
        }
    }
}

TEST(AssetPack, SkeletonComesWithItsAtlasAndPage) {
    for (const char* name : {"Chratures copy.json", "Chratures copy.atlas", "Chratures copy.png"}) {
        EXPECT_TRUE(std::filesystem::exists(kPack + "/Vek/" + name)) << name;
    }
    std::ifstream json(kPack + "/Vek/Chratures copy.json");
    std::string text((std::istreambuf_iterator<char>(json)), std::istreambuf_iterator<char>());
    size_t idle = text.find("\"Idle\"");
    size_t idleEb = text.find("\"Idle_EB\"");
    size_t happy = text.find("\"Happy\"");
    size_t tap = text.find("\"Tap\"");
    ASSERT_NE(tap, std::string::npos);
    EXPECT_LT(idle, idleEb);
    EXPECT_LT(idleEb, happy);
    EXPECT_LT(happy, tap);
}

}  // namespace
