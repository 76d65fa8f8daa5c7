/*
 * Pins how host::Options::parse turns a list of argument strings into settings, and the exact text
 * it leaves in the error string when it refuses them. One test reads a line that is accepted and
 * then an empty one; the other runs a table of refused lines, each of which must give no result
 * and its own message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Options.h"

namespace {

TEST(Options, ReadsEveryOption) {
    std::string error;
    auto options =
        host::Options::parse({"--seconds", "2.5", "--shots", "out/a", "--assets", "pack", "--seed",
                              "7", "--window", "--script", "run.gws", "--monkey", "2000", "--start",
                              "hair-salon", "--draw-every", "1000"},
                             &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->seconds, 2.5);
    EXPECT_EQ(options->shots, "out/a");
    EXPECT_EQ(options->assets, "pack");
    EXPECT_EQ(options->seed, 7u);
    EXPECT_TRUE(options->window);
    EXPECT_EQ(options->script, "run.gws");
    EXPECT_EQ(options->monkey, 2000);
    EXPECT_EQ(options->start, "hair-salon");
    EXPECT_EQ(options->drawEvery, 1000);
    // An empty list is accepted, and the fields then hold their defaults.
    auto defaults = host::Options::parse({}, &error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->window);
    EXPECT_EQ(defaults->shots, "out/shots");
}

// Some refused values would pass a lenient number reader: 12x starts with a valid 12, and nan is a
// spelling that strtod accepts.
TEST(Options, RefusesBadCommandLines) {
    struct Case {
        std::vector<std::string> arguments;
        const char* error;
    } cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "-3"}, "bad value for --frames: -3"},
        {{"--frames", "12x"}, "bad value for --frames: 12x"},
        {{"--seconds", "nan"}, "bad value for --seconds: nan"},
        {{"--fly", "1"}, "unknown option --fly"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"stray"}, "unknown option stray"},
        {{"--frames", "10", "--seconds", "1"}, "give --frames or --seconds, not both"},
        {{"--monkey", "5", "--draw-every", "0"}, "bad value for --draw-every: 0"},
        {{"--monkey", "5", "--start", ""}, "bad value for --start: "},
        {{"--start", "spa"}, "--start and --draw-every go with --monkey"},
        {{"--draw-every", "10"}, "--start and --draw-every go with --monkey"},
    };
    for (const Case& c : cases) {
        // A fresh string for each row, so that one row's message cannot stand in for the next.
        std::string error;
        EXPECT_FALSE(host::Options::parse(c.arguments, &error));
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
