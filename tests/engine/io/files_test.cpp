#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "support/TempFolder.h"

using engine::Files;

namespace {

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = files.searchPaths();
        first.write("a.png", "first");
        first.write("Shoes_Part_1_2.png", "part");
        first.write("sub/b.plist", "b");
        second.write("a.png", "second");
        second.write("Tap Button (1).mp3", "tap");
        second.write("Case.png", "upper");
        files.setSearchPaths({first.path(), second.path().substr(0, second.path().size() - 1)});
    }
    void TearDown() override { files.setSearchPaths(saved_); }

    Files& files = Files::instance();
    test::TempFolder first;
    test::TempFolder second;
    std::vector<std::string> saved_;
};

TEST_F(FilesTest, SearchFoldersKeepATrailingSeparator) {
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{first.path(), second.path()}));
}

TEST_F(FilesTest, ResolvesRelativeNamesInSearchOrder) {
    struct Case {
        std::string name;
        std::string expected;  // empty: not found
    };
    const std::vector<Case> cases = {
        {"a.png", first.path() + "a.png"},
        {"sub/b.plist", first.path() + "sub/b.plist"},
        {"Tap Button (1).mp3", second.path() + "Tap Button (1).mp3"},
        {"Case.png", second.path() + "Case.png"},
        {"case.png", ""},  // exact case only
        {"CASE.PNG", ""},
        {"missing.png", ""},
        {"sub", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPath(c.name), c.expected) << c.name;
        EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FilesTest, AbsoluteNamesDoNotWalkTheSearchPaths) {
    EXPECT_TRUE(files.exists(second.path() + "Case.png"));
    EXPECT_FALSE(files.exists("/Case.png"));
    EXPECT_FALSE(files.exists(first.path() + "Case.png"));
}

TEST_F(FilesTest, ReplacingTheSearchPathsDropsTheOldOnes) {
    files.setSearchPaths({second.path()});
    EXPECT_EQ(files.fullPath("a.png"), second.path() + "a.png");
    EXPECT_FALSE(files.exists("sub/b.plist"));
    files.setSearchPaths({});
    EXPECT_FALSE(files.exists("a.png"));
}

TEST_F(FilesTest, ReadsWholeFiles) {
    second.write("bin.dat", std::string("\0\x01\xff\n", 4));
    EXPECT_EQ(files.readFile("a.png"), "first");
    EXPECT_EQ(files.readFile("bin.dat"), std::string("\0\x01\xff\n", 4));
    EXPECT_EQ(files.readFile("missing.png"), std::nullopt);
}

TEST(FilesWritable, KeepsATrailingSeparatorAndDefaultsToAFolderThatExists) {
    Files& files = Files::instance();
    const std::string saved = files.writablePath();
    EXPECT_EQ(saved.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(saved));
    files.setWritablePath("/tmp/some/folder");
    EXPECT_EQ(files.writablePath(), "/tmp/some/folder/");
    files.setWritablePath("/tmp/other/");
    EXPECT_EQ(files.writablePath(), "/tmp/other/");
    files.setWritablePath(saved);
}

}  // namespace
