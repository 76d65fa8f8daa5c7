/*
 * Drives scene transitions through the director one frame at a time and checks in which frame
 * lifecycle calls, visibility changes, timers and drawn pixels happen. A typical test runs a
 * scene, gives a transition to replaceScene, steps frames and compares the shared journal with a
 * fixed timeline. The swap waits for the next stepped frame, so the transition starts in frame 0,
 * its effect is first stepped in frame 1, and the handover comes one frame after the effect ends.
 * The expected numbers rest on 60 steps a second, so 0.5 s is 30 frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "engine/render/Image.h"
#include "engine/scene/ColorLayer.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/TouchInput.h"

using namespace engine;

namespace {

// A scene that notes its lifecycle calls, with the frame they came in.
class JournalScene : public Scene {
  public:
    // The journal is held as a bare pointer and written until cleanup, so it must outlive the
    // scene; the tests pass the fixture's own vector. Label and journal are set before init() so
    // that they are in place for the first note.
    static JournalScene* create(std::string label, std::vector<std::string>* journal) {
        auto* scene = new (std::nothrow) JournalScene();
        scene->label_ = std::move(label);
        scene->journal_ = journal;
        return autoreleaseIfInitialised(scene, scene->init());
    }
    // As in the other overrides, the base goes first and the note follows, so a journal entry
    // means that the base's part of that step is done.
    void onEnter() override {
        Scene::onEnter();
        note("enter");
    }
    void onEnterFinished() override {
        Scene::onEnterFinished();
        note("enterFinished");
    }
    void onExitStarting() override {
        Scene::onExitStarting();
        note("exitStarting");
    }
    void onExit() override {
        Scene::onExit();
        note("exit");
    }
    void cleanup() override {
        Scene::cleanup();
        note("cleanup");
    }

  private:
    // An entry is frame, label and call, such as "32 title exit". Since several scenes write into
    // one vector, it shows their order relative to each other as well as the timing.
    void note(const char* what) {
        journal_->push_back(std::to_string(Director::instance().frameCount()) + " " + label_ + " " +
                            what);
    }
    std::string label_;
    std::vector<std::string>* journal_ = nullptr;
};

// The toolkit's round fade, written against the base: a picture shrinks 17 -> 1 over the first
// half, the scenes swap, it grows 1 -> 17 over the second half; the incoming scene is hidden at
// the start.
class RoundFade : public Transition {
  public:
    // The literal is too large for a 32-bit int, hence the cast; the result is negative. start(),
    // picture() and stop() find the child by this tag, and no pointer to it is kept.
    static constexpr int kTag = static_cast<int>(0xFADEFADE);

    static RoundFade* create(float duration, Scene* incoming) {
        auto* transition = new (std::nothrow) RoundFade();
        return autoreleaseIfInitialised(transition,
                                        transition->initWithDuration(duration, incoming));
    }
    bool initWithDuration(float duration, Scene* incoming) override {
        return Transition::initWithDuration(duration, incoming);
    }
    Node* picture() const { return getChildByTag(kTag); }

  protected:
    // The incoming scene has to be hidden here: the base leaves both scenes visible and draws the
    // incoming one on top, so it would show before the middle.
    void start() override {
        Transition::start();
        Node* picture = Node::create();
        picture->setContentSize({100, 100});
        picture->setPosition(384, 512);
        picture->setScale(17);
        incomingScene()->setVisible(false);
        addChild(picture, 2, kTag);
        const float half = duration() / 2;
        // The four actions run back to back. With 0.6 s, half is 0.3 s: 18 frames of shrinking,
        // the swap in the step that ends them, then 18 frames of growing. finish() comes last
        // because the handover follows it on the next tick.
        getChildByTag(kTag)->runAction(
            Sequence::create({ScaleTo::create(half, 1), Call::create([this] { hideOutShowIn(); }),
                              ScaleTo::create(half, 17), Call::create([this] { finish(); })}));
    }
    // Takes the picture off the transition, so whoever still holds it sees a null parent after the
    // handover.
    void stop() override {
        Transition::stop();
        removeChildByTag(kTag, false);
    }
};

class TransitionTest : public testsupport::DirectorFixture {
  protected:
    // Steps until the running scene is no longer `transition` (at most `limit` frames); returns
    // the frame in which it handed over.
    uint64_t runUntilHandedOver(Scene* transition, int limit = 600) {
        // The limit keeps a transition that does not end from hanging the test; the caller's check
        // of the frame or the running scene fails instead.
        for (int i = 0; i < limit && director.runningScene() == transition; ++i) {
            stepFrames(1);
        }
        // frames() counts completed frames while numbering starts at 0, so the last stepped frame
        // is one less: 33 completed frames mean a handover in frame 32.
        return frames() - 1;
    }

    Director& director = Director::instance();
    std::vector<std::string> journal;
};

TEST_F(TransitionTest, ProtocolTimeline) {
    // Kept past the transition, which releases the outgoing scene.
    const Retained<JournalScene> title = JournalScene::create("title", &journal);
    director.runScene(title);
    int titleTicks = 0;
    title->schedule([&](float) { ++titleTicks; }, "tick");
    JournalScene* level = JournalScene::create("level", &journal);
    FadeTransition* fade = FadeTransition::create(0.5f, level);
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->outgoingScene(), title);
    EXPECT_EQ(fade->incomingScene(), level);
    // Drops what title noted when it was run, so that the next check sees the transition's calls
    // alone.
    journal.clear();
    director.replaceScene(fade);

    // Frame 0: the swap makes the fade the running scene and starts it.
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), fade);
    EXPECT_FALSE(director.eventDispatcher().isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"0 title exitStarting", "0 level enter"}));
    EXPECT_TRUE(title->isVisible());
    EXPECT_FALSE(level->isVisible());
    // The director's running scene is already the fade, yet title keeps running: it has been told
    // that its exit is starting, but the exit itself waits for the handover.
    EXPECT_TRUE(title->isRunning());
    ASSERT_NE(fade->fadeLayer(), nullptr);
    EXPECT_EQ(fade->fadeLayer()->opacity(), 0);

    // The colour comes up over the first half while only the outgoing scene shows...
    struct Sample {
        int frame;
        uint8_t opacity;
        bool titleVisible;
        bool levelVisible;
    };
    // Half of 0.5 s is 15 frames, counted from frame 1. Going up, frame 8 has 7/15 of 255 = 119
    // and frame 15 has 14/15 = 238; going down, frame 23 has 8/15 = 136 and frame 30 has 1/15 =
    // 17.
    const std::vector<Sample> samples = {
        {8, 119, true, false},                           // 7 frames of 15 stepped
        {15, 238, true, false}, {16, 255, false, true},  // the half: swapped
        {23, 136, false, true}, {30, 17, false, true},
    };
    for (const Sample& s : samples) {
        // Steps up to and including s.frame. After frame 0 frames() is 1, so the first sample
        // takes 8 - 1 + 1 = 8 steps, frames 1 to 8.
        stepFrames(s.frame - static_cast<int>(frames()) + 1);
        EXPECT_EQ(fade->fadeLayer()->opacity(), s.opacity) << s.frame;
        EXPECT_EQ(title->isVisible(), s.titleVisible) << s.frame;
        EXPECT_EQ(level->isVisible(), s.levelVisible) << s.frame;
        EXPECT_EQ(director.runningScene(), fade) << s.frame;
    }
    journal.clear();
    // ...the fade ends at frame 31 (0.5 s after its first step) and hands over on the next tick.
    const int ticksBefore = titleTicks;
    EXPECT_EQ(runUntilHandedOver(fade), 32u);
    // These are frames 31 and 32: scenes tick before the handover within a frame, so title still
    // gets a tick in the frame in which it leaves.
    EXPECT_EQ(titleTicks - ticksBefore, 2);  // the outgoing scene ticked until the end
    EXPECT_EQ(director.runningScene(), level);
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
    EXPECT_EQ(journal, (std::vector<std::string>{"32 title exit", "32 title cleanup",
                                                 "32 level enterFinished"}));
    EXPECT_FALSE(title->isRunning());
    EXPECT_TRUE(level->isRunning());
    EXPECT_TRUE(level->isVisible());
    stepFrames(5);
    EXPECT_EQ(titleTicks - ticksBefore, 2);
    EXPECT_EQ(journal.size(), 3u);  // the level is not entered a second time
}

// The incoming scene's clocks start when the transition starts: a 4.0 s timer and a 3.75 s busy
// marker end on the same frames as after a plain replacement (first stepped in frame 1, so they
// end 240 and 225 frames later).
TEST_F(TransitionTest, IncomingClocksCountFromTheStart) {
    // Both rounds must give the same numbers, the plain replacement serving as the measure. The
    // reset makes frame counting start at 0 again for the second round.
    for (bool withTransition : {false, true}) {
        testsupport::resetDirector();
        director.runScene(Scene::create());
        Scene* incoming = Scene::create();
        uint64_t firedAt = 0;
        incoming->scheduleOnce([&](float) { firedAt = frames(); }, 4.0f, "input");
        incoming->runAction(ScaleTo::create(3.75f, 1));
        director.replaceScene(withTransition
                                  ? static_cast<Scene*>(FadeTransition::create(0.1f, incoming))
                                  : incoming);
        int busyFrames = 0;
        for (int i = 0; i < 300; ++i) {
            stepFrames(1);
            busyFrames += incoming->runningActionCount() > 0 ? 1 : 0;
        }
        EXPECT_EQ(firedAt, 241u) << withTransition;
        // The count is taken after the step, so the action is still there in frames 0 to 225 and
        // gone in frame 226, which gives 226 busy frames.
        EXPECT_EQ(busyFrames, 226) << withTransition;
    }
}

TEST_F(TransitionTest, InputIsDroppedDuringTheTransitionAndComesBackAfter) {
    Scene* title = Scene::create();
    director.runScene(title);
    Scene* level = Scene::create();
    int began = 0;
    TouchListener* listener = TouchListener::create();
    // Counts and claims in one expression: the result is true from the first call on.
    listener->onBegan = [&](Touch*, Event*) { return ++began > 0; };
    director.eventDispatcher().addListener(listener, level);
    // The outgoing scene switched the dispatcher off just before replacing itself.
    director.eventDispatcher().setEnabled(false);
    director.replaceScene(FadeTransition::create(0.1f, level));
    // A tap in every frame up to the handover (input comes at step 1, the handover at step 3).
    for (int i = 0; i < 20 && director.runningScene() != level; ++i) {
        test::queueTouch(TouchPhase::Began, i, {100, 100});
        test::queueTouch(TouchPhase::Ended, i, {100, 100});
        stepFrames(1);
    }
    // 0.1 s is 6 frames, so the effect runs from frame 1 to frame 7 and frame 8 hands over, making
    // 9 completed frames. The tap of frame 8 is dropped as well, because input is delivered before
    // the handover.
    EXPECT_EQ(frames(), 9u);
    EXPECT_EQ(director.runningScene(), level);
    EXPECT_EQ(began, 0);
    // The dispatcher was already off when the transition started. The handover switches it on
    // regardless and does not restore the earlier state.
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
    test::queueTouch(TouchPhase::Began, 99, {100, 100});
    stepFrames(1);
    EXPECT_EQ(began, 1);
}

TEST_F(TransitionTest, FinishResetsBothScenesPlacement) {
    // Retained so that its placement can be read after the handover; level stays alive as the
    // running scene.
    const Retained<Scene> title = Scene::create();
    director.runScene(title);
    Scene* level = Scene::create();
    RoundFade* fade = RoundFade::create(0.2f, level);
    director.replaceScene(fade);
    // The transition must have started before the placements are made, or they would not count as
    // made during it.
    stepFrames(1);
    // A view squeeze and stray placements made during the transition do not survive it.
    level->setScaleY(0.91f);
    level->setPosition(0, 40);
    title->setRotation(12);
    title->setScale(0.5f);
    runUntilHandedOver(fade);
    for (Scene* scene : {title.get(), level}) {
        EXPECT_EQ(scene->position().x, 0);
        EXPECT_EQ(scene->position().y, 0);
        EXPECT_EQ(scene->scaleX(), 1);
        EXPECT_EQ(scene->scaleY(), 1);
        EXPECT_EQ(scene->rotation(), 0);
    }
}

TEST_F(TransitionTest, ARoundFadeCanBeWrittenOnTheBase) {
    Scene* title = Scene::create();
    director.runScene(title);
    Scene* level = Scene::create();
    RoundFade* fade = RoundFade::create(0.6f, level);
    director.replaceScene(fade);
    stepFrames(1);
    ASSERT_NE(fade->picture(), nullptr);
    EXPECT_EQ(fade->picture()->scaleX(), 17);
    EXPECT_TRUE(title->isVisible());
    EXPECT_FALSE(level->isVisible());
    stepFrames(19);  // frame 19, 0.3 s after the first step: the middle
    EXPECT_EQ(fade->picture()->scaleX(), 1);
    EXPECT_FALSE(title->isVisible());
    EXPECT_TRUE(level->isVisible());
    // Retained past stop(), because scale and parent are read once the picture is off the
    // transition.
    Retained<Node> picture = fade->picture();
    // The second half takes 18 frames from frame 19 and ends in frame 37; the handover is one
    // frame later.
    EXPECT_EQ(runUntilHandedOver(fade), 38u);
    EXPECT_EQ(picture->scaleX(), 17);
    EXPECT_EQ(picture->parent(), nullptr);
    EXPECT_EQ(director.runningScene(), level);
}

TEST_F(TransitionTest, WithNoRunningSceneAnEmptyOutgoingSceneIsUsed) {
    JournalScene* first = JournalScene::create("first", &journal);
    FadeTransition* fade = FadeTransition::create(0.1f, first);
    // With no scene running, the transition brings its own outgoing scene, which is empty and
    // already running before the fade itself is run.
    ASSERT_NE(fade->outgoingScene(), nullptr);
    EXPECT_TRUE(fade->outgoingScene()->isRunning());
    EXPECT_EQ(fade->outgoingScene()->childCount(), 0u);
    director.runScene(fade);
    runUntilHandedOver(fade);
    EXPECT_EQ(director.runningScene(), first);
    // Entered at once, so its effect is first stepped in frame 0 and hands over in frame 7.
    EXPECT_EQ(journal, (std::vector<std::string>{"0 first enter", "7 first enterFinished"}));
}

// A null scene is refused, and so is the one already running, which would have to be outgoing and
// incoming at once. The last check shows that the base class refuses it without help from the
// fade.
TEST_F(TransitionTest, BadIncomingScenesAreRefused) {
    Scene* running = runNewScene();
    EXPECT_EQ(FadeTransition::create(0.1f, nullptr), nullptr);
    EXPECT_EQ(FadeTransition::create(0.1f, running), nullptr);
    EXPECT_EQ(Transition::create(0.1f, running), nullptr);
}

TEST_F(TransitionTest, ASceneThatReplacesTheTransitionIsEnteredAndTheIncomingOneLeaves) {
    director.runScene(JournalScene::create("title", &journal));
    JournalScene* level = JournalScene::create("level", &journal);
    FadeTransition* fade = FadeTransition::create(1.0f, level);
    director.replaceScene(fade);
    stepFrames(3);
    journal.clear();
    JournalScene* other = JournalScene::create("other", &journal);
    director.replaceScene(other);
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), other);
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
    // title heard exitStarting when the fade began, so only exit and cleanup are left for it.
    // level never got enterFinished but still goes through the full exit, and both are gone before
    // other enters.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"3 title exit", "3 title cleanup", "3 level exitStarting",
                                        "3 level exit", "3 level cleanup", "3 other enter",
                                        "3 other enterFinished"}));
}

TEST_F(TransitionTest, AResetInTheMiddleEndsBothScenes) {
    director.runScene(JournalScene::create("title", &journal));
    director.replaceScene(FadeTransition::create(1.0f, JournalScene::create("level", &journal)));
    stepFrames(5);
    journal.clear();
    director.reset();
    // Frames 0 to 4 have run, so the count reads 5, and it still does while the scenes are being
    // ended. Both leave as they would under a replacement, but nothing enters.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"5 title exit", "5 title cleanup", "5 level exitStarting",
                                        "5 level exit", "5 level cleanup"}));
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
}

// A scene that counts how many of its kind are alive.
class CountedScene : public Scene {
  public:
    static CountedScene* create() {
        auto* scene = new (std::nothrow) CountedScene();
        return autoreleaseIfInitialised(scene, scene->init());
    }
    ~CountedScene() override { --alive; }
    // Shared by all instances and carried from one round to the next, so a round has to end at 0
    // for the following one to count correctly.
    static inline int alive = 0;

  private:
    // Private, so that scenes of this kind come from create(); constructor and destructor keep the
    // count in step.
    CountedScene() { ++alive; }
};

TEST_F(TransitionTest, ReplacedScenesAndTheirTransitionsAreFreed) {
    // Each way turns the next scene into what replaceScene receives: the scene itself or a
    // transition around it.
    const std::vector<std::pair<const char*, std::function<Scene*(Scene*)>>> ways = {
        {"plain", [](Scene* next) { return next; }},
        {"fade", [](Scene* next) { return FadeTransition::create(0.2f, next); }},
        {"round fade", [](Scene* next) { return RoundFade::create(0.2f, next); }},
    };
    for (const auto& [name, wrap] : ways) {
        SCOPED_TRACE(name);
        director.runScene(CountedScene::create());
        for (int i = 0; i < 4; ++i) {
            director.replaceScene(wrap(CountedScene::create()));
            // A 0.2 s transition takes 12 frames plus those for start and handover, so 30 frames
            // let it end before the next replacement.
            stepFrames(30);
        }
        // Five scenes were made in this round, one run and four replacing. A transition that kept
        // hold of one of its scenes would push the count above 1.
        EXPECT_EQ(CountedScene::alive, 1);
        director.reset();
        EXPECT_EQ(CountedScene::alive, 0);
    }
}

class TransitionDrawTest : public TransitionTest {
  protected:
    // The renderer goes in after the base set-up and comes out before the base tear-down, so the
    // director has it just for the test body.
    void SetUp() override {
        TransitionTest::SetUp();
        director.setRenderer(&testsupport::glRenderer());
    }
    void TearDown() override {
        director.setRenderer(nullptr);
        TransitionTest::TearDown();
    }
    static Rgba centre() {
        return testsupport::pixelAt(*testsupport::glRenderer().captureFrame(), 384, 512);
    }
    // One flat colour per scene lets a single pixel tell which scene is showing, and how strongly.
    static Scene* filled(Rgba color) {
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create(color));
        return scene;
    }
};

TEST_F(TransitionDrawTest, AFadeGoesThroughBlack) {
    director.runScene(filled({255, 0, 0, 255}));
    stepFrames(1);
    EXPECT_EQ(centre(), (Rgba{255, 0, 0, 255}));
    FadeTransition* fade = FadeTransition::create(0.5f, filled({0, 0, 255, 255}));
    director.replaceScene(fade);
    stepFrames(16);  // frame 15: the colour almost up, the outgoing scene under it
    // Opacity 238 leaves 17/255 of the red, so about 17: below 30 but not 0. Blue is 0 because the
    // incoming scene is still hidden.
    Rgba c = centre();
    EXPECT_LT(c.r, 30);
    EXPECT_GT(c.r, 0);
    EXPECT_EQ(c.b, 0);
    stepFrames(1);  // frame 16: black, the scenes swapped
    EXPECT_EQ(centre(), (Rgba{0, 0, 0, 255}));
    stepFrames(7);
    // Frame 23 of the fade has opacity 136, which lets about 255 - 136 = 119 of the blue through.
    c = centre();
    EXPECT_EQ(c.r, 0);
    EXPECT_GT(c.b, 100);
    EXPECT_LT(c.b, 255);
    runUntilHandedOver(fade);
    EXPECT_EQ(centre(), (Rgba{0, 0, 255, 255}));
}

TEST_F(TransitionDrawTest, DrawsOutgoingThenIncomingThenItsOwnChildren) {
    director.runScene(filled({255, 0, 0, 255}));
    Scene* level = filled({0, 255, 0, 255});
    // The base class has no effect of its own and hides neither scene, so drawing order alone
    // decides the pixel.
    Transition* plain = Transition::create(1.0f, level);
    director.replaceScene(plain);
    stepFrames(1);
    EXPECT_EQ(centre(), (Rgba{0, 255, 0, 255}));  // the incoming scene on top
    level->setVisible(false);
    stepFrames(1);
    EXPECT_EQ(centre(), (Rgba{255, 0, 0, 255}));
    // The z of -5 orders the layer among the transition's own children and does not put it beneath
    // the scenes.
    plain->addChild(ColorLayer::create({0, 0, 255, 255}), -5);
    stepFrames(1);
    EXPECT_EQ(centre(), (Rgba{0, 0, 255, 255}));  // its own children above both
    // Ended by hand long before 1.0 s has passed. level was hidden above, so the green pixel also
    // shows that the incoming scene is made visible again on the way out.
    plain->finish();
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), level);
    EXPECT_EQ(centre(), (Rgba{0, 255, 0, 255}));
}

}  // namespace
