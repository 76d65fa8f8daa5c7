/*
 * Sends synthetic touches through the event dispatcher and compares a text log of the handlers
 * that ran with the expected text. Listeners attached with addTouch or addMulti write to one
 * shared log, and takeLog reads and empties it, so each check sees just what happened since the
 * previous one. Single-touch listeners are asked on Began whether they claim a touch, and the
 * answer decides who gets its moves and its end. Two tables cover routing between sibling nodes
 * and changes to the tree between touches; the separate tests cover cancels, lost claims, removal
 * during dispatch, locations and several fingers.
 */
#include <array>
#include <functional>

#include "support/TouchInput.h"
#include "tests/engine/events/EventsFixture.h"

using engine::TouchPhase;
using engine::Vec2;

namespace {

// The routing tests do not depend on where this point lies: draw order, claims and swallowing
// alone decide who gets the touch.
constexpr Vec2 kPoint{100, 200};

class TouchRoutingTest : public eventstest::EventsFixture {
  public:
    // began, moved, ended of touch 1; returns the log of each step separated by " | ".
    std::string tap(TouchPhase last = TouchPhase::Ended) {
        // Each tap starts and finishes touch 1, so no claim is carried over into the next tap of
        // the same test.
        std::string out;
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, last}) {
            test::sendTouch(phase, 1, kPoint);
            // The bar is left out while the result is still empty, so a tap that reaches nobody
            // gives "" rather than two bars. A Began that logs "L+" followed by two silent steps
            // would give "L+ |  | ", which keeps the silence visible.
            out += (out.empty() ? "" : " | ") + takeLog();
        }
        return out;
    }
};

// Two sibling nodes: `low` drawn first, `high` drawn on top.
struct RoutingCase {
    // Printed when the case fails, since the generated test name holds only an index.
    const char* what;
    // Runs when both nodes are already children of the scene and before any touch is sent.
    std::function<void(TouchRoutingTest&, engine::Node* low, engine::Node* high)> setUp;
    // The whole log of one tap. After a listener's name, + is a claimed Began, - a declined one, ~
    // a move, . an end and ! a cancel; multi-touch listeners add the touch ids after the sign.
    const char* expected;
};

class TouchRoutingTable : public TouchRoutingTest,
                          public ::testing::WithParamInterface<RoutingCase> {};

// Both siblings are added the same way, so the one added later is drawn later and is asked first.
TEST_P(TouchRoutingTable, DeliversAsExpected) {
    engine::Node* low = addNode(scene);
    engine::Node* high = addNode(scene);
    GetParam().setUp(*this, low, high);
    EXPECT_EQ(tap(), GetParam().expected) << GetParam().what;
}

// Read each expected text as three steps. In "H+ L- | H~ | H." the Began asks H, which claims,
// then L, which declines, so the move and the end go to H alone.
const RoutingCase kRoutingCases[] = {
    RoutingCase{"both claim, none swallows: top first, both follow",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    // The flags after the name are whether Began claims the touch and whether a
                    // claim swallows it; swallowing is off when left out.
                    t.addTouch(low, "L", true);
                    t.addTouch(high, "H", true);
                },
                "H+ L+ | H~ L~ | H. L."},
    RoutingCase{"top claims and swallows",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    t.addTouch(high, "H", true, true);
                },
                "H+ | H~ | H."},
    RoutingCase{"swallow without a claim stops nothing",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    // H would swallow but declines the touch, and swallowing takes effect only
                    // together with a claim, so L is still asked.
                    t.addTouch(high, "H", false, true);
                },
                "H- L+ | L~ | L."},
    RoutingCase{"only claimers get moves and ends",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    // L is asked and declines, which costs it the move and the end even though
                    // nobody swallowed the touch.
                    t.addTouch(low, "L", false);
                    t.addTouch(high, "H", true);
                },
                "H+ L- | H~ | H."},
    RoutingCase{"a hidden node keeps its place on top",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    t.addTouch(high, "H", true, true);
                    // Visibility plays no part in routing: the hidden node is still asked first,
                    // and its swallow still keeps the touch from L.
                    high->setVisible(false);
                },
                "H+ | H~ | H."},
    RoutingCase{"a disabled listener gets nothing",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    // A disabled listener is not even asked, so its claim and swallow flags have
                    // no effect on L.
                    t.addTouch(high, "H", true, true)->setEnabled(false);
                },
                "L+ | L~ | L."},
    RoutingCase{"a paused node's listener gets nothing",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    t.addTouch(high, "H", true, true);
                    high->pause();
                },
                "L+ | L~ | L."},
    RoutingCase{"a node that is not running gets nothing",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    high->removeFromParent(false);
                    // Two ways of not running are covered: loose never joined a tree and high was
                    // taken out of one. Either listener would swallow the touch if it were asked,
                    // so L receiving it shows that both were passed over.
                    engine::Node* loose = engine::Node::create();
                    t.addTouch(loose, "X", true, true);
                    t.addTouch(high, "H", true, true);
                },
                "L+ | L~ | L."},
    RoutingCase{"listeners of one node in registration order",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node*) {
                    t.addTouch(low, "A", true);
                    // B's swallow also cuts off later listeners on the same node, so C gets
                    // nothing, while A was asked before B and keeps its claim.
                    t.addTouch(low, "B", true, true);
                    t.addTouch(low, "C", true);
                },
                "A+ B+ | A~ B~ | A. B."},
    RoutingCase{"a child below zero draws before its parent, so comes after it",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node*) {
                    // Touch order is draw order reversed. The child at -1 draws first, then the
                    // parent, then the child at 1, so a touch visits A, P and B.
                    engine::Node* below = t.addNode(low, -1);
                    engine::Node* above = t.addNode(low, 1);
                    t.addTouch(below, "B", true);
                    t.addTouch(low, "P", true);
                    t.addTouch(above, "A", true);
                },
                "A+ P+ B+ | A~ P~ B~ | A. P. B."},
    RoutingCase{"a deep child of the lower sibling stays below the upper sibling",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    // A local z is compared only among children of one parent. The two values of
                    // 100 lift the node within low's subtree, and that whole subtree still draws
                    // before high.
                    engine::Node* deep = t.addNode(t.addNode(low, 100), 100);
                    t.addTouch(deep, "D", true);
                    t.addTouch(high, "H", true);
                },
                "H+ D+ | H~ D~ | H. D."},
    RoutingCase{"raising the z order of the lower sibling puts it on top",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true);
                    t.addTouch(high, "H", true);
                    // The listeners are already registered when z changes, so the order has to
                    // come from the tree at the time of the touch, not from registration.
                    low->setLocalZOrder(5);
                },
                "L+ H+ | L~ H~ | L. H."},
    RoutingCase{"a swallowing claimer stops multi-touch listeners below it",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addMulti(low, "m");
                    // A swallowed touch is withheld from multi-touch listeners as well as
                    // single-touch ones, so m logs nothing in any step.
                    t.addTouch(high, "H", true, true);
                },
                "H+ | H~ | H."},
    RoutingCase{"a multi-touch listener on top sees the touch first",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addTouch(low, "L", true, true);
                    // A multi-touch listener shares the same top-to-bottom order but takes nothing
                    // away from those below: m logs first and L can still claim.
                    t.addMulti(high, "m");
                },
                "m+1 L+ | m~1 L~ | m.1 L."},
    RoutingCase{"no claim: multi-touch listeners below still get everything",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node* high) {
                    t.addMulti(low, "m");
                    // H declines, so its swallow flag is idle and finger 1 passes on to m for all
                    // three steps.
                    t.addTouch(high, "H", false, true);
                },
                "H- m+1 | m~1 | m.1"},
};

// Test names may hold only letters, digits and underscores, so the index is used instead of the
// descriptive text.
std::string caseName(const ::testing::TestParamInfo<RoutingCase>& param) {
    return "case" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchRoutingTable, ::testing::ValuesIn(kRoutingCases), caseName);

// The last flag of both helpers says whether the listener has a cancel handler. Without one the
// cancel is reported through the ended handler, so "without" and m log a dot where "with" and n
// log an exclamation mark.
TEST_F(TouchRoutingTest, ACancelArrivesAsAnEndWithoutACancelHandler) {
    engine::Node* node = addNode(scene);
    addTouch(node, "with", true, false, true);
    addTouch(node, "without", true, false, false);
    addMulti(node, "m", false);
    addMulti(node, "n", true);
    EXPECT_EQ(tap(TouchPhase::Cancelled),
              "with+ without+ m+1 n+1 | with~ without~ m~1 n~1 | with! without. m.1 n!1");
}

// Disabling drops claims at once. The listener is enabled again before the next event, so a
// dispatcher that looked only at the enabled flag during the move would wrongly deliver it.
TEST_F(TouchRoutingTest, AClaimLostByDisablingIsNotRestoredByEnabling) {
    engine::Node* node = addNode(scene);
    engine::TouchListener* listener = addTouch(node, "A", true);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    listener->setEnabled(false);
    listener->setEnabled(true);
    test::sendTouch(TouchPhase::Moved, 1, kPoint);
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    // One check covers all three events: only the Began was logged.
    EXPECT_EQ(takeLog(), "A+");
    EXPECT_FALSE(listener->claims(1));
}

// Pausing and leaving the tree both end a claim for good, but the listeners stay registered and
// can claim later touches.
TEST_F(TouchRoutingTest, AClaimIsLostWhenTheNodePausesOrLeaves) {
    engine::Node* paused = addNode(scene);
    engine::Node* leaving = addNode(scene);
    engine::TouchListener* first = addTouch(paused, "P", true);
    addTouch(leaving, "L", true);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    paused->pause();
    // The parent's reference goes away with the removal, so this one keeps the node alive until it
    // is added back.
    leaving->retain();
    // Passing false skips the cleanup that would remove the node's listeners; the last check needs
    // L to be still registered.
    leaving->removeFromParent(false);
    test::sendTouch(TouchPhase::Moved, 1, kPoint);
    paused->resume();
    // Both nodes are running again before the Ended is sent, so its absence from the log shows
    // that the claims were not restored.
    scene->addChild(leaving);
    leaving->release();
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    EXPECT_EQ(takeLog(), "L+ P+");
    EXPECT_FALSE(first->claims(1));
    // Both take new touches again.
    test::sendTouch(TouchPhase::Began, 2, kPoint);
    // The re-added node is again the last child of the scene, so L is still asked before P.
    EXPECT_EQ(takeLog(), "L+ P+");
}

TEST_F(TouchRoutingTest, CleanupRemovesTheNodesListeners) {
    engine::Node* parent = addNode(scene);
    engine::Node* child = addNode(parent);
    addTouch(parent, "P", true);
    addTouch(child, "C", true);
    addMulti(child, "m");
    // One listener on the parent and two on the child.
    EXPECT_EQ(dispatcher().listenerCount(), 3u);
    // Removal with the default argument cleans up the whole subtree, so the child's two listeners
    // go along with the parent's one.
    parent->removeFromParent();
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    EXPECT_EQ(takeLog(), "");
}

// The running handler destroys its own node and one that is still waiting for its turn. The
// dispatcher must neither touch freed objects nor go on to call L.
TEST_F(TouchRoutingTest, AHandlerMayRemoveNodesAndListenersMidDispatch) {
    engine::Node* low = addNode(scene);
    engine::Node* high = addNode(scene);
    addTouch(low, "L", true);
    engine::TouchListener* top = addTouch(high, "H", true);
    top->onBegan = [this, high, low](engine::Touch*, engine::Event* event) {
        // The target is compared before the removals, while high still points to a live node.
        log.push_back(event->currentTarget() == high ? "H+" : "H?");
        high->removeFromParent();  // destroys the node and its listener
        // low is read from the handler's own captures after high's listener was removed, so the
        // dispatcher has to keep the running listener alive until the handler returns.
        low->removeFromParent();
        return true;
    };
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    // L had not been asked when its node vanished, and the claim returned by the removed listener
    // brings no Ended.
    EXPECT_EQ(takeLog(), "H+");
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
}

TEST_F(TouchRoutingTest, TouchLocationsFollowTheFinger) {
    engine::Node* node = addNode(scene);
    std::vector<std::array<Vec2, 3>> seen;  // location, previous, start
    engine::TouchListener* listener = engine::TouchListener::create();
    const auto record = [&seen](engine::Touch* touch) {
        seen.push_back({touch->location(), touch->previousLocation(), touch->startLocation()});
    };
    // This listener is built by hand because the fixture's log holds names and ids, not positions.
    // The lambdas capture locals by reference, which holds since every touch is sent before the
    // test returns.
    listener->onBegan = [&](engine::Touch* touch, engine::Event*) {
        record(touch);
        return true;
    };
    listener->onMoved = [&](engine::Touch* touch, engine::Event*) { record(touch); };
    listener->onEnded = [&](engine::Touch* touch, engine::Event*) { record(touch); };
    dispatcher().addListener(listener, node);
    test::sendTouch(TouchPhase::Began, 7, {10, 20});
    test::sendTouch(TouchPhase::Moved, 7, {15, 30});
    test::sendTouch(TouchPhase::Moved, 7, {40, 50});
    test::sendTouch(TouchPhase::Ended, 7, {41, 51});
    // Previous is the location of the event just before, and start never moves. The third event is
    // at (40, 50), so its previous is (15, 30) from the second and its start is still (10, 20).
    const std::vector<std::array<Vec2, 3>> expected = {
        {Vec2{10, 20}, Vec2{10, 20}, Vec2{10, 20}},
        {Vec2{15, 30}, Vec2{10, 20}, Vec2{10, 20}},
        {Vec2{40, 50}, Vec2{15, 30}, Vec2{10, 20}},
        {Vec2{41, 51}, Vec2{40, 50}, Vec2{10, 20}},
    };
    // Stops the test on a size mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(seen[i][k].x, expected[i][k].x) << i << "," << k;
            EXPECT_EQ(seen[i][k].y, expected[i][k].y) << i << "," << k;
        }
    }
    // An ended touch is forgotten, so its id is free for another finger.
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

// Fingers are routed one by one but delivered to multi-touch listeners in groups, so one event can
// be split between a claiming listener and those below it.
TEST_F(TouchRoutingTest, MultiTouchListenersGetFingersAsThePlatformDeliversThem) {
    engine::Node* low = addNode(scene);
    engine::Node* high = addNode(scene);
    addMulti(low, "m");
    // The claim given here does not matter, as onBegan is replaced below; the swallow flag stays
    // in force.
    engine::TouchListener* top = addTouch(high, "H", false, true);
    // The top listener claims (and swallows) only finger 1.
    top->onBegan = [this](engine::Touch* touch, engine::Event*) {
        log.push_back("H" + std::to_string(touch->id()));
        return touch->id() == 1;
    };
    test::sendTouch(TouchPhase::Began, 1, {1, 1});
    test::sendTouch(TouchPhase::Began, 2, {2, 2});
    test::sendTouch(TouchPhase::Began, 3, {3, 3});
    // Finger 1 stops at H. Fingers 2 and 3 are declined there and go on to m, each with its own
    // Began.
    EXPECT_EQ(takeLog(), "H1 H2 m+2 H3 m+3");
    test::sendTouches(TouchPhase::Moved, {{1, {1, 5}}, {2, {2, 5}}, {3, {3, 5}}});
    // The batch of three is split: H gets its claimed finger 1, and m gets one call with the
    // remaining two.
    EXPECT_EQ(takeLog(), "H~ m~2,3");
    // Finger 2 comes first in the batch, yet H logs first, because listener order outranks the
    // order of fingers.
    test::sendTouches(TouchPhase::Ended, {{2, {2, 5}}, {1, {1, 5}}});
    EXPECT_EQ(takeLog(), "H. m.2");
    test::sendTouches(TouchPhase::Moved, {{3, {3, 9}}});
    test::sendTouches(TouchPhase::Cancelled, {{3, {3, 9}}});
    EXPECT_EQ(takeLog(), "m~3 m!3");
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
}

// A touch is known from its Began to its end. Events for an unknown id are dropped without
// reaching any listener.
TEST_F(TouchRoutingTest, MovesOfUnknownTouchesAreIgnoredAndARepeatedBeganStartsAfresh) {
    engine::Node* node = addNode(scene);
    addTouch(node, "A", true);
    addMulti(node, "m");
    test::sendTouch(TouchPhase::Moved, 4, kPoint);
    test::sendTouch(TouchPhase::Ended, 4, kPoint);
    EXPECT_EQ(takeLog(), "");
    test::sendTouch(TouchPhase::Began, 4, kPoint);
    // With no Ended in between, the second Began replaces the first touch: both listeners are
    // asked again, and the single Ended then arrives once for each instead of twice.
    test::sendTouch(TouchPhase::Began, 4, kPoint);
    test::sendTouch(TouchPhase::Ended, 4, kPoint);
    EXPECT_EQ(takeLog(), "A+ m+4 A+ m+4 A. m.4");
}

TEST_F(TouchRoutingTest, NodesOutsideTheRunningSceneGetNothing) {
    engine::Scene* other = engine::Scene::create();
    // The scene is entered by hand, so it counts as running without being the scene on show. That
    // alone must not bring it touches.
    other->onEnter();
    addTouch(other, "O", true);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    EXPECT_EQ(takeLog(), "");
    // Balances the onEnter above.
    other->onExit();
}

// What changes between two touches, on two claiming, swallowing siblings: the second touch must
// be routed by the tree as it stands then, not as it stood at the first.
struct ReorderCase {
    const char* what;
    // Applied between the two taps, when the first has ended and its log has been taken.
    std::function<void(TouchRoutingTest&, engine::Node* low, engine::Node* high)> change;
    // The full log of the second tap.
    const char* second;
};

class TouchReorderTable : public TouchRoutingTest,
                          public ::testing::WithParamInterface<ReorderCase> {};

TEST_P(TouchReorderTable, TheNextTouchSeesTheChange) {
    engine::Node* low = addNode(scene);
    engine::Node* high = addNode(scene);
    // Both claim and swallow, so exactly one listener answers a tap and the log names whichever
    // node is on top.
    addTouch(low, "L", true, true);
    addTouch(high, "H", true, true);
    // Confirms the starting order, and routes one touch through the old tree so that any order
    // remembered from it would show up in the second tap.
    EXPECT_EQ(tap(), "H+ | H~ | H.");
    GetParam().change(*this, low, high);
    EXPECT_EQ(tap(), GetParam().second) << GetParam().what;
}

const ReorderCase kReorderCases[] = {
    ReorderCase{"the low node's z raised",
                [](TouchRoutingTest&, engine::Node* low, engine::Node*) { low->setLocalZOrder(1); },
                "L+ | L~ | L."},
    ReorderCase{"reordered through the parent",
                [](TouchRoutingTest& t, engine::Node* low, engine::Node*) {
                    t.scene->reorderChild(low, 0);  // after its equal-z sibling
                },
                "L+ | L~ | L."},
    ReorderCase{
        "the low node's global z raised",
        [](TouchRoutingTest&, engine::Node* low, engine::Node*) { low->setGlobalZOrder(1); },
        "L+ | L~ | L."},
    ReorderCase{
        "the high node removed",
        [](TouchRoutingTest&, engine::Node*, engine::Node* high) { high->removeFromParent(); },
        "L+ | L~ | L."},
    ReorderCase{"a new child on top, its listener added before it joined the tree",
                [](TouchRoutingTest& t, engine::Node*, engine::Node*) {
                    engine::Node* top = engine::Node::create();
                    t.addTouch(top, "N", true, true);
                    t.tap();  // not in the tree yet: nothing reaches it
                    t.scene->addChild(top, 5);
                },
                "N+ | N~ | N."},
    ReorderCase{"a new child above the high node, inside it",
                [](TouchRoutingTest& t, engine::Node*, engine::Node* high) {
                    engine::Node* inside = engine::Node::create();
                    t.addTouch(inside, "I", true, true);
                    // H receives this tap, and the result is dropped. It routes a touch while the
                    // listener exists outside the tree, so joining the tree afterwards has to be
                    // noticed on its own.
                    t.tap();
                    // A child at z 1 draws after its parent, so it is asked before high.
                    high->addChild(inside, 1);
                },
                "I+ | I~ | I."},
};

std::string reorderName(const ::testing::TestParamInfo<ReorderCase>& info) {
    return "Case" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchReorderTable, ::testing::ValuesIn(kReorderCases), reorderName);

}  // namespace
