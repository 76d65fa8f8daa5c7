/*
 * Checks when the event dispatcher delivers touches and keys, to whom, and what it remembers of a
 * touch. The queue functions hold input back until the next stepped frame, while the send
 * functions deliver at once, so tests using them need no step before reading the log. Most
 * expectations are one takeLog() string, in which a missing entry matters as much as a present
 * one.
 */
#include "engine/scene/Layer.h"
#include "support/TouchInput.h"
#include "tests/engine/events/EventsFixture.h"

using engine::KeyCode;
using engine::TouchPhase;
using engine::Vec2;

namespace {

// The position plays no part in the results, since the listeners claim by a fixed flag and not by
// a hit test.
constexpr Vec2 kPoint{300, 400};

class DispatcherTest : public eventstest::EventsFixture {};

TEST_F(DispatcherTest, QueuedInputArrivesAtStepOneOfTheNextFrame) {
    engine::Node* node = addNode(scene);
    std::vector<uint64_t> frames;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [&](engine::Touch*, engine::Event*) {
        frames.push_back(engine::Director::instance().frameCount());
        // Work started from input joins the same frame's tick: a delay of 0 fires in it.
        node->scheduleOnce([&](float) { frames.push_back(100 + frames.size()); }, 0, "probe");
        return true;
    };
    dispatcher().addListener(listener, node);
    stepFrames(2);
    test::queueTouch(TouchPhase::Began, 1, kPoint);
    EXPECT_TRUE(frames.empty());
    stepFrames(1);
    // Frames 0 and 1 ran before the touch was queued, so it arrives in frame 2. The timer then
    // adds 100 plus the one entry already there, 101, which shows that it fired later in that same
    // step.
    EXPECT_EQ(frames, (std::vector<uint64_t>{2, 101}));
}

TEST_F(DispatcherTest, QueuedEventsKeepTheirOrderWithinAFrame) {
    engine::Node* node = addNode(scene);
    addTouch(node, "A", true);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](KeyCode, engine::Event*) { log.push_back("key"); };
    dispatcher().addListener(keys, node);
    test::queueTouch(TouchPhase::Began, 1, kPoint);
    test::queueKey(KeyCode::Back, false);
    test::queueTouch(TouchPhase::Ended, 1, kPoint);
    stepFrames(1);
    // Touches and keys keep one common order: the key stays between the two touch events instead
    // of being grouped by kind.
    EXPECT_EQ(takeLog(), "A+ key A.");
}

TEST_F(DispatcherTest, EventsAreDroppedWhileOffNotQueued) {
    engine::Node* node = addNode(scene);
    addTouch(node, "A", true);
    addMulti(node, "m");
    dispatcher().setEnabled(false);
    dispatcher().setEnabled(false);  // a flag, not a counter
    test::queueTouch(TouchPhase::Began, 1, kPoint);
    stepFrames(1);
    // One call switches it back on after two that switched it off. The step that follows would
    // deliver the first touch if it had been queued.
    dispatcher().setEnabled(true);
    stepFrames(1);
    // The beginning of touch 1 was dropped, so nobody has claimed it and its later events go
    // nowhere, even with the dispatcher on.
    test::sendTouch(TouchPhase::Moved, 1, kPoint);
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    EXPECT_EQ(takeLog(), "");
    test::sendTouch(TouchPhase::Began, 2, kPoint);
    EXPECT_EQ(takeLog(), "A+ m+2");
}

// Ruling 31: the end of a claimed touch dropped while off forgets the claim silently.
TEST_F(DispatcherTest, ADroppedEndForgetsTheClaimSilently) {
    struct Case {
        const char* what;
        TouchPhase dropped;
    };
    // Both rounds use touch id 1, and the node is removed at the end of each so that its listeners
    // do not answer in the next one.
    for (const Case& c : {Case{"end", TouchPhase::Ended}, Case{"cancel", TouchPhase::Cancelled}}) {
        engine::Node* node = addNode(scene);
        engine::TouchListener* listener = addTouch(node, "A", true);
        addMulti(node, "m");
        test::sendTouch(TouchPhase::Began, 1, kPoint);
        dispatcher().setEnabled(false);
        test::sendTouch(TouchPhase::Moved, 1, kPoint);
        test::sendTouch(c.dropped, 1, kPoint);
        dispatcher().setEnabled(true);
        EXPECT_FALSE(listener->claims(1)) << c.what;
        EXPECT_EQ(dispatcher().activeTouchCount(), 0u) << c.what;
        // Later events of that touch reach nobody; the next touch starts clean.
        test::sendTouch(TouchPhase::Moved, 1, kPoint);
        test::sendTouch(TouchPhase::Ended, 1, kPoint);
        stepFrames(3);
        // Neither "A." nor "A!" appears: the listener is not told that its touch is over.
        EXPECT_EQ(takeLog(), "A+ m+1") << c.what;
        node->removeFromParent();
    }
}

TEST_F(DispatcherTest, AMoveDroppedWhileOffKeepsTheClaim) {
    engine::Node* node = addNode(scene);
    addTouch(node, "A", true);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    dispatcher().setEnabled(false);
    test::sendTouch(TouchPhase::Moved, 1, kPoint);
    dispatcher().setEnabled(true);
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    // The end still arrives because only an end or a cancel forgets the claim; the dropped move is
    // simply missing from the log.
    EXPECT_EQ(takeLog(), "A+ A.");
}

TEST_F(DispatcherTest, KeysReachEveryActiveKeyListenerTopMostFirst) {
    engine::Node* low = addNode(scene);
    engine::Node* high = addNode(scene);
    engine::Node* paused = addNode(scene);
    // Writes "v" for a press and "^" for a release of the back key; a "?" in the log would mean
    // that another key came through.
    const auto addKeys = [this](engine::Node* node, const std::string& name) {
        engine::KeyListener* listener = engine::KeyListener::create();
        listener->onPressed = [this, name](KeyCode key, engine::Event*) {
            log.push_back(name + (key == KeyCode::Back ? "v" : "?"));
        };
        listener->onReleased = [this, name](KeyCode key, engine::Event*) {
            log.push_back(name + (key == KeyCode::Back ? "^" : "?"));
        };
        dispatcher().addListener(listener, node);
        return listener;
    };
    addKeys(low, "L");
    addKeys(high, "H");
    addKeys(low, "D")->setEnabled(false);
    addKeys(paused, "P");
    paused->pause();
    addTouch(high, "T", true, true);  // touch listeners never see keys
    test::sendKey(KeyCode::Back, true);
    test::sendKey(KeyCode::Back, false);
    // high was added after low at the same z, so it is on top and hears the key first, without
    // keeping it from low. The disabled listener D and the paused node's P stay out.
    EXPECT_EQ(takeLog(), "Hv Lv H^ L^");
    dispatcher().setEnabled(false);
    test::sendKey(KeyCode::Back, false);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(DispatcherTest, ListenersAreAddedOnceAndNeedANode) {
    engine::Node* node = addNode(scene);
    engine::TouchListener* listener = addTouch(node, "A", true);
    // Adding the same listener again changes nothing, and a null node or null listener is ignored,
    // so the count stays at 1.
    dispatcher().addListener(listener, node);
    dispatcher().addListener(engine::TouchListener::create(), nullptr);
    dispatcher().addListener(nullptr, node);
    EXPECT_EQ(dispatcher().listenerCount(), 1u);
    EXPECT_EQ(listener->node(), node);
    dispatcher().removeListener(listener);
    EXPECT_EQ(listener->node(), nullptr);
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    EXPECT_EQ(takeLog(), "");
}

TEST_F(DispatcherTest, TheLayerSwitchesOnlyItsOwnDefaultListeners) {
    engine::Layer* layer = engine::Layer::create();
    scene->addChild(layer);
    engine::Node* below = addNode(scene, -1);
    addTouch(below, "B", true);
    addTouch(layer, "own", true);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->setTouchEnabled(true);
    // Three: the test's own listener, the default touch listener and the default key listener. The
    // repeated setTouchEnabled(true) adds no fourth.
    EXPECT_EQ(dispatcher().listenersForNode(layer).size(), 3u);
    // The default listener claims nothing, so everything below still gets the touch.
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    test::sendTouch(TouchPhase::Ended, 1, kPoint);
    test::sendKey(KeyCode::Back, false);
    // The layer lies above the node at z -1, so "own" comes first. It claims without swallowing,
    // and B gets the touch too.
    EXPECT_EQ(takeLog(), "own+ B+ own. B.");
    layer->setTouchEnabled(false);
    layer->setKeypadEnabled(false);
    EXPECT_FALSE(layer->isTouchEnabled());
    EXPECT_EQ(dispatcher().listenersForNode(layer).size(), 1u);
    // Switching the layer's touch off does not gate other listeners bound to it.
    test::sendTouch(TouchPhase::Began, 2, kPoint);
    EXPECT_EQ(takeLog(), "own+ B+");
}

TEST_F(DispatcherTest, ResetForgetsListenersTouchesAndQueuedInput) {
    engine::Node* node = addNode(scene);
    engine::TouchListener* listener = addTouch(node, "A", true);
    // reset() drops the dispatcher's listeners, and claims() is read afterwards, so the test holds
    // its own reference until the release at the end.
    listener->retain();
    test::sendTouch(TouchPhase::Began, 1, kPoint);
    test::queueTouch(TouchPhase::Ended, 1, kPoint);
    dispatcher().setEnabled(false);
    dispatcher().reset();
    EXPECT_TRUE(dispatcher().isEnabled());
    EXPECT_EQ(dispatcher().listenerCount(), 0u);
    EXPECT_EQ(dispatcher().activeTouchCount(), 0u);
    EXPECT_FALSE(listener->claims(1));
    stepFrames(1);
    // Only the entry from before the reset is there: the queued end was thrown away, and the
    // active touch was forgotten without a cancel.
    EXPECT_EQ(takeLog(), "A+");
    listener->release();
}

}  // namespace
