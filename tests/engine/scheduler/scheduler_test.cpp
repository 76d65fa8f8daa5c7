/*
 * Pins down when timers, update callbacks and actions run, in whole frames of a fixed 1/60 s step.
 * TimerNode records the frame of each call relative to origin, which a test resets when it starts
 * a new measurement, and the fixture places one such node in a running scene. A test schedules
 * something, steps frames or seconds, then compares the recorded frames, so a timer that is one
 * frame early or late shows up. The later tests cover pausing, unscheduling, cleanup, and
 * callbacks that change the schedule while it is being run.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Retained.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace engine {
namespace {

// Notes the frame (counted from the test's start) of every call of its callbacks.
class TimerNode : public Node {
  public:
    static TimerNode* create() {
        auto* node = new (std::nothrow) TimerNode();
        return autoreleaseIfInitialised(node, node->init());
    }
    // The frame count is read while the frame is still in progress, so a call in the first frame
    // after origin was taken records 0, not 1.
    void tick(float dt) {
        ticks.push_back(Director::instance().frameCount() - origin);
        lastDt = dt;
    }
    void other(float /*dt*/) { others.push_back(Director::instance().frameCount() - origin); }
    void update(float /*dt*/) override { ++updates; }

    // The frame count this node measures from. The subtraction is unsigned, so it must not lie
    // ahead of the current frame.
    uint64_t origin = 0;
    std::vector<uint64_t> ticks;
    std::vector<uint64_t> others;
    // Starts negative, so a dt that was never delivered cannot be mistaken for a real one.
    float lastDt = -1;
    int updates = 0;
};

class SchedulerTest : public testsupport::DirectorFixture {
  protected:
    // The base set-up comes first, before the scene is started. The node joins the running scene
    // here, so its timers count from the moment they are scheduled, and origin is taken last.
    void SetUp() override {
        DirectorFixture::SetUp();
        scene = runNewScene();
        node = TimerNode::create();
        scene->addChild(node);
        node->origin = frames();
    }
    Scene* scene = nullptr;
    TimerNode* node = nullptr;
};

TEST_F(SchedulerTest, OneShotFiresOnTheFrameItsDelayIsReached) {
    // The frame is the delay times 60, counted from the first tick as frame 0: 3.75 s gives 225.
    // As a float 0.1f is slightly more than 0.1, yet it must fire on frame 6 and not slip to 7. A
    // delay of 0 fires on the first tick.
    const struct {
        float delay;
        uint64_t frame;
    } cases[] = {{0.1f, 6}, {0.5f, 30}, {1.0f, 60}, {2.0f, 120}, {3.75f, 225}, {4.0f, 240}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.delay);
        node->ticks.clear();
        node->origin = frames();
        node->scheduleOnce(&TimerNode::tick, c.delay);
        // Runs past the longest delay of 4.0 s, so a one-shot that fired twice in that time would
        // add a second entry.
        stepSeconds(4.5);
        EXPECT_EQ(node->ticks, std::vector<uint64_t>{c.frame});
        EXPECT_FALSE(node->isScheduled(&TimerNode::tick));
    }
}

TEST_F(SchedulerTest, IntervalWithRepeatFiresRepeatPlusOneTimesWithoutDrift) {
    // Interval 2 s, 155 repeats, first call after 5 s. The first call is not a repeat, hence 156
    // calls, the last on frame 300 + 155 * 120 = 18900. The run goes on to frame 19200, long
    // enough to catch an extra call at 19020.
    node->schedule(&TimerNode::tick, 2.0f, 155, 5.0f);
    stepSeconds(320);
    ASSERT_EQ(node->ticks.size(), 156u);
    EXPECT_EQ(node->ticks.front(), 300u);   // 5.0 s
    EXPECT_EQ(node->ticks[1], 420u);        // 7.0 s
    EXPECT_EQ(node->ticks.back(), 18900u);  // 315.0 s
    EXPECT_NEAR(node->lastDt, 2.0f, 1e-3);  // time since the previous call
    EXPECT_FALSE(node->isScheduled(&TimerNode::tick));
}

TEST_F(SchedulerTest, RepeatingTimerWithoutDelayFirstFiresAfterOneInterval) {
    // A given delay replaces the first interval, so tick starts at frame 180 and then adds 234
    // frames each time: 414, 648. Without one, other waits a full interval first. The run stops at
    // frame 660, ahead of the next calls at 882 and 720.
    node->schedule(&TimerNode::tick, 3.9f, Node::kRepeatForever, 3.0f);
    node->schedule(&TimerNode::other, 3.0f);
    stepSeconds(11);
    EXPECT_EQ(node->ticks, (std::vector<uint64_t>{180, 414, 648}));  // 3.0, 6.9, 10.8 s
    EXPECT_EQ(node->others, (std::vector<uint64_t>{180, 360, 540}));
}

TEST_F(SchedulerTest, EveryFrameTimerAndUpdateRunOncePerTick) {
    node->schedule(&TimerNode::tick);
    node->schedule(&TimerNode::tick);  // one entry per callback
    node->scheduleUpdate();
    node->scheduleUpdate();
    stepFrames(5);
    EXPECT_EQ(node->ticks, (std::vector<uint64_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(node->updates, 5);
    node->unscheduleUpdate();
    node->unschedule(&TimerNode::tick);
    stepFrames(2);
    EXPECT_EQ(node->updates, 5);
    EXPECT_EQ(node->ticks.size(), 5u);
}

TEST_F(SchedulerTest, SchedulingAgainReArmsFromTheNewCall) {
    // Each call replaces the pending one-shot for the same callback instead of adding another.
    // Otherwise frames 60 and 90 would show up too, as the run lasts until frame 174.
    node->scheduleOnce(&TimerNode::tick, 1.0f);
    stepSeconds(0.5);
    node->scheduleOnce(&TimerNode::tick, 1.0f);  // now at frame 30: fires at frame 90
    stepSeconds(0.4);
    node->scheduleOnce(&TimerNode::tick, 0.5f);  // at frame 54: fires at frame 84
    stepSeconds(2);
    EXPECT_EQ(node->ticks, std::vector<uint64_t>{84});
}

TEST_F(SchedulerTest, DelayZeroNeverFiresInsideTheCall) {
    // From step 1 (a queued function, as input is): the same frame's tick.
    Director::instance().postToMainLoop([this] {
        // Origin is taken inside the posted function, so the 0 expected below means the very frame
        // in which the timer was scheduled.
        node->origin = frames();
        node->scheduleOnce(&TimerNode::tick, 0);
        EXPECT_TRUE(node->ticks.empty());
    });
    stepFrames(1);
    EXPECT_EQ(node->ticks, std::vector<uint64_t>{0});
    // From inside an action during a tick: the next frame.
    node->ticks.clear();
    // The first frame starts the sequence and 0.1 s is six more, so the Call runs in the seventh.
    // Actions run ahead of timers within a tick, so a timer added here could otherwise fire in the
    // same frame; it has to wait for the eighth.
    node->runAction(Sequence::create({Delay::create(0.1f), Call::create([this] {
                                          node->origin = frames();
                                          node->scheduleOnce(&TimerNode::tick, 0);
                                      })}));
    stepFrames(7);
    EXPECT_TRUE(node->ticks.empty());
    stepFrames(1);
    EXPECT_EQ(node->ticks, std::vector<uint64_t>{1});
}

TEST_F(SchedulerTest, OneShotCanScheduleItselfAgainFromItsOwnCall) {
    int calls = 0;
    // Captures by reference so that the function can name itself. The third call schedules
    // nothing, which ends the chain before these locals go out of scope.
    std::function<void(float)> again = [&](float) {
        if (++calls < 3) {
            // Schedules the same key while that key's own callback is running. Finishing the old
            // one-shot after the call must not remove the new entry.
            node->scheduleOnce(again, 0.5f, "again");
        }
    };
    node->scheduleOnce(again, 0.5f, "again");
    stepSeconds(0.55);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(node->isScheduled("again"));
    stepSeconds(0.5);
    EXPECT_EQ(calls, 2);
    stepSeconds(2);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(node->isScheduled("again"));
}

TEST_F(SchedulerTest, TimerUnscheduledDuringATickIsNotCalledInIt) {
    // The killer is scheduled first and timers run in scheduled order, so it acts before tick's
    // turn in the first frame. A loop over a copied list with no check for removed entries would
    // still call tick.
    node->schedule([this](float) { node->unschedule(&TimerNode::tick); }, "killer");
    node->schedule(&TimerNode::tick);
    stepFrames(3);
    EXPECT_TRUE(node->ticks.empty());
}

TEST_F(SchedulerTest, TimerScheduledDuringATickWaitsForTheNextOne) {
    // The starter fires in frame 0 and adds tick while the timers are being run. The new entry
    // must not join that pass, so its first call is in frame 1.
    node->scheduleOnce([this](float) { node->schedule(&TimerNode::tick); }, 0, "starter");
    stepFrames(1);
    EXPECT_TRUE(node->ticks.empty());
    stepFrames(2);
    EXPECT_EQ(node->ticks, (std::vector<uint64_t>{1, 2}));
}

TEST_F(SchedulerTest, ActionsThenUpdatesByPriorityThenTimersInScheduledOrder) {
    std::vector<std::string> order;
    Node* early = Node::create();
    Node* late = Node::create();
    scene->addChild(early);
    scene->addChild(late);
    // Everything is registered against the expected order: late before early, priority 5 before
    // -1, and the action last. Lower priority numbers run first, while timers follow the order of
    // scheduling and not the order of the nodes in the scene.
    late->schedule([&](float) { order.push_back("timer late"); }, "t");
    early->schedule([&](float) { order.push_back("timer early"); }, "t");
    Director::instance().scheduler().scheduleUpdate([&](float) { order.push_back("update 5"); },
                                                    late, 5, false);
    Director::instance().scheduler().scheduleUpdate([&](float) { order.push_back("update -1"); },
                                                    early, -1, false);
    node->runAction(Call::create([&] { order.push_back("action"); }));
    stepFrames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"action", "update -1", "update 5", "timer late",
                                               "timer early"}));
}

TEST_F(SchedulerTest, TimersHoldStillWhileTheNodeIsPausedOrNotRunning) {
    node->scheduleOnce(&TimerNode::tick, 1.0f);
    stepSeconds(0.5);
    // Half of the delay is used up by now. The five paused seconds must not count, and 0.55 s
    // after resuming completes the rest.
    node->pause();
    stepSeconds(5);
    EXPECT_TRUE(node->ticks.empty());
    node->resume();
    stepSeconds(0.55);
    EXPECT_EQ(node->ticks.size(), 1u);

    // The node has no parent yet, so this reference keeps it alive while frames pass. Its timer
    // may be scheduled outside the tree but makes no progress there.
    Retained<TimerNode> loose = TimerNode::create();
    loose->scheduleOnce(&TimerNode::tick, 0.5f);
    stepSeconds(3);
    EXPECT_TRUE(loose->ticks.empty());
    loose->origin = frames();
    scene->addChild(loose);  // counts from the entry
    stepSeconds(1);
    EXPECT_EQ(loose->ticks, std::vector<uint64_t>{30});
}

TEST_F(SchedulerTest, UnscheduleAllCallbacksTakesTimersAndUpdateButNotActions) {
    node->scheduleOnce(&TimerNode::tick, 0.5f);
    node->schedule(&TimerNode::other, 0.1f);
    node->scheduleUpdate();
    node->runAction(Delay::create(1));
    node->unscheduleAllCallbacks();
    stepSeconds(2);
    EXPECT_TRUE(node->ticks.empty());
    EXPECT_TRUE(node->others.empty());
    EXPECT_EQ(node->updates, 0);
    EXPECT_EQ(node->runningActionCount(), 0u);  // the delay ran out
    node->scheduleOnce(&TimerNode::tick, 0);    // and the node still schedules
    stepFrames(1);
    EXPECT_EQ(node->ticks.size(), 1u);
}

TEST_F(SchedulerTest, CleanupDropsEverythingOfTheSubtree) {
    // These references keep both nodes alive after the removal, so they can be queried and added
    // again.
    Retained<TimerNode> child = TimerNode::create();
    Retained<TimerNode> parent = node;
    node->addChild(child);
    child->scheduleOnce(&TimerNode::tick, 0.5f);
    child->scheduleUpdate();
    node->scheduleOnce(&TimerNode::tick, 0.5f);
    // Removal cleans up by default, and the cleanup must reach the child too, although only its
    // parent was removed.
    node->removeFromParent();
    EXPECT_FALSE(child->isScheduled(&TimerNode::tick));
    EXPECT_FALSE(node->isScheduled(&TimerNode::tick));
    scene->addChild(node);  // entering again does not bring them back
    stepSeconds(1);
    EXPECT_TRUE(child->ticks.empty());
    EXPECT_TRUE(node->ticks.empty());
    EXPECT_EQ(child->updates, 0);
}

TEST_F(SchedulerTest, TimerThatRemovesItsOwnNodeLeavesTheOthersRunning) {
    int survivor = 0;
    // Two timers on one node come due together and each removes that node. The first removal takes
    // away both timers while one of them is still being called, and the scene's timer must neither
    // be skipped nor called twice: 60 calls in 60 frames.
    node->schedule([this](float) { node->removeFromParent(); }, "suicide", 0.1f);
    node->schedule([this](float) { node->removeFromParent(); }, "again", 0.1f);
    scene->schedule([&survivor](float) { ++survivor; }, "survivor");
    stepSeconds(1);
    EXPECT_EQ(scene->childCount(), 0u);
    EXPECT_EQ(survivor, 60);
}

TEST_F(SchedulerTest, DirectorPauseHoldsTimers) {
    node->scheduleOnce(&TimerNode::tick, 1.0f);
    Director::instance().pause();
    // Three seconds pass while paused, and the one-second delay must still be whole afterwards, so
    // it takes another 1.05 s to fire.
    stepSeconds(3);
    EXPECT_TRUE(node->ticks.empty());
    Director::instance().resume();
    stepSeconds(1.05);
    EXPECT_EQ(node->ticks.size(), 1u);
}

}  // namespace
}  // namespace engine
