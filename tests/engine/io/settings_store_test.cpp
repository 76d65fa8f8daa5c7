/*
 * Exercises a key and value settings store: its typed getters and setters, what a flush puts on
 * disk, and how opening copes with damaged files and leftovers. Many tests write through one store
 * and read through another opened on the same path, so that the second answers from the file and
 * not from memory. Write failures are provoked with real file system objects, such as a folder or
 * a link to a full device where the temporary file goes. The log is shared state: tests count its
 * lines as evidence, so it has to be empty when a test, or a round of a loop, begins.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "support/TempFolder.h"

using engine::Log;
using engine::SettingsStore;

namespace {

// gtest builds a new fixture object for each test, so each test works in its own folder member.
class SettingsStoreTest : public ::testing::Test {
  protected:
    // Log is static and would carry records over from earlier tests; without the clear, the exact
    // counts below would depend on test order.
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override { Log::setEcho(true); }

    // The two parts are joined without a separator, so folder.path() has to end in a slash.
    std::string path() const { return folder.path() + SettingsStore::kFileName; }

    test::TempFolder folder;
};

// With no file on disk the store opens empty. A getter then returns the caller's default, while
// text() returns nullopt, which tells an absent key from one that holds an empty string.
TEST_F(SettingsStoreTest, AbsentKeysGiveDefaults) {
    SettingsStore store(path());
    EXPECT_FALSE(store.getBool("IsAppOpenFirsTime_Spine"));
    EXPECT_EQ(store.getInt("SpineResetData"), 0);
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 0.0f);
    EXPECT_EQ(store.getDouble("d"), 0.0);
    EXPECT_EQ(store.getString("TempItem"), "");
    EXPECT_TRUE(store.getBool("x", true));
    EXPECT_EQ(store.getInt("x", 7), 7);
    EXPECT_EQ(store.getString("x", "fallback"), "fallback");
    EXPECT_EQ(store.text("x"), std::nullopt);
    // Asking for a key with a default must not create it.
    EXPECT_TRUE(store.entries().empty());
}

// The inner scope ends the writing store before the second one opens. Where a getter takes a
// default here, it differs from the stored value, so a lost key could not pass as a match.
TEST_F(SettingsStoreTest, EveryTypeReadsBackExactlyAfterReopening) {
    {
        SettingsStore store(path());
        store.setBool("on", true);
        store.setBool("off", false);
        store.setInt("SpineResetData", 1000);
        // The magnitude, 2147483648, does not fit in an int32, so reading the digits first and
        // negating afterwards would overflow.
        store.setInt("min", INT32_MIN);
        store.setFloat("Scale_Ratio", 0.91f);
        // This is below the smallest normal float, about 1.18e-38, so it reads back equal only if
        // subnormal values are kept.
        store.setFloat("tiny", 1e-38f);
        store.setDouble("third", 1.0 / 3.0);
        store.setString("TempItem", "Dress 12");
        store.setString("empty", "");
        ASSERT_TRUE(store.flush());
    }
    const SettingsStore store(path());
    EXPECT_TRUE(store.getBool("on"));
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getInt("SpineResetData"), 1000);
    EXPECT_EQ(store.getInt("min"), INT32_MIN);
    EXPECT_EQ(store.getFloat("Scale_Ratio"), 0.91f);
    EXPECT_EQ(store.getFloat("tiny"), 1e-38f);
    EXPECT_EQ(store.getDouble("third"), 1.0 / 3.0);
    EXPECT_EQ(store.getString("TempItem"), "Dress 12");
    EXPECT_EQ(store.getString("empty", "x"), "");
    // The texts scripts compare against.
    EXPECT_EQ(store.text("on"), "true");
    EXPECT_EQ(store.text("SpineResetData"), "1000");
    // The text has the few digits that identify the float. Printed as a widened double it would
    // begin 0.91000002 and a script's comparison with "0.91" would fail.
    EXPECT_EQ(store.text("Scale_Ratio"), "0.91");
}

TEST_F(SettingsStoreTest, NothingReachesTheDiskBeforeFlush) {
    SettingsStore store(path());
    store.setInt("GestureTag", 3);
    EXPECT_FALSE(std::filesystem::exists(path()));
    // A second store sees only the file, so it gives the default 0 while the first already holds 3
    // in memory.
    EXPECT_EQ(SettingsStore(path()).getInt("GestureTag"), 0);
    ASSERT_TRUE(store.flush());
    store.setInt("GestureTag", 4);
    EXPECT_EQ(SettingsStore(path()).getInt("GestureTag"), 3);
    EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
}

TEST_F(SettingsStoreTest, OddKeysAndValuesSurviveTheFile) {
    // Each text strains the line format: '=' separates key from value, a line break ends an entry,
    // a backslash starts an escape, and "end" and the header are lines of the format itself. The
    // string with a NUL needs its length of 8 given, or it would stop at "nul".
    const std::vector<std::string> odd = {
        "",
        "a=b",
        "==",
        "line\nbreak\r\n",
        "\\x41",
        "\\",
        std::string("nul\0byte", 8),
        "end",
        "glimmerwick-settings 1",
        "SpineDataFlag_1000",
        "Größe \xe2\x9c\x93",
        "\x7f\x01\xff",
        " padded ",
        std::string(5000, 'k'),
    };
    {
        SettingsStore store(path());
        for (size_t i = 0; i < odd.size(); ++i) {
            // Pairs the list with its own reverse, so each text serves once as a key and once as a
            // value: with 14 entries, index 0, the empty key, gets the 5000 letters of index 13.
            store.setString(odd[i], odd[odd.size() - 1 - i]);
        }
        ASSERT_TRUE(store.flush());
    }
    const SettingsStore store(path());
    EXPECT_EQ(store.entries().size(), odd.size());
    for (size_t i = 0; i < odd.size(); ++i) {
        EXPECT_EQ(store.text(odd[i]), odd[odd.size() - 1 - i]) << i;
    }
    // A file that failed to parse would be logged when opened, so an empty log shows that it was
    // accepted.
    EXPECT_EQ(Log::records().size(), 0u);
}

TEST_F(SettingsStoreTest, ACorruptStoreIsKeptAsideAndTheGameStartsEmpty) {
    std::string good = SettingsStore::serialize({{"SpineIndex", "1"}, {"b", "x"}});
    // Both cuts of the good text lose the closing "end" line; the second stops exactly before the
    // entry for b, so the lines that remain are well formed and only the missing end gives it
    // away. An existing but empty file also counts as corrupt, unlike a missing one.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"garbage", "\x89PNG\r\n\x1a\n"},
        {"cut short", good.substr(0, good.size() - 3)},
        {"cut at a line", good.substr(0, good.find("b="))},
        {"no separator", "glimmerwick-settings 1\nkey\nend\n"},
        {"bad escape", "glimmerwick-settings 1\nk\\x4=v\nend\n"},
        {"escape at end", "glimmerwick-settings 1\nk=v\\x\nend\n"},
        {"duplicate key", "glimmerwick-settings 1\nk=1\nk=2\nend\n"},
        {"other version", "glimmerwick-settings 2\nend\n"},
    };
    for (const auto& [what, bytes] : cases) {
        folder.write(SettingsStore::kFileName, bytes);
        Log::clear();
        SettingsStore store(path());
        EXPECT_TRUE(store.entries().empty()) << what;
        EXPECT_EQ(Log::count("Settings store"), 1u) << what;
        EXPECT_EQ(folder.read(std::string(SettingsStore::kFileName) + ".corrupt"), bytes) << what;
        // The bad file is moved, not copied, so the path is free for the next flush.
        EXPECT_FALSE(std::filesystem::exists(path())) << what;
        // Without this the next case would find the name taken and its copy would go to a numbered
        // name, leaving the old bytes to be compared.
        std::filesystem::remove(path() + ".corrupt");
    }
}

// Opening the store is what moves the file, so the object is not used further. The first copy
// takes the plain name, and later ones get .1 and .2.
TEST_F(SettingsStoreTest, EarlierCorruptCopiesAreNotOverwritten) {
    for (const char* bytes : {"one", "two", "three"}) {
        folder.write(SettingsStore::kFileName, bytes);
        SettingsStore store(path());
    }
    EXPECT_EQ(folder.read("settings.store.corrupt"), "one");
    EXPECT_EQ(folder.read("settings.store.corrupt.1"), "two");
    EXPECT_EQ(folder.read("settings.store.corrupt.2"), "three");
}

// A folder under the file's name is treated like a corrupt file: one log line, then it is moved
// away so that the flush can create a file there.
TEST_F(SettingsStoreTest, AFolderInPlaceOfTheFileIsMovedAside) {
    std::filesystem::create_directory(path());
    SettingsStore store(path());
    EXPECT_EQ(Log::count("Settings store"), 1u);
    store.setBool("ok", true);
    EXPECT_TRUE(store.flush());
    EXPECT_TRUE(SettingsStore(path()).getBool("ok"));
}

TEST_F(SettingsStoreTest, AFailedFlushLogsAndLosesNothing) {
    {
        SettingsStore store(path());
        store.setInt("kept", 1);
        ASSERT_TRUE(store.flush());
    }
    const std::string before = folder.read(SettingsStore::kFileName);
    // A folder that appears where the temporary file goes makes the write fail, even for root.
    SettingsStore store(path());
    // This has to come after the store is opened, because opening removes a leftover temporary and
    // the flush would then succeed.
    std::filesystem::create_directory(path() + ".tmp");
    store.setInt("new", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(Log::count("Settings store: cannot write " + path() + ".tmp (Is a directory)"), 1u);
    // The old file stays byte for byte the same, because the new content goes to the temporary
    // path first.
    EXPECT_EQ(folder.read(SettingsStore::kFileName), before);
    EXPECT_EQ(store.getInt("kept"), 1);
    EXPECT_EQ(store.getInt("new"), 2);
    std::filesystem::remove(path() + ".tmp");
    // The failed flush kept both values in memory, so the same store can write them once the
    // obstacle is gone.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(path()).getInt("new"), 2);
}

// Opening a path whose folder is missing just gives an empty store; the flush does not create the
// parent folders and reports the system's reason.
TEST_F(SettingsStoreTest, AMissingFolderFailsTheFlushWithoutACrash) {
    SettingsStore store(folder.path() + "gone/deeper/" + SettingsStore::kFileName);
    store.setString("a", "b");
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(Log::count("Settings store: cannot write"), 1u);
    EXPECT_TRUE(Log::contains("(No such file or directory)"));
    EXPECT_EQ(store.getString("a"), "b");
}

TEST_F(SettingsStoreTest, AFullDiskFailsTheFlushWithTheReasonAndKeepsTheFile) {
    {
        SettingsStore store(path());
        store.setInt("kept", 1);
        ASSERT_TRUE(store.flush());
    }
    SettingsStore store(path());
    // The temporary file lands on a device that is always full.
    std::filesystem::create_symlink("/dev/full", path() + ".tmp");
    store.setInt("new", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_EQ(
        Log::count("Settings store: cannot write " + path() + ".tmp (No space left on device)"),
        1u);
    EXPECT_EQ(SettingsStore(path()).getInt("kept"), 1);
    EXPECT_EQ(store.getInt("new"), 2);
    // The link is gone by now, since opening a store on this path, as done just above, clears a
    // leftover temporary. The flush therefore writes an ordinary file.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(SettingsStore(path()).getInt("new"), 2);
}

// What an interrupted flush left behind, whatever it is, must not block every later flush.
TEST_F(SettingsStoreTest, AStaleTemporaryFileIsRemovedWhenTheStoreLoads) {
    enum class Stale { File, Folder, FullDevice };
    for (Stale stale : {Stale::File, Stale::Folder, Stale::FullDevice}) {
        Log::clear();
        {
            SettingsStore store(path());
            store.setInt("kept", 1);
            ASSERT_TRUE(store.flush());
        }
        const std::string temporary = path() + ".tmp";
        if (stale == Stale::File) {
            folder.write("settings.store.tmp", "glimmerwick-settings 1\nhalf");
        } else if (stale == Stale::Folder) {
            // The folder is not empty, so a plain remove would fail on it; clearing it takes a
            // recursive removal.
            folder.write("settings.store.tmp/inside", "x");
        } else {
            std::filesystem::create_symlink("/dev/full", temporary);
        }
        SettingsStore store(path());
        EXPECT_EQ(Log::count("Settings store: removed the stale " + temporary), 1u);
        // symlink_status looks at the link itself and does not follow it, so a link left behind
        // would be noticed whatever its target.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(temporary)));
        EXPECT_EQ(store.getInt("kept"), 1);
        store.setInt("new", 2);
        EXPECT_TRUE(store.flush());
        EXPECT_EQ(Log::count("cannot"), 0u);
        const SettingsStore reopened(path());
        EXPECT_EQ(reopened.getInt("kept"), 1);
        EXPECT_EQ(reopened.getInt("new"), 2);
    }
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "only the link was removed";
}

// Values are kept as text and read by the type asked for. Text that does not parse gives the
// default, not zero: "abc" gives 5, and a stored true read as an int gives -1, not 1.
TEST_F(SettingsStoreTest, NumbersReadFromOtherTexts) {
    SettingsStore store(path());
    store.setString("word", "abc");
    store.setString("int", "12");
    store.setBool("flag", true);
    EXPECT_EQ(store.getInt("word", 5), 5);
    EXPECT_EQ(store.getFloat("int"), 12.0f);
    EXPECT_EQ(store.getInt("flag", -1), -1);
    EXPECT_TRUE(store.getBool("word", true));
    store.remove("int");
    EXPECT_EQ(store.text("int"), std::nullopt);
}

TEST_F(SettingsStoreTest, TheGameStoreLivesInTheWritableFolder) {
    engine::Files& files = engine::Files::instance();
    const std::string saved = files.writablePath();
    files.setWritablePath(folder.path());
    // The shared store takes its path when it is created, so any earlier instance is closed after
    // the writable folder changes and before the next instance() call.
    SettingsStore::closeInstance();
    SettingsStore::instance().setInt("SpineIndex", 1);
    ASSERT_TRUE(SettingsStore::instance().flush());
    SettingsStore::closeInstance();
    EXPECT_EQ(SettingsStore::instance().path(), path());
    EXPECT_EQ(SettingsStore::instance().getInt("SpineIndex"), 1);
    // Closed before the path is restored, so that later users of instance() do not get a store
    // bound to this test's folder.
    SettingsStore::closeInstance();
    files.setWritablePath(saved);
}

}  // namespace
