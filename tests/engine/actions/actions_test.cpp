/*
 * Runs actions on a node in a live scene and steps the director frame by frame, checking on which
 * frame things happen and what values the node has then. Timing rests on one rule: the first tick
 * after runAction advances an action by 0, so a duration of n frames ends on frame n, counted from
 * 0. Tests that need an exact moment call startFrame first and stepSeconds after it; others count
 * frames from the run or only need enough time to pass. The remaining tests cover starting,
 * stopping and removing actions, also from callbacks inside a tick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/actions/Blink.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/Place.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/actions/TintTo.h"
#include "engine/base/Retained.h"
#include "engine/director/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace engine {
namespace {

// Counts its steps and stops.
class ProbeAction : public TimedAction {
  public:
    // The probe comes back autoreleased, so a test that reads its counters after the node has
    // dropped it must retain it first.
    static ProbeAction* create(float duration) {
        auto* action = new (std::nothrow) ProbeAction();
        return autoreleaseIfInitialised(action, action->initWithDuration(duration));
    }
    void update(float t) override {
        ++updates;
        lastT = t;
    }
    void stop() override {
        ++stops;
        TimedAction::stop();
    }
    // The counters are read from outside. lastT starts at -1, which no plain run passes to update,
    // so a probe never stepped differs from one stepped at 0.
    int updates = 0;
    int stops = 0;
    float lastT = -1;
};

class ActionsTest : public testsupport::DirectorFixture {
  protected:
    void SetUp() override {
        DirectorFixture::SetUp();
        // The scene has to be running before the node joins it, because actions of a node that is
        // not running hold still.
        scene = runNewScene();
        node = Node::create();
        scene->addChild(node);
    }
    // The frame whose tick starts the actions run before it (it advances them by 0); after it,
    // stepSeconds(x) leaves them exactly x seconds in.
    void startFrame() { stepFrames(1); }
    // Steps frames until the node runs no action; returns the frame it ended on, counting the
    // frame whose tick started the action as 0 (-1 if it has not ended after `limit` frames).
    int endFrame(int limit = 1000) {
        for (int frame = 0; frame < limit; ++frame) {
            // The step comes before the check, so the tick that starts the action is frame 0. A
            // 0.1 s action needs seven steps and returns 6.
            stepFrames(1);
            if (node->runningActionCount() == 0) {
                return frame;
            }
        }
        return -1;
    }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

// At 60 frames a second 0.1 s is 6 frames and 3.75 s is 225. Summed frame times must not drift so
// far that an action ends a frame late; a zero duration ends in its first tick.
TEST_F(ActionsTest, DurationEndsOnTheFrameItsTimeIsReached) {
    const struct {
        float seconds;
        int frame;
    } cases[] = {{0.1f, 6}, {0.5f, 30}, {1.0f, 60}, {2.0f, 120}, {3.75f, 225}, {4.0f, 240}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        // The node is free again after each case, because endFrame returns only once no action is
        // left or its limit has passed.
        node->runAction(Delay::create(c.seconds));
        EXPECT_EQ(endFrame(), c.frame);
    }
}

// The delays add up to 0.5, 2 and 3.75 s, hence frames 30, 120 and 225. A sequence that lost a
// frame at each boundary would drift to 31 and 122.
TEST_F(ActionsTest, SequenceBoundariesLandOnTheirFramesToo) {
    std::vector<uint64_t> callFrames;
    const uint64_t start = frames();
    auto mark = [&] { callFrames.push_back(frames() - start); };
    node->runAction(
        Sequence::create({Delay::create(0.5f), Call::create(mark), Delay::create(1.5f),
                          Call::create(mark), Delay::create(1.75f), Call::create(mark)}));
    stepSeconds(4);
    EXPECT_EQ(callFrames, (std::vector<uint64_t>{30, 120, 225}));
}

TEST_F(ActionsTest, StartValuesAreReadWhenTheActionStarts) {
    node->setPosition({0, 0});
    // The node is at (0, 0) when the move is created and at (50, 0) when it is run. Neither may
    // become its start.
    MoveTo* move = MoveTo::create(0.5f, {100, 0});
    node->setPosition({50, 0});  // created, not yet run
    node->runAction(Sequence::create({Delay::create(0.5f), move}));
    startFrame();
    stepSeconds(0.25);
    node->setPosition({80, 40});  // the move has not started yet: it starts from here
    stepSeconds(0.5);
    // 0.75 s in, the move is half done: x is half way from 80 to 100 and y half way from 40 to 0.
    EXPECT_NEAR(node->positionX(), 90, 1e-3);
    EXPECT_NEAR(node->positionY(), 20, 1e-3);
    stepSeconds(0.25);
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(ActionsTest, SideBySideActionsAllStepAndTheLastAddedWinsASharedProperty) {
    node->runAction(MoveTo::create(1, {100, 0}));
    node->runAction(ScaleTo::create(1, 3));
    // Both scales start from 1 and write the same property in each tick. The later one writes
    // last, so half way the scale is 1.5 and not the 2 of the first.
    node->runAction(ScaleTo::create(1, 2));
    EXPECT_EQ(node->runningActionCount(), 3u);
    startFrame();
    stepSeconds(0.5);
    EXPECT_NEAR(node->positionX(), 50, 1e-3);
    EXPECT_NEAR(node->scale(), 1.5, 1e-3);
    stepSeconds(0.5);
    EXPECT_EQ(node->positionX(), 100);
    EXPECT_EQ(node->scale(), 2);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Back out pushes the eased time above 1 before it settles. At t 0.6 it is about 1.099, which puts
// the second half of the sequence at about 1.2 of its own time: 1.1 - 0.12 = 0.98. Clamping the
// time inside the sequence would lose that dip.
TEST_F(ActionsTest, BackOutAroundASequenceOvershootsIntoTheSecondStepAndLandsExactly) {
    node->setScale(1);
    node->runAction(Ease::create(EaseKind::BackOut, Sequence::create({ScaleTo::create(0.2f, 1.1f),
                                                                      ScaleTo::create(0.2f, 1)})));
    // Both start outside the range the scale can reach here, so the first frame replaces them.
    float lowest = 10;
    float highest = 0;
    // 25 steps: the starting tick and the 24 frames of 0.4 s.
    for (int frame = 0; frame <= 24; ++frame) {
        stepFrames(1);
        lowest = std::min(lowest, node->scale());
        highest = std::max(highest, node->scale());
    }
    EXPECT_NEAR(highest, 1.1f, 0.01);
    EXPECT_LT(lowest, 0.99f);  // the eased time passed 1 and the second scale went below 1
    EXPECT_EQ(node->scale(), 1);
    EXPECT_EQ(node->runningActionCount(), 0u);
}

// Actions without length must not cost a frame each. Scale, move and call all happen in one tick,
// and the 1 s move that follows starts in it at 0, so y is still -30.
TEST_F(ActionsTest, ZeroDurationActionsActOnTheFirstTickAndTheSequenceGoesOn) {
    node->setScale(0);
    bool called = false;
    node->runAction(
        Sequence::create({ScaleTo::create(0, 1), MoveBy::create(0, {0, -30}),
                          Call::create([&] { called = true; }), MoveBy::create(1, {0, 30})}));
    stepFrames(1);
    EXPECT_EQ(node->scale(), 1);
    EXPECT_EQ(node->positionY(), -30);
    EXPECT_TRUE(called);
    // The long move is still running; this fade goes beside it and takes effect in the next tick.
    node->runAction(FadeTo::create(0, 7));
    stepFrames(1);
    EXPECT_EQ(node->opacity(), 7);
}

// Covers the three ways out: reaching the end, removal by tag and removal of everything. Each must
// call stop exactly once.
TEST_F(ActionsTest, StopRunsOnceWhenAnActionEndsOrIsRemovedEarly) {
    ProbeAction* finishing = ProbeAction::create(0.1f);
    ProbeAction* removed = ProbeAction::create(1);
    ProbeAction* tagged = ProbeAction::create(1);
    tagged->setTag(555);
    // The node lets go of an action when it ends or is removed, so the test keeps its own
    // reference to read the counters, and gives it back at the end.
    finishing->retain();
    removed->retain();
    tagged->retain();
    node->runAction(finishing);
    node->runAction(removed);
    node->runAction(tagged);
    stepSeconds(0.2);
    EXPECT_EQ(finishing->stops, 1);
    // The last update gets exactly 1 even when the frame time runs past the duration, which is
    // what lets actions land on their targets.
    EXPECT_EQ(finishing->lastT, 1);
    EXPECT_EQ(node->getActionByTag(555), tagged);
    node->stopActionByTag(555);
    EXPECT_EQ(tagged->stops, 1);
    EXPECT_EQ(node->getActionByTag(555), nullptr);
    node->stopAllActions();
    EXPECT_EQ(removed->stops, 1);
    // Later frames must neither step nor stop an action that has been removed.
    const int updates = removed->updates;
    stepFrames(2);
    EXPECT_EQ(removed->updates, updates);
    EXPECT_EQ(removed->stops, 1);
    finishing->release();
    removed->release();
    tagged->release();
}

// At 0.25 s the sequence is inside its first action. The second was never started, so stopping it
// would undo something it never did.
TEST_F(ActionsTest, SequenceStopsOnlyTheActionItReached) {
    ProbeAction* first = ProbeAction::create(0.5f);
    ProbeAction* second = ProbeAction::create(0.5f);
    first->retain();
    second->retain();
    node->runAction(Sequence::create({first, second}));
    stepSeconds(0.25);
    node->stopAllActions();
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(second->stops, 0);
    EXPECT_EQ(second->updates, 0);
    first->release();
    second->release();
}

TEST_F(ActionsTest, ActionsRunAfterStopAllFromACallbackAreKept) {
    int blinks = 0;
    // A named std::function lets the callback start itself again. The lambdas hold references to
    // locals, which live until the stepping is over.
    std::function<void()> restart = [&] {
        ++blinks;
        // This removes the very sequence that is making the call. The action run on the next line
        // must survive, although it joins the node while the removal is still being worked
        // through.
        node->stopAllActions();
        node->runAction(Sequence::create({Delay::create(1), Call::create([&] { restart(); })}));
    };
    node->runAction(Sequence::create({Delay::create(1), Call::create([&] { restart(); })}));
    node->runAction(Delay::create(10));
    // An action run inside a tick starts in the next one, so the calls land on frames 60, 121 and
    // 182. 3.05 s is 183 frames, just enough for the third.
    stepSeconds(3.05);
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(node->runningActionCount(), 1u);  // the 10 s delay went with the first stop
}

TEST_F(ActionsTest, ActionRemovedDuringATickIsNotSteppedAgainInIt) {
    ProbeAction* victim = ProbeAction::create(1);
    victim->retain();
    // The order of the two runAction calls matters: the sequence is stepped before the probe, so
    // its call removes the probe ahead of the probe's turn in the same tick.
    node->runAction(
        Sequence::create({Delay::create(0.1f), Call::create([&] { node->stopAction(victim); })}));
    node->runAction(victim);
    // Six steps reach frame 5; the 0.1 s delay ends on frame 6, in the step below.
    stepFrames(6);
    const int updates = victim->updates;
    stepFrames(1);  // the call runs first and removes the probe
    EXPECT_EQ(victim->updates, updates);
    EXPECT_EQ(victim->stops, 1);
    victim->release();
}

// Stepping a new action in the tick that added it would make its start depend on its place in the
// list. It waits one frame and then gets t 0.
TEST_F(ActionsTest, ActionRunDuringATickStartsOnTheNextTickAtZero) {
    ProbeAction* late = ProbeAction::create(0.5f);
    late->retain();
    node->runAction(Call::create([&] { node->runAction(late); }));
    stepFrames(1);
    EXPECT_EQ(late->updates, 0);
    stepFrames(1);
    EXPECT_EQ(late->updates, 1);
    EXPECT_EQ(late->lastT, 0);
    late->release();
}

// Each round begins at the moment the previous one ended, so the calls stay 30 frames apart.
// Starting the sequence afresh in the next tick would give 30, 61, 92.
TEST_F(ActionsTest, ForeverKeepsItsPeriodFromItsOwnStart) {
    std::vector<uint64_t> callFrames;
    const uint64_t start = frames();
    node->runAction(Forever::create(Sequence::create(
        {Delay::create(0.5f), Call::create([&] { callFrames.push_back(frames() - start); })})));
    stepSeconds(2.05);
    EXPECT_EQ(callFrames, (std::vector<uint64_t>{30, 60, 90, 120}));
    EXPECT_EQ(node->runningActionCount(), 1u);
}

// Three rounds of 0.1 s end on frames 6, 12 and 18, and the last call falls on the frame where the
// whole action ends.
TEST_F(ActionsTest, RepeatRestartsItsActionAndEnds) {
    std::vector<uint64_t> callFrames;
    const uint64_t start = frames();
    node->setPosition({0, 0});
    node->runAction(Repeat::create(
        Sequence::create({MoveBy::create(0.1f, {10, 0}),
                          Call::create([&] { callFrames.push_back(frames() - start); })}),
        3));
    EXPECT_EQ(endFrame(), 18);
    EXPECT_EQ(callFrames, (std::vector<uint64_t>{6, 12, 18}));
    EXPECT_EQ(node->positionX(), 30);  // each round reads its start again
}

TEST_F(ActionsTest, SequenceEndingInForeverRunsItForGood) {
    node->setScale(0);
    node->runAction(
        Sequence::create({Delay::create(1), ScaleTo::create(0, 1),
                          Forever::create(Sequence::create({MoveTo::create(0.5f, {460, 750}),
                                                            MoveTo::create(0.5f, {460, 500})}))}));
    startFrame();
    // 1 s of delay, a scale that takes no time and the whole first move: y is exactly on 750.
    stepSeconds(1.5);
    EXPECT_EQ(node->scale(), 1);
    EXPECT_EQ(node->positionY(), 750);
    stepSeconds(0.25);
    // Half of the second move, from 750 to 500.
    EXPECT_NEAR(node->positionY(), 625, 1e-3);
    stepSeconds(0.25);
    EXPECT_NEAR(node->positionY(), 500, 1e-3);  // the next round has just begun
    stepSeconds(10);
    EXPECT_EQ(node->runningActionCount(), 1u);
}

TEST_F(ActionsTest, ParallelLastsAsLongAsItsLongestAction) {
    node->runAction(Parallel::create({FadeOut::create(0.5f), MoveTo::create(1, {0, 100}),
                                      Sequence::create({Delay::create(0.5f), Hide::create()})}));
    // 33 steps reach frame 32, past the 0.5 s mark. Fade and hide are done, but the parallel
    // counts as one action and stays until the 1 s move ends.
    stepSeconds(0.55);
    EXPECT_EQ(node->opacity(), 0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_EQ(node->runningActionCount(), 1u);
    // endFrame starts counting at 0 on frame 33, so 27 means frame 60.
    EXPECT_EQ(endFrame(), 27);  // 60 frames after the start in all
    EXPECT_EQ(node->positionY(), 100);
}

// The node leaves its parent in the same tick in which the other two actions end. The test holds
// no reference to it, so afterwards it asks only the scene.
TEST_F(ActionsTest, RemoveSelfInAParallelTakesTheNodeAway) {
    node->runAction(
        Parallel::create({FadeOut::create(0.5f), RotateTo::create(0.5f, 200),
                          Sequence::create({Delay::create(0.5f), RemoveSelf::create()})}));
    stepSeconds(0.6);
    EXPECT_EQ(scene->childCount(), 0u);
}

// One property followed through one action. make puts off the creation until the case's turn, so
// an autoreleased action is not left waiting while frames drain the pool for earlier cases.
struct PropertyCase {
    const char* name;
    std::function<Action*()> make;
    std::function<float(const Node&)> read;
    float middle;  // after half the duration
    float end;
};

TEST_F(ActionsTest, IntervalActionsInterpolateFromTheirStartAndEndExactly) {
    const PropertyCase cases[] = {
        {"MoveTo",
         [] {
             return MoveTo::create(1, {110, 0});
         },
         [](const Node& n) { return n.positionX(); }, 60, 110},
        {"MoveBy",
         [] {
             // A relative move adds to the start: y goes from 10 to 10 - 40 = -30 and passes -10
             // half way.
             return MoveBy::create(1, {0, -40});
         },
         [](const Node& n) { return n.positionY(); }, -10, -30},
        {"ScaleTo x,y", [] { return ScaleTo::create(1, -0.9f, 3); },
         [](const Node& n) { return n.scaleX(); }, 0.55f, -0.9f},
        {"ScaleBy", [] { return ScaleBy::create(1, 3); }, [](const Node& n) { return n.scaleY(); },
         4, 6},
        {"RotateBy", [] { return RotateBy::create(1, 360); },
         [](const Node& n) { return n.rotation(); }, 190, 370},
        {"RotateTo short way", [] { return RotateTo::create(1, -5); },
         [](const Node& n) { return n.rotation(); }, 2.5f, -5},
        {"FadeTo", [] { return FadeTo::create(1, 150); },
         [](const Node& n) { return static_cast<float>(n.opacity()); }, 175, 150},
        {"FadeIn", [] { return FadeIn::create(1); },
         [](const Node& n) { return static_cast<float>(n.opacity()); }, 228, 255},
        {"TintTo",
         [] {
             // Green goes from 55 to 100 and is 77.5 half way, kept as a whole number. FadeIn
             // likewise starts from the current opacity 200, not from 0, and passes 227.5.
             return TintTo::create(1, Rgb{100, 100, 100});
         },
         [](const Node& n) { return static_cast<float>(n.color().g); }, 78, 100},
        {"JumpBy lands on its line",
         [] {
             // One jump of height 25 with no shift peaks half way, at 10 + 25 = 35, and comes back
             // to 10.
             return JumpBy::create(1, {0, 0}, 25, 1);
         },
         [](const Node& n) { return n.positionY(); }, 35, 10},
        {"JumpTo",
         [] {
             // With two jumps the first has just landed at half time, so only the straight line
             // from 10 to 50 is left: 30.
             return JumpTo::create(1, {0, 50}, 10, 2);
         },
         [](const Node& n) { return n.positionY(); }, 30, 50},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the same values, because the one before has changed some of them;
        // the middle and end values are worked out from these.
        node->setPosition({10, 10});
        node->setScale(2);
        node->setRotation(10);
        node->setOpacity(200);
        node->setColor({200, 55, 0});
        node->runAction(c.make());
        startFrame();
        stepSeconds(0.5);
        EXPECT_NEAR(c.read(*node), c.middle, 0.51f);  // opacities and colours round
        stepSeconds(0.5);
        EXPECT_EQ(c.read(*node), c.end);
        EXPECT_EQ(node->runningActionCount(), 0u);
    }
}

TEST_F(ActionsTest, RotateToTakesTheShortWayRound) {
    // It turns from the start as stored and never wraps; it ends on the target up to whole turns.
    const struct {
        // end is from plus the turn brought into half a circle: 350 to 10 is -340, so +20 and 370.
        // A tie of 180 turns upwards, and 90 to -270 is a whole turn, so nothing moves.
        float from, to, end;
    } cases[] = {{0, -4, -4},       {350, 10, 370}, {10, 350, -10}, {0, 180, 180},
                 {-170, 170, -190}, {720, 90, 810}, {90, -270, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1, c.to));
        startFrame();
        stepSeconds(0.5);
        // The half way value shows the direction: from 350 to 10 it is 360, where the long way
        // round would pass 180.
        EXPECT_NEAR(node->rotation(), (c.from + c.end) / 2, 1e-3);
        stepSeconds(0.5);
        EXPECT_EQ(node->rotation(), c.end);
    }
}

TEST_F(ActionsTest, InstantActionsActOnTheirFirstStep) {
    node->setVisible(false);
    // Neither action takes time, so one tick runs the whole sequence.
    node->runAction(Sequence::create({Show::create(), Place::create({200000, 200000})}));
    EXPECT_FALSE(node->isVisible());  // not inside runAction
    stepFrames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(node->position(), Vec2(200000, 200000));
    node->runAction(Hide::create());
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionsTest, BlinkTogglesAndEndsAsItStarted) {
    node->setVisible(true);
    // Three blinks are three times off and on, so six toggles. 0.8 s is 48 frames, about half of
    // them hidden; the 50 steps also cover the starting tick and one frame after the end.
    node->runAction(Blink::create(0.8f, 3));
    int hiddenFrames = 0;
    int toggles = 0;
    bool last = true;
    for (int frame = 0; frame < 50; ++frame) {
        stepFrames(1);
        hiddenFrames += node->isVisible() ? 0 : 1;
        toggles += node->isVisible() != last ? 1 : 0;
        last = node->isVisible();
    }
    EXPECT_EQ(toggles, 6);
    EXPECT_NEAR(hiddenFrames, 24, 2);
    EXPECT_TRUE(node->isVisible());
}

TEST_F(ActionsTest, ActionsOfANodeThatIsNotRunningHoldStill) {
    // No parent holds this node, so the test has to keep it alive through the frames before it is
    // added.
    Retained<Node> loose = Node::create();
    loose->runAction(MoveBy::create(1, {100, 0}));
    EXPECT_EQ(loose->runningActionCount(), 1u);
    stepSeconds(2);
    EXPECT_EQ(loose->positionX(), 0);
    // Joining the running scene sets the action going. The 2 s spent outside do not count, so it
    // starts from 0 here.
    scene->addChild(loose);
    startFrame();
    stepSeconds(0.5);
    // Pausing keeps the elapsed time: after resume the second half takes the remaining 0.5 s and
    // no more.
    loose->pause();
    stepSeconds(2);
    EXPECT_NEAR(loose->positionX(), 50, 1e-3);
    loose->resume();
    stepSeconds(0.5);
    EXPECT_EQ(loose->positionX(), 100);
}

TEST_F(ActionsTest, DirectorPauseHoldsActionsStill) {
    node->runAction(MoveBy::create(1, {100, 0}));
    // Without startFrame the first of these 30 steps only starts the move, so 31 frames are left.
    // The 0.6 s after the resume, 36 frames, cover them.
    stepSeconds(0.5);
    Director::instance().pause();
    const float held = node->positionX();
    stepSeconds(1);
    EXPECT_EQ(node->positionX(), held);
    Director::instance().resume();
    stepSeconds(0.6);
    EXPECT_EQ(node->positionX(), 100);
}

// The callback takes away the node whose sequence is being stepped. The sequence must not go on to
// its next action in that tick or in later ones.
TEST_F(ActionsTest, CallThatRemovesItsOwnNodeMidSequenceStopsTheRest) {
    bool later = false;
    node->runAction(
        Sequence::create({Call::create([&] { node->removeFromParent(); }),
                          Call::create([&] { later = true; }), MoveBy::create(1, {5, 5})}));
    stepFrames(3);
    EXPECT_FALSE(later);
    EXPECT_EQ(scene->childCount(), 0u);
}

// A wrapper with nothing to wrap gives null, while a sequence drops the null entries and keeps the
// rest: the delay alone still ends on frame 6.
TEST_F(ActionsTest, NullInnerActionsAreSkipped) {
    EXPECT_EQ(Repeat::create(nullptr, 2), nullptr);
    EXPECT_EQ(Forever::create(nullptr), nullptr);
    EXPECT_EQ(Ease::create(EaseKind::SineOut, nullptr), nullptr);
    node->runAction(Sequence::create({nullptr, Delay::create(0.1f), nullptr}));
    EXPECT_EQ(endFrame(), 6);
}

}  // namespace
}  // namespace engine
