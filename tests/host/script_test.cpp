/*
 * Checks how host::Script::parse turns script text into a list of commands, and the message it
 * gives for the line it refuses. Single commands go through only(), which parses one line and
 * hands back its command, so the tests can look at its verb, numbers, words, form, text or seed.
 * Longer sources check line numbers and comments, and two further tests cover refused input and
 * values exactly at the allowed limits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "host/Script.h"

namespace {

// Parses a source that must hold exactly one command. Any other outcome is recorded as a failure
// and an empty command is returned, so the caller's checks go on without reading a missing result.
host::ScriptCommand only(const std::string& source) {
    std::string error;
    auto script = host::Script::parse(source, &error);
    EXPECT_TRUE(script) << error;
    // The EXPECT above does not stop the function, and ASSERT cannot be used in one that returns a
    // value, so a failed parse has to be caught here before the script is read.
    if (!script || script->commands().size() != 1) {
        ADD_FAILURE() << "expected one command from: " << source;
        return {};
    }
    return script->commands()[0];
}

TEST(Script, ParsesEveryCommandShape) {
    auto drag = only("drag 10 20 30.5 40 0.5");
    EXPECT_EQ(drag.verb, "drag");
    EXPECT_EQ(drag.numbers, (std::vector<double>{10, 20, 30.5, 40, 0.5}));
    // Eight coordinates and the seconds make nine numbers.
    EXPECT_EQ(only("pinch 1 2 3 4 5 6 7 8 1.5").numbers.size(), 9u);
    EXPECT_EQ(only("key back").form, "back");
    EXPECT_EQ(only("key return").form, "return");
    // The two blanks inside the text stay, while the blank at its end is dropped.
    EXPECT_EQ(only("type Hello  world ").text, "Hello  world");
    EXPECT_EQ(only("background").verb, "background");
    EXPECT_EQ(only("seed 42").seed, 42u);
    EXPECT_EQ(only("shot title.png").text, "title.png");

    auto native = only("native getMorePath \"/tmp/more apps.png\"");
    // Quotes keep a blank inside one word, and the quote marks are not part of the word.
    EXPECT_EQ(native.words, (std::vector<std::string>{"getMorePath", "/tmp/more apps.png"}));

    auto setting = only("expect setting Scale_Ratio 0.91");
    EXPECT_EQ(setting.form, "setting");
    EXPECT_EQ(setting.words, (std::vector<std::string>{"Scale_Ratio"}));
    EXPECT_EQ(setting.text, "0.91");
    auto quotedKey = only("expect setting \"odd key\" two words");
    EXPECT_EQ(quotedKey.words[0], "odd key");
    EXPECT_EQ(quotedKey.text, "two words");
    // Sound names keep their blanks exactly.
    EXPECT_EQ(only("expect sound level  screen.mp3").text, "level  screen.mp3");
    // Quoting also keeps blanks at both ends, which unquoted text loses at its end.
    EXPECT_EQ(only("expect log \"  padded \"").text, "  padded ");
}

TEST(Script, SkipsCommentsAndBlankLines) {
    std::string error;
    auto script = host::Script::parse(
        "# a run\n\n   \nwait 1.0  # then a tap\ntap 384 512\nexpect file Image#1.png\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->commands().size(), 3u);
    EXPECT_EQ(script->commands()[0].line, 4);
    EXPECT_EQ(script->commands()[1].line, 5);
    // A # inside a word belongs to the word; the one after blanks on the wait line starts a
    // comment.
    EXPECT_EQ(script->commands()[2].text, "Image#1.png");
}

TEST(Script, ErrorsNameTheLine) {
    struct Case {
        const char* source;
        const char* message;
    } cases[] = {
        {"wait 1\nfly 3\n", "line 2: unknown command 'fly'"},
        {"tap 1\n", "line 1: tap takes 2 number(s)"},
        {"tap 1 2 3\n", "line 1: tap takes 2 number(s)"},
        {"wait soon\n", "line 1: wait takes 1 number(s)"},
        {"key escape\n", "line 1: key takes back or return"},
        {"expect weather sunny\n", "line 1: unknown expect form 'weather'"},
        {"expect scene\n", "line 1: expect scene needs a value"},
        {"expect setting\n", "line 1: expect setting needs a name and a value"},
        {"native\n", "line 1: native needs a callback name"},
        {"\"tap 1 2\n", "line 1: a quote is not closed"},
        {"shot\n", "line 1: shot needs a file name"},
        // Numbers that would hang the run or be cast out of range.
        {"tap 1 2\nwait 1e12\n", "line 2: wait takes seconds from 0 to 3600"},
        {"wait 3600.5\n", "line 1: wait takes seconds from 0 to 3600"},
        {"wait -1\n", "line 1: wait takes seconds from 0 to 3600"},
        {"wait inf\n", "line 1: wait takes 1 number(s)"},
        {"wait nan\n", "line 1: wait takes 1 number(s)"},
        {"drag 1 2 3 4 1e9\n", "line 1: drag takes seconds from 0 to 3600"},
        {"drag 1 2 3 4 -0.5\n", "line 1: drag takes seconds from 0 to 3600"},
        {"pinch 1 2 3 4 5 6 7 8 7200\n", "line 1: pinch takes seconds from 0 to 3600"},
        {"tap 1e300 2\n", "line 1: tap takes coordinates from -100000 to 100000"},
        {"drag 1 -1e39 3 4 1\n", "line 1: drag takes coordinates from -100000 to 100000"},
        {"seed -1\n", "line 1: seed takes a whole number from 0 to 18446744073709551615"},
        {"seed 1e308\n", "line 1: seed takes a whole number from 0 to 18446744073709551615"},
        {"seed 18446744073709551616\n",
         "line 1: seed takes a whole number from 0 to 18446744073709551615"},
        {"seed 1.5\n", "line 1: seed takes a whole number from 0 to 18446744073709551615"},
        {"seed\n", "line 1: seed takes a whole number from 0 to 18446744073709551615"},
        {"seed 1 2\n", "line 1: seed takes a whole number from 0 to 18446744073709551615"},
    };
    // Messages are compared whole. inf and nan are refused as not being numbers, with the count
    // message, whereas 1e12 is read as a number and then fails the range.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(host::Script::parse(c.source, &error)) << c.source;
        EXPECT_EQ(error, c.message);
    }
}

TEST(Script, NumbersAtTheirBoundsAreKept) {
    EXPECT_EQ(only("wait 3600").numbers, (std::vector<double>{3600}));
    EXPECT_EQ(only("wait 0").numbers, (std::vector<double>{0}));
    // Both coordinate limits and the longest time in one command: all three limits are inclusive.
    EXPECT_EQ(only("drag -100000 0 100000 1024 3600").numbers.back(), 3600);
    EXPECT_EQ(only("tap -5 1030").numbers, (std::vector<double>{-5, 1030}));
    EXPECT_EQ(only("seed 0").seed, 0u);
    // A double cannot hold this value exactly and would round it to 2^64, so the check also shows
    // that the seed keeps all its 64 bits.
    EXPECT_EQ(only("seed 18446744073709551615").seed, UINT64_MAX);
}

}  // namespace
