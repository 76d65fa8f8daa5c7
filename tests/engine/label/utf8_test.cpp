/*
 * Checks that UTF-8 text is counted, cut and decoded by code point, and that malformed bytes are
 * replaced, not dropped.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

using namespace engine;

TEST(Utf8, CountsAndCutsByCodePoint) {
    struct Case {
        std::string text;
        size_t length;
        size_t cut;
        std::string cutText;
    };
    // A cut never splits a character: keeping 2 code points of the second text keeps 3 bytes.
    const Case cases[] = {
        {"hello", 5, 3, "hel"},
        {"h\xc3\xa9llo", 5, 2, "h\xc3\xa9"},
        {"\xe2\x82\xac\xf0\x9f\x98\x80x", 3, 2, "\xe2\x82\xac\xf0\x9f\x98\x80"},
        {"ab", 2, 10, "ab"},
        {"", 0, 1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::length(c.text), c.length) << c.text;
        EXPECT_EQ(utf8::truncate(c.text, c.cut), c.cutText) << c.text;
        EXPECT_EQ(utf8::encode(utf8::decode(c.text)), c.text);
    }
}

// A whole malformed sequence gives one U+FFFD, not one for each byte.
TEST(Utf8, MalformedSequencesBecomeReplacementCharacters) {
    EXPECT_EQ(utf8::decode("a\xff"), (std::vector<char32_t>{U'a', 0xFFFD}));
    EXPECT_EQ(utf8::decode("\xc3"), (std::vector<char32_t>{0xFFFD}));
    EXPECT_EQ(utf8::decode("\xc0\xaf"), (std::vector<char32_t>{0xFFFD}));      // overlong
    EXPECT_EQ(utf8::decode("\xed\xa0\x80"), (std::vector<char32_t>{0xFFFD}));  // surrogate
}
