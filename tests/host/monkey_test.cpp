/*
 * Checks how host::Monkey chooses its events: which kinds occur in which situation, how often it
 * goes back, and what pinches and native calls carry. The tests draw thousands of events from
 * fixed seeds and look at the totals, so a result is repeatable but can shift when the monkey
 * draws its random numbers in another order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "host/Monkey.h"

namespace {

using Kind = host::MonkeyEvent::Kind;

std::map<Kind, int> kindsIn(host::Monkey& monkey, const host::MonkeySituation& situation,
                            int events) {
    std::map<Kind, int> seen;
    for (int i = 0; i < events; ++i) {
        // A kind gets an entry only once it is drawn, so the map's keys are exactly the kinds that
        // occurred.
        ++seen[monkey.next(situation).kind];
    }
    return seen;
}

TEST(Monkey, TheEventMixFollowsWhatTheGameOffers) {
    struct Case {
        bool multiTouch;
        bool fieldFocused;
        bool natives;
        std::set<Kind> expected;
    };
    const std::set<Kind> always = {Kind::Tap, Kind::Drag, Kind::Back, Kind::Background};
    auto with = [&](std::set<Kind> more) {
        more.insert(always.begin(), always.end());
        return more;
    };
    const std::vector<Case> cases = {
        {false, false, false, always},
        {true, false, false, with({Kind::Pinch})},
        {false, true, false, with({Kind::Type, Kind::Return})},
        {true, true, true, with({Kind::Pinch, Kind::Type, Kind::Return, Kind::Native})},
    };
    for (const Case& c : cases) {
        host::Monkey monkey(
            7, c.natives ? std::vector<std::string>{"a", "b"} : std::vector<std::string>{},
            "/pack");
        // Enough draws for the rare kinds to turn up. The sets must be equal, so a kind that the
        // situation does not offer fails the test too.
        std::map<Kind, int> seen = kindsIn(monkey, {c.multiTouch, c.fieldFocused, 0}, 3000);
        std::set<Kind> kinds;
        for (const auto& [kind, count] : seen) {
            kinds.insert(kind);
        }
        EXPECT_EQ(kinds, c.expected) << c.multiTouch << c.fieldFocused << c.natives;
    }
}

TEST(Monkey, BackGrowsOnceASceneIsExplored) {
    EXPECT_LT(host::Monkey::backWeight(0), 5);
    EXPECT_LT(host::Monkey::backWeight(0), host::Monkey::backWeight(200));
    // The weight stops growing at 5000 events or sooner, so a long stay cannot let going back
    // crowd out the rest.
    EXPECT_EQ(host::Monkey::backWeight(100000), host::Monkey::backWeight(5000));
    host::Monkey fresh(3, {}, "/pack");
    host::Monkey explored(3, {}, "/pack");
    // Both monkeys have the same seed and differ only in the last number of the situation, 0
    // against 1000.
    int freshBacks = kindsIn(fresh, {false, false, 0}, 2000)[Kind::Back];
    int exploredBacks = kindsIn(explored, {false, false, 1000}, 2000)[Kind::Back];
    EXPECT_GT(exploredBacks, 5 * freshBacks);
}

TEST(Monkey, PinchesStayTwoFingersAboutOneMiddleAndNativesGetValidAndInvalidArguments) {
    host::Monkey monkey(5, {"getMountFilePath", "getReward"}, "/pack");
    std::set<std::string> arguments;
    int pinches = 0;
    for (int i = 0; i < 4000; ++i) {
        host::MonkeyEvent e = monkey.next({true, false, 0});
        if (e.kind == Kind::Pinch) {
            ++pinches;
            // The fingers may move apart or together, but their middle must stay: 300 and 400 have
            // the middle 350, and so do 200 and 500.
            engine::Vec2 start = (e.fingersFrom[0] + e.fingersFrom[1]) / 2;
            engine::Vec2 end = (e.fingersTo[0] + e.fingersTo[1]) / 2;
            EXPECT_NEAR(start.x, end.x, 0.01);
            EXPECT_NEAR(start.y, end.y, 0.01);
            EXPECT_GT(e.duration, 0);
        }
        if (e.kind == Kind::Native) {
            EXPECT_TRUE(e.text == "getMountFilePath" || e.text == "getReward") << e.text;
            arguments.insert(e.arguments.begin(), e.arguments.end());
        }
    }
    EXPECT_GT(pinches, 100);
    EXPECT_TRUE(arguments.count("/pack"));
    EXPECT_TRUE(arguments.count("/no/such/folder"));
    // The length is given because a plain literal would end at the NUL and leave only "a".
    EXPECT_TRUE(arguments.count(std::string("a\0b", 3)));
    EXPECT_TRUE(arguments.count(std::string(5000, 'x')));
}

}  // namespace
