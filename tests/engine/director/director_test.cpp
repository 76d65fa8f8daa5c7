/*
 * Checks the director's frame order, its scene changes and what a reset clears, and also the
 * application object's records. A frame runs the input hook and the posted functions, then the
 * tick, then a pending scene change, and drains the release pool at the end. Scenes write their
 * lifecycle calls to a shared journal, so a test can compare the exact order. A scene change is
 * only requested by replaceScene; the frame carries it out.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/ReleasePool.h"
#include "engine/base/Retained.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "support/DirectorFixture.h"

namespace engine {
namespace {

// A scene that notes its lifecycle calls.
class NotingScene : public Scene {
  public:
    // Label and journal are set before the scene is handed out, since each lifecycle call writes
    // to the journal. The journal belongs to the test and has to outlive the scene.
    static NotingScene* create(std::string label, std::vector<std::string>* journal) {
        auto* scene = new (std::nothrow) NotingScene();
        scene->label_ = std::move(label);
        scene->journal_ = journal;
        return autoreleaseIfInitialised(scene, scene->init());
    }
    // The base call comes first here and in the other overrides, so a note means that the step is
    // done.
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

  protected:
    void note(const char* what) { journal_->push_back(label_ + " " + what); }
    std::string label_;
    std::vector<std::string>* journal_ = nullptr;
};

// The smallest transition that follows the director's protocol: it takes the outgoing scene,
// enters the incoming one at its start and hands it back to the director after `duration`.
class ProtocolTransition : public NotingScene {
  public:
    // The outgoing scene is whatever the director runs at this moment, so the transition has to be
    // created while that scene is still running.
    static ProtocolTransition* create(float duration, Scene* incoming,
                                      std::vector<std::string>* journal) {
        auto* t = new (std::nothrow) ProtocolTransition();
        t->label_ = "transition";
        t->journal_ = journal;
        t->duration_ = duration;
        t->incoming_ = incoming;
        t->outgoing_ = Director::instance().runningScene();
        return autoreleaseIfInitialised(t, t->init());
    }
    // Makes the director leave the rest to the transition: the outgoing scene's exit and cleanup,
    // and the incoming scene's entry.
    bool isTransition() const override { return true; }
    // Both scenes run from here on. Events are off so that input reaches neither of them, the old
    // scene hears that it is leaving, and the new one is entered without enterFinished, which
    // follows only in onExit.
    void onEnter() override {
        NotingScene::onEnter();
        Director::instance().eventDispatcher().setEnabled(false);
        if (outgoing_) {
            outgoing_->onExitStarting();
        }
        incoming_->onEnter();
        // The action belongs to the transition itself, so the captured pointer holds while it
        // runs. replaceScene only asks for the change; the swap comes after this tick.
        runAction(Sequence::create({Delay::create(duration_), Call::create([this] {
                                        Director::instance().replaceScene(incoming_);
                                    })}));
    }
    // Finishes what onEnter left open: events come back on, the old scene exits and is cleaned up,
    // and the new one gets its enterFinished. The transition notes its own exit before any of
    // this.
    void onExit() override {
        NotingScene::onExit();
        Director::instance().eventDispatcher().setEnabled(true);
        if (outgoing_) {
            outgoing_->onExit();
            outgoing_->cleanup();
        }
        incoming_->onEnterFinished();
    }

  private:
    float duration_ = 0;
    // Neither scene is the director's running scene during the transition, so both are held here.
    Retained<Scene> incoming_;
    Retained<Scene> outgoing_;
};

class DirectorTest : public testsupport::DirectorFixture {
  protected:
    Director& director = Director::instance();
    std::vector<std::string> journal;
};

TEST_F(DirectorTest, WindowIsTheFrameUntilTheDesignResolutionIsSet) {
    const Size frames[] = {{640, 1136}, {1080, 1920}, {768, 1024}};
    for (Size frame : frames) {
        // The reset drops the design resolution of the round before; without it the window would
        // not follow the new frame size.
        director.reset();
        director.setFrameSize(frame);
        EXPECT_EQ(director.windowSize(), frame);
        EXPECT_FALSE(director.hasDesignResolution());
        director.setDesignResolution({768, 1024});
        // Once set, the design resolution decides the window and visible size, whatever the frame
        // is. The frame size itself stays.
        EXPECT_EQ(director.windowSize(), Size(768, 1024));
        EXPECT_EQ(director.visibleSize(), Size(768, 1024));
        EXPECT_EQ(director.frameSize(), frame);
    }
    director.setFrameInterval(1.0 / 60);
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60);
}

TEST_F(DirectorTest, ReplaceSceneSwapsAtStepThreeAndEndsTheOldScene) {
    NotingScene* first = NotingScene::create("first", &journal);
    director.runScene(first);
    EXPECT_EQ(director.runningScene(), first);
    int oldTimerCalls = 0;
    first->schedule([&](float) { ++oldTimerCalls; }, "t");
    NotingScene* second = NotingScene::create("second", &journal);
    journal.clear();
    // Nothing happens yet: the old scene keeps running and no lifecycle call is made until the
    // frame reaches the swap.
    director.replaceScene(second);
    EXPECT_EQ(director.runningScene(), first);
    EXPECT_TRUE(journal.empty());
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), second);
    EXPECT_EQ(oldTimerCalls, 1);  // the old scene's tick still ran in that frame
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first exitStarting", "first exit", "first cleanup",
                                        "second enter", "second enterFinished"}));
    // The timer went with the old scene's cleanup, so more frames must not call it.
    stepFrames(2);
    EXPECT_EQ(oldTimerCalls, 1);
}

TEST_F(DirectorTest, ReplacingASceneByItselfKeepsItRunning) {
    NotingScene* scene = NotingScene::create("scene", &journal);
    director.runScene(scene);
    journal.clear();
    // Treated as no change. Ending and entering the same scene would clean up its timers and
    // actions while it is still in use.
    director.replaceScene(scene);
    stepFrames(2);
    EXPECT_EQ(director.runningScene(), scene);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_TRUE(journal.empty());
}

TEST_F(DirectorTest, TheLastReplacementBeforeTheSwapWins) {
    director.runScene(Scene::create());
    // Retained because the director drops this scene when the next request takes its place, and
    // the test still asks it afterwards.
    Retained<Scene> a = Scene::create();
    Scene* b = Scene::create();
    director.replaceScene(a);
    director.replaceScene(b);
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), b);
    EXPECT_FALSE(a->isRunning());
}

TEST_F(DirectorTest, TransitionRunsBothScenesAndHandsOverWithoutASecondEntry) {
    NotingScene* title = NotingScene::create("title", &journal);
    director.runScene(title);
    NotingScene* level = NotingScene::create("level", &journal);
    int busyFrames = 0;
    // Run before the scene is entered, so the delay holds still until the transition enters it.
    // Its 0.3 s are 18 frames.
    level->runAction(Delay::create(0.3f));
    ProtocolTransition* transition = ProtocolTransition::create(0.6f, level, &journal);
    journal.clear();
    director.replaceScene(transition);
    stepFrames(1);
    EXPECT_EQ(director.runningScene(), transition);
    EXPECT_FALSE(director.eventDispatcher().isEnabled());
    // There is no title exit here: the old scene stays alive beneath the transition.
    EXPECT_EQ(journal, (std::vector<std::string>{"transition enter", "title exitStarting",
                                                 "level enter", "transition enterFinished"}));
    journal.clear();
    // The limit of 60 ends the loop if the handover never comes; 0.6 s take about 37 frames.
    for (int i = 0; i < 60 && director.runningScene() == transition; ++i) {
        busyFrames += level->runningActionCount() > 0 ? 1 : 0;
        stepFrames(1);
    }
    // The level's delay counted from the transition's start: entered at step 3, first stepped
    // (by 0) in the next frame's tick, ended 18 frames later.
    EXPECT_EQ(busyFrames, 19);
    EXPECT_EQ(director.runningScene(), level);
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
    // The level has no second enter, only enterFinished. The transition's cleanup comes last,
    // after its onExit has dealt with both scenes.
    EXPECT_EQ(journal, (std::vector<std::string>{"transition exitStarting", "transition exit",
                                                 "title exit", "title cleanup",
                                                 "level enterFinished", "transition cleanup"}));
}

TEST_F(DirectorTest, QueuedFunctionsRunAtStepOneInArrivalOrder) {
    std::vector<std::string> order;
    Scene* scene = runNewScene();
    scene->runAction(Call::create([&] { order.push_back("tick"); }));
    director.setInputHook([&] { order.push_back("input"); });
    director.postToMainLoop([&] {
        order.push_back("first");
        // Posted while the queue is being run, so it waits for the next frame. Otherwise a
        // function that posts itself again would keep the frame from ending.
        director.postToMainLoop([&] { order.push_back("posted from step 1"); });
    });
    director.postToMainLoop([&] { order.push_back("second"); });
    stepFrames(1);
    // The action was run first but comes last, because the tick follows the input hook and the
    // queue.
    EXPECT_EQ(order, (std::vector<std::string>{"input", "first", "second", "tick"}));
    stepFrames(1);
    EXPECT_EQ(order.back(), "posted from step 1");
}

TEST_F(DirectorTest, PostingFromOtherThreadsIsSafeAndNothingIsLost) {
    int calls = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 250; ++i) {
                // The counter needs no lock: the threads only post, and the functions run on the
                // thread that steps the frames.
                director.postToMainLoop([&] { ++calls; });
            }
        });
    }
    // These frames overlap with the posting, so the queue is emptied while others add to it.
    for (int frame = 0; frame < 20; ++frame) {
        stepFrames(1);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Everything is posted once the threads are joined. This frame runs what the earlier ones
    // missed, up to 4 * 250 = 1000.
    stepFrames(1);
    EXPECT_EQ(calls, 1000);
}

TEST_F(DirectorTest, ThePoolDrainsAtTheEndOfEveryFrame) {
    struct Counted : Object {
        explicit Counted(int* alive) : alive_(alive) { ++*alive_; }
        ~Counted() override { --*alive_; }
        int* alive_;
    };
    int alive = 0;
    (new Counted(&alive))->autorelease();
    // The conversion to Retained adds a reference, so the drain takes only the one from the
    // creation.
    Retained<Object> kept = (new Counted(&alive))->autorelease();
    Scene* scene = runNewScene();
    // This object is made in the tick and must be gone by the end of the same frame, which holds
    // only if the drain comes after the tick.
    scene->runAction(Call::create([&] { (new Counted(&alive))->autorelease(); }));
    EXPECT_EQ(alive, 2);
    stepFrames(1);
    EXPECT_EQ(alive, 1);  // only the retained one
    EXPECT_EQ(ReleasePool::instance().size(), 0u);
}

TEST_F(DirectorTest, ResetEndsTheSceneAndStartsAfresh) {
    NotingScene* scene = NotingScene::create("scene", &journal);
    director.runScene(scene);
    // Leaves something of every kind behind: a pending scene, a pause, disabled events and a
    // queued function. The reset has to clear them all.
    director.replaceScene(Scene::create());
    director.pause();
    director.eventDispatcher().setEnabled(false);
    director.postToMainLoop([] { FAIL() << "queued work survived the reset"; });
    journal.clear();
    director.reset();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"scene exitStarting", "scene exit", "scene cleanup"}));
    EXPECT_EQ(director.runningScene(), nullptr);
    EXPECT_EQ(director.nextScene(), nullptr);
    EXPECT_FALSE(director.isPaused());
    EXPECT_TRUE(director.eventDispatcher().isEnabled());
    EXPECT_EQ(director.frameCount(), 0u);
    // A frame without a scene must run through. It is also where the posted function would report
    // its failure if the queue had kept it.
    director.mainLoop(kFrame);
}

TEST(ApplicationTest, RecordsUrlsAndMessageBoxesAndKnowsTheLiveObject) {
    struct Game : Application {
        bool didFinishLaunching() override { return true; }
    };
    // The records are shared by all application objects, so entries from earlier tests are dropped
    // first.
    Application::clearRecords();
    EXPECT_EQ(Application::instance(), nullptr);
    auto first = std::make_unique<Game>();
    auto second = std::make_unique<Game>();
    // The destructor may clear the live pointer only if it still points to the object going away.
    // Here it already points to the second one.
    first.reset();  // the old one goes after the new one is made
    EXPECT_EQ(Application::instance(), second.get());
    second->openURL("https://example.org/privacy");
    second->showMessageBox("Ad", "Ad");
    EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"https://example.org/privacy"});
    ASSERT_EQ(Application::messageBoxes().size(), 1u);
    EXPECT_EQ(Application::messageBoxes()[0].title, "Ad");
    second.reset();
    EXPECT_EQ(Application::instance(), nullptr);
}

}  // namespace
}  // namespace engine
