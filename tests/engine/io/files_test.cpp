/*
 * Checks how file names are resolved through an ordered list of search folders, how the writable
 * folder is normalised, and how a file is replaced in one step. Files is one shared instance, so
 * tests that change its folders save the old value and put it back. Real temporary folders are
 * used, which lets the results depend on the actual file system.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "support/TempFolder.h"

using engine::Files;

namespace {

// Two search folders with one name in common, a.png, whose contents tell which copy was found.
class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Must come before setSearchPaths below, or TearDown would restore the temporary folders.
        saved_ = files.searchPaths();
        first.write("a.png", "first");
        first.write("Shoes_Part_1_2.png", "part");
        first.write("sub/b.plist", "b");
        second.write("a.png", "second");
        second.write("Tap Button (1).mp3", "tap");
        second.write("Case.png", "upper");
        // The second folder is passed without its final separator, which the class has to add
        // back.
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
    // a.png exists in both folders and resolves to the first; names found only in the second show
    // that the search goes on past a miss.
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
        // exists must agree with fullPath: true exactly when a path was found.
        EXPECT_EQ(files.exists(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FilesTest, AbsoluteNamesDoNotWalkTheSearchPaths) {
    EXPECT_TRUE(files.exists(second.path() + "Case.png"));
    // Joined to the second folder this name would reach a real file, since a doubled slash is
    // harmless in a path. It must be looked up from the root instead.
    EXPECT_FALSE(files.exists("/Case.png"));
    // The file is in the second folder only, and an absolute miss must not fall back to searching.
    EXPECT_FALSE(files.exists(first.path() + "Case.png"));
}

TEST_F(FilesTest, ReplacingTheSearchPathsDropsTheOldOnes) {
    files.setSearchPaths({second.path()});
    EXPECT_EQ(files.fullPath("a.png"), second.path() + "a.png");
    EXPECT_FALSE(files.exists("sub/b.plist"));
    // With no folders left, a relative name finds nothing.
    files.setSearchPaths({});
    EXPECT_FALSE(files.exists("a.png"));
}

TEST_F(FilesTest, ReadsWholeFiles) {
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once. The other bytes would expose text conversion or an early stop.
    second.write("bin.dat", std::string("\0\x01\xff\n", 4));
    EXPECT_EQ(files.readFile("a.png"), "first");
    EXPECT_EQ(files.readFile("bin.dat"), std::string("\0\x01\xff\n", 4));
    // A missing file is distinct from an empty one, which would give an empty string.
    EXPECT_EQ(files.readFile("missing.png"), std::nullopt);
}

TEST(FilesWritable, KeepsATrailingSeparatorAndDefaultsToAFolderThatExists) {
    Files& files = Files::instance();
    const std::string saved = files.writablePath();
    EXPECT_EQ(saved.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(saved));
    // The separator is added when absent and, in the next pair, not doubled when present.
    files.setWritablePath("/tmp/some/folder");
    EXPECT_EQ(files.writablePath(), "/tmp/some/folder/");
    files.setWritablePath("/tmp/other/");
    EXPECT_EQ(files.writablePath(), "/tmp/other/");
    files.setWritablePath(saved);
}

// A relative folder is pinned to the current folder when it is set, so writablePath() + name
// is the same file for every writer, whatever it does with relative names.
TEST(FilesWritable, ARelativeFolderBecomesAbsolute) {
    Files& files = Files::instance();
    const std::string saved = files.writablePath();
    // Taken before any folder is set, as the expected paths are built on it.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        const char* folder;
        std::string expected;
    } cases[] = {
        {"out/shots/writable", here + "/out/shots/writable/"},
        {"writable/", here + "/writable/"},
        {"/tmp/some/folder", "/tmp/some/folder/"},
    };
    for (const Case& c : cases) {
        files.setWritablePath(c.folder);
        EXPECT_EQ(files.writablePath(), c.expected) << c.folder;
    }
    files.setWritablePath(saved);
}

class AtomicWriteTest : public ::testing::Test {
  protected:
    // Starts with an empty log and keeps it off the console; TearDown turns the echo on again for
    // later tests.
    void SetUp() override {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    void TearDown() override { engine::Log::setEcho(true); }
    std::string target() const { return folder.path() + "a.png"; }
    test::TempFolder folder;
};

// The new text goes to a file named after the target plus .tmp, which then takes the target's
// place, so a failed write cannot damage the old content.
TEST_F(AtomicWriteTest, ReplacesTheFileWholeOrLeavesItAsItWas) {
    enum class Setup { Nothing, OldFile, FullDisk, FolderInPlace };
    struct Case {
        const char* name;
        Setup setup;
        bool ok;
        std::string why;   // part of the reason
        std::string left;  // what the target file holds afterwards
    } cases[] = {
        {"new file", Setup::Nothing, true, "", "new"},
        {"old file replaced", Setup::OldFile, true, "", "new"},
        // The temporary file goes to a device that is always full.
        {"full disk", Setup::FullDisk, false,
         "cannot write " + folder.path() + "a.png.tmp (No space left on device)", "old"},
        {"a folder in the way", Setup::FolderInPlace, false,
         "cannot replace " + folder.path() + "a.png (Is a directory)", ""},  // still the folder
    };
    for (const Case& c : cases) {
        // The previous case may have left a file or a folder here, and remove_all handles both.
        std::filesystem::remove_all(target());
        // The full-disk case also starts with an old file, so that its survival can be checked.
        if (c.setup == Setup::OldFile || c.setup == Setup::FullDisk) {
            folder.write("a.png", "old");
        }
        if (c.setup == Setup::FullDisk) {
            // The link sits at the temporary name, so opening that file for writing leads to the
            // device and the write fails for lack of space.
            std::filesystem::create_symlink("/dev/full", target() + ".tmp");
        }
        if (c.setup == Setup::FolderInPlace) {
            std::filesystem::create_directory(target());
        }
        std::string why;
        EXPECT_EQ(Files::writeAtomically(target(), "new", &why), c.ok) << c.name;
        // On success the reason stays empty.
        EXPECT_EQ(why, c.why) << c.name;
        if (c.setup == Setup::FolderInPlace) {
            EXPECT_TRUE(std::filesystem::is_directory(target())) << c.name;
        } else {
            EXPECT_EQ(folder.read("a.png"), c.left) << c.name;
        }
        // No temporary file may remain, whether the write worked or not. symlink_status looks at
        // the name itself, so even a link with no target would count as left over.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target() + ".tmp")))
            << c.name;
    }
    std::string why;
    // A missing parent folder is reported rather than created.
    EXPECT_FALSE(Files::writeAtomically(folder.path() + "gone/a.png", "x", &why));
    EXPECT_EQ(why, "cannot write " + folder.path() + "gone/a.png.tmp (No such file or directory)");
}

}  // namespace
