/*
 * Checks the two parts that shape input before it reaches a game, with no host or game running.
 * FingerGate decides for each finger's phase whether it passes, given the multi-touch switch at
 * that moment. Monkey draws random events from a seed. Both keep state, so the order of calls
 * within a test matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "host/FingerGate.h"
#include "host/Monkey.h"

namespace {

using Phase = host::FingerGate::Phase;

TEST(FingerGate, SecondFingerOnlyWhileMultiTouchIsOn) {
    host::FingerGate gate;
    EXPECT_TRUE(gate.admit(0, Phase::Began, false));
    EXPECT_FALSE(gate.admit(1, Phase::Began, false));
    // A finger kept out stays out, even once the switch is on again.
    EXPECT_FALSE(gate.admit(1, Phase::Moved, true));
    EXPECT_FALSE(gate.admit(1, Phase::Ended, true));
    EXPECT_TRUE(gate.admit(0, Phase::Moved, false));
    EXPECT_TRUE(gate.admit(0, Phase::Ended, false));
    // With the first finger lifted, the next one is the first again.
    EXPECT_TRUE(gate.admit(1, Phase::Began, false));
    // With the switch on, finger 0 may join although finger 1 is now the first one down.
    EXPECT_TRUE(gate.admit(0, Phase::Began, true));
    EXPECT_TRUE(gate.isDown(0));
    EXPECT_TRUE(gate.isDown(1));
}

TEST(FingerGate, FingersAlreadyDownKeepGoingWhenTheSwitchTurnsOff) {
    host::FingerGate gate;
    ASSERT_TRUE(gate.admit(0, Phase::Began, true));
    ASSERT_TRUE(gate.admit(1, Phase::Began, true));
    EXPECT_TRUE(gate.admit(1, Phase::Moved, false));
    EXPECT_FALSE(gate.admit(2, Phase::Began, false));
    EXPECT_TRUE(gate.admit(1, Phase::Ended, false));
    // Its end made the gate forget the finger, so a second end is refused.
    EXPECT_FALSE(gate.admit(1, Phase::Ended, false));
}

TEST(Monkey, SameSeedSameRunWithinTheWindow) {
    host::Monkey a(7, {}, "/pack");
    host::Monkey b(7, {}, "/pack");
    host::Monkey other(8, {}, "/pack");
    const host::MonkeySituation situation{false, false, 100};
    std::map<host::MonkeyEvent::Kind, int> kinds;
    bool differs = false;
    for (int i = 0; i < 2000; ++i) {
        host::MonkeyEvent x = a.next(situation);
        host::MonkeyEvent y = b.next(situation);
        host::MonkeyEvent z = other.next(situation);
        ASSERT_EQ(x.from.x, y.from.x);
        ASSERT_EQ(x.to.y, y.to.y);
        ASSERT_EQ(x.pauseAfter, y.pauseAfter);
        // A different seed need not differ in each event, so one difference in the whole run is
        // enough.
        differs = differs || x.from.x != z.from.x;
        for (engine::Vec2 p : {x.from, x.to}) {
            ASSERT_TRUE(p.x >= 0 && p.x < 768 && p.y >= 0 && p.y < 1024);
        }
        ASSERT_GT(x.pauseAfter, 0);
        ASSERT_LE(x.pauseAfter, 3.0);
        ++kinds[x.kind];
    }
    EXPECT_TRUE(differs);
    // Loose lower bounds for 2000 events: over half taps, over 15 percent drags and over 2.5
    // percent backs.
    EXPECT_GT(kinds[host::MonkeyEvent::Kind::Tap], 1000);
    EXPECT_GT(kinds[host::MonkeyEvent::Kind::Drag], 300);
    EXPECT_GT(kinds[host::MonkeyEvent::Kind::Back], 50);
}

}  // namespace
