/*
 * Checks the small pieces that carry values between native code and scripts as text: formatting a
 * value, reading a named variable, and calling a named function with text arguments. Names match
 * exactly, letter case included.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>

#include "engine/native/GameGlobals.h"
#include "engine/native/NativeCallbacks.h"
#include "engine/native/ValueText.h"

namespace {

TEST(ValueText, FormsScriptsCompareAgainst) {
    EXPECT_EQ(engine::valueText(true), "true");
    EXPECT_EQ(engine::valueText(false), "false");
    EXPECT_EQ(engine::valueText(-2), "-2");
    // Floats come out in the shortest form that reads back as the same float: 0.91 and not the
    // longer digits of its double value. The next case needs eight digits to differ from 0.89.
    EXPECT_EQ(engine::valueText(0.91f), "0.91");
    EXPECT_EQ(engine::valueText(0.89000005f), "0.89000005");
    EXPECT_EQ(engine::valueText(1.0f), "1");
    EXPECT_EQ(engine::valueText(0.1), "0.1");
    EXPECT_EQ(engine::valueText(std::string("level  screen.mp3")), "level  screen.mp3");
}

TEST(GameGlobals, ReadsTheVariableAtCheckTime) {
    int count = 1;
    std::atomic<bool> flag{false};
    std::string path;
    engine::GameGlobals globals;
    // The registry keeps the address, not the value, so changes made after add are seen by read.
    // The variables are declared first and so outlive it.
    globals.add("PrenextCount", &count);
    globals.add("isMoreAppShowFromService", &flag);
    globals.add("MoreAppPath", [&path] { return path; });
    count = 3;
    flag = true;
    path = "/tmp/more.png";
    EXPECT_EQ(globals.read("PrenextCount"), "3");
    EXPECT_EQ(globals.read("isMoreAppShowFromService"), "true");
    EXPECT_EQ(globals.read("MoreAppPath"), "/tmp/more.png");
    // An unknown name gives an empty optional, which differs from a variable holding empty text.
    EXPECT_FALSE(globals.read("prenextcount").has_value());
}

TEST(NativeCallbacks, CallsByNameWithConvertedArguments) {
    engine::NativeCallbacks natives;
    int reward = 0;
    bool shown = false;
    natives.add("getReward", [&](const engine::NativeArgs& args) { reward = args.integer(0); });
    natives.add("isMoreAppShowFromService",
                [&](const engine::NativeArgs& args) { shown = args.boolean(0); });
    EXPECT_TRUE(natives.call("getReward", engine::NativeArgs({"5"})));
    EXPECT_EQ(reward, 5);
    // A number other than 1 still counts as true.
    EXPECT_TRUE(natives.call("isMoreAppShowFromService", engine::NativeArgs({"2"})));
    EXPECT_TRUE(shown);
    EXPECT_FALSE(natives.call("GetReward", engine::NativeArgs()));
}

TEST(NativeArgs, ConversionsOfOddText) {
    // Leading blanks and trailing letters are ignored, text without digits gives 0, and a number
    // too large for an int stops at INT_MAX. An index past the end reads as empty text or 0.
    engine::NativeArgs args({"  42xyz", "abc", "99999999999999999999", "false", "0"});
    EXPECT_EQ(args.integer(0), 42);
    EXPECT_EQ(args.integer(1), 0);
    EXPECT_EQ(args.integer(2), INT_MAX);
    EXPECT_FALSE(args.boolean(3));
    EXPECT_FALSE(args.boolean(4));
    EXPECT_EQ(args.text(9), "");
    EXPECT_EQ(args.integer(9), 0);
}

}  // namespace
