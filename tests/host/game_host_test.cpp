/*
 * Runs a small stub game inside host::GameHost and checks what scripts and the random monkey see
 * of it. The fixture clears the engine's singletons and the counters at file scope, then starts
 * StubGame, whose application builds the title scene and fills the records that expect lines read.
 * Touches and keys sent by a script pass through the host to the listeners on the title layer,
 * which note them in heard. Natives change stubCounter, load a picture or swap the scene. Most
 * tests then compare a run's status and message, or what heard holds.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/TextField.h"
#include "host/GameHost.h"
#include "host/MonkeyRun.h"
#include "host/SceneQuery.h"
#include "host/ScriptRunner.h"
#include "platform/PlatformClasses.h"
#include "support/DirectorFixture.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

// A small stand-in game: a title layer that swaps to a level layer after 1 s, and a launch that
// touches every record a script can read.
class StubTitleLayer : public engine::Layer {
  public:
    // The new layer's reference is handed to the release pool, so the caller gets a pointer it
    // must not delete and should put into a scene before the pool drains.
    static StubTitleLayer* create() {
        auto* layer = new StubTitleLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

// A class of its own with no behaviour added: scripts tell scenes apart by the class names in
// them, so this name is how a test knows that the swap took place.
class StubLevelLayer : public engine::Layer {
  public:
    static StubLevelLayer* create() {
        auto* layer = new StubLevelLayer();
        layer->init();
        layer->autorelease();
        return layer;
    }
};

namespace {

// These live at file scope because the native callbacks capture nothing and the host is given the
// counter's address. SetUp zeroes both, so no test depends on another's counts.
int stubCounter = 0;
int stubBackgrounds = 0;

// What the title's listeners heard.
struct Heard {
    std::vector<std::string> touches;  // "began 0 384,512", ...
    int most = 0;                      // most fingers in one multi-touch event
    int backs = 0;
};
// Shared by the listener lambdas, which capture nothing. A test that looks at a second gesture
// alone must reset it first.
Heard heard;

// Rounds the coordinates to whole units, so a finger that a drag puts a hair off 120 still reads
// "120" and the tests can compare strings.
std::string describe(const char* phase, const engine::Touch* touch) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %d %.0f,%.0f", phase, touch->id(), touch->location().x,
                  touch->location().y);
    return text;
}

void listen(engine::Layer* layer) {
    auto& dispatcher = engine::Director::instance().eventDispatcher();
    engine::TouchListener* one = engine::TouchListener::create();
    one->onBegan = [](engine::Touch* touch, engine::Event*) {
        heard.touches.push_back(describe("began", touch));
        // Accepting the finger here is what lets the same listener hear its later moves and its
        // end.
        return true;
    };
    one->onMoved = [](engine::Touch* touch, engine::Event*) {
        heard.touches.push_back(describe("moved", touch));
    };
    one->onEnded = [](engine::Touch* touch, engine::Event*) {
        heard.touches.push_back(describe("ended", touch));
    };
    dispatcher.addListener(one, layer);
    engine::MultiTouchListener* many = engine::MultiTouchListener::create();
    many->onMoved = [](const std::vector<engine::Touch*>& touches, engine::Event*) {
        // Keeps the largest count so far and never falls by itself, so one event with two fingers
        // is enough to leave it at 2.
        heard.most = std::max(heard.most, static_cast<int>(touches.size()));
    };
    dispatcher.addListener(many, layer);
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [](engine::KeyCode key, engine::Event*) {
        heard.backs += key == engine::KeyCode::Back ? 1 : 0;
    };
    dispatcher.addListener(keys, layer);
}

// Wraps a layer as the scene's first child. The dump test relies on this shape when it reads the
// layer from the root's children.
engine::Scene* sceneWith(engine::Layer* layer) {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer);
    return scene;
}

// Calls a platform method by class and name the way a game would, and does nothing if the lookup
// fails. The default signature "()V" is the JNI form for no arguments and no result.
void callPlatform(const char* className, const char* method, engine::NativeArguments args = {},
                  const char* signature = "()V") {
    engine::StaticMethod found;
    auto& methods = engine::NativeMethods::instance();
    if (methods.findStaticMethod(found, className, method, signature)) {
        methods.callStaticVoidMethod(found, std::move(args));
    }
}

class StubApplication : public engine::Application {
  public:
    // Does at launch one thing for each kind of record a script can check. The strings here are
    // repeated in the expect lines of the tests, so change both together.
    bool didFinishLaunching() override {
        engine::Director& director = engine::Director::instance();
        director.setDesignResolution({768, 1024});
        auto* title = StubTitleLayer::create();
        engine::Sprite* background = engine::Sprite::create("MS_bg.png");
        // Half of 768 by 1024, the middle of the design area.
        background->setPosition(384, 512);
        title->addChild(background);
        listen(title);
        // The one second is what the tests time against: a script that waits 0.1 s still finds the
        // title, and one that waits 1.1 s finds the level.
        title->scheduleOnce(
            [](float) {
                engine::Director::instance().replaceScene(sceneWith(StubLevelLayer::create()));
            },
            1.0f, "toLevel");
        director.runScene(sceneWith(title));
        engine::AudioEngine::instance().playBackgroundMusic("Main Screen.mp3");
        engine::SettingsStore::instance().setFloat("Scale_Ratio", 0.91f);
        // Flushed at once, so that the store's file is already on disk when a script expects it
        // right after launch.
        engine::SettingsStore::instance().flush();
        openURL("https://example.org/privacy");
        showMessageBox("AdColony ad Available", "AdColony ad Available");
        callPlatform(PlatformClasses::activity, "hideMore");
        engine::log("stub game launched");
        return true;
    }
    void didEnterBackground() override { ++stubBackgrounds; }
};

class StubGame : public engine::GameEntry {
  public:
    void startHook() override { application_ = std::make_unique<StubApplication>(); }
    void registerGlobals(engine::GameGlobals& globals) override {
        // Hands over the address, not the value, so an expect line reads the counter as it stands
        // at that moment.
        globals.add("stubCounter", &stubCounter);
    }
    void registerNatives(engine::NativeCallbacks& natives) override {
        // Adds to the counter instead of setting it: after SetUp, an argument of 5 takes it from 0
        // to 5.
        natives.add("getReward",
                    [](const engine::NativeArgs& args) { stubCounter += args.integer(0); });
        // A fade of one second, long enough for a script to look at the scene halfway through.
        natives.add("fadeToLevel", [](const engine::NativeArgs&) {
            engine::Director::instance().replaceScene(
                engine::FadeTransition::create(1.0f, sceneWith(StubLevelLayer::create())));
        });
        // The sprite is dropped on purpose. Only the request for the picture matters, since the
        // host checks it against the manifest.
        natives.add("loadPicture",
                    [](const engine::NativeArgs& args) { engine::Sprite::create(args.text(0)); });
    }
    std::vector<std::string> sceneNames() const override { return {"title", "level"}; }
    // Builds a fresh scene on each call for "level" and gives nullptr for other names.
    engine::Scene* createNamedScene(const std::string& name) override {
        return name == "level" ? sceneWith(StubLevelLayer::create()) : nullptr;
    }

  private:
    std::unique_ptr<StubApplication> application_;
};

class GameHostTest : public ::testing::Test {
  protected:
    // Everything is cleared before start, because start launches the game and the launch already
    // writes records. Clearing afterwards would wipe what the tests look for.
    void SetUp() override {
        testsupport::resetDirector();
        engine::NativeMethods::instance().clear();
        engine::AudioEngine::instance().reset();
        engine::Application::clearRecords();
        engine::SettingsStore::closeInstance();
        stubCounter = 0;
        stubBackgrounds = 0;
        heard = {};
        host::GameHost::Config config;
        config.assets = GW_ASSET_PACK;
        config.output = output_.path();
        // Joined without a separator, so the folder's path has to end in a slash. Settings go to a
        // subfolder, apart from the shots and dumps.
        config.writable = output_.path() + "writable/";
        config.context = &testsupport::glContext();
        config.renderer = &testsupport::glRenderer();
        host_ = std::make_unique<host::GameHost>(config);
        std::string error;
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use host_
        // without checking it.
        ASSERT_TRUE(host_->start(game_, &error)) << error;
    }
    // The host goes first, while the director and the other singletons it works with are still in
    // place. Only then are they reset for the next test.
    void TearDown() override {
        host_.reset();
        testsupport::resetDirector();
        engine::SettingsStore::closeInstance();
        engine::NativeMethods::instance().clear();
    }

    // Parses and runs a script on the fixture's host. Game time and records carry over from one
    // call to the next within a test. Status 0 means that every line held, 1 that an expectation
    // failed or the game did something wrong, and 2 that the script could not be read or carried
    // out.
    host::ScriptRunner::Result run(const std::string& source) {
        std::string error;
        auto script = host::Script::parse(source, &error);
        EXPECT_TRUE(script) << error;
        return script ? host::ScriptRunner(*host_).run(*script)
                      : host::ScriptRunner::Result{2, error};
    }

    // Members are destroyed in reverse order, so the host would go before the game and the folder
    // it refers to even without the reset in TearDown.
    test::TempFolder output_;
    StubGame game_;
    std::unique_ptr<host::GameHost> host_;
};

// The lines before the wait check the records of the launch. The wait of 1.1 s passes the title's
// timer of 1 s, so the last line must find the other layer.
TEST_F(GameHostTest, EveryExpectFormHoldsForWhatTheGameDid) {
    auto result =
        run("expect scene StubTitleLayer\n"
            "expect setting Scale_Ratio 0.91\n"
            "expect global stubCounter 0\n"
            "expect file settings.store\n"
            "expect platform hideMore\n"
            "expect sound Main Screen.mp3\n"
            "expect url https://example.org/privacy\n"
            "expect message AdColony ad Available\n"
            "expect log stub game launched\n"
            "wait 1.1\n"
            "expect scene StubLevelLayer\n");
    EXPECT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(result.message, "");
}

TEST_F(GameHostTest, AFailedExpectSaysWhatDifferedAndStops) {
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"expect scene StubLevelLayer",
         "line 2: expect scene: the scene holds Scene, StubTitleLayer"},
        {"expect transition FadeTransition", "line 2: expect transition: no transition is running"},
        {"expect setting Scale_Ratio 1", "line 2: expect setting: stored \"0.91\""},
        {"expect setting Missing 1", "line 2: expect setting: nothing is stored"},
        {"expect global stubCounter 3", "line 2: expect global: stubCounter is \"0\""},
        {"expect global nothing 3", "line 2: expect global: the game has no global nothing"},
        {"expect file Image_Save.png",
         "line 2: expect file: no file \"Image_Save.png\" was written"},
        {"expect platform showMore",
         "line 2: expect platform: the platform got no call \"showMore\""},
        {"expect sound laugh.mp3", "line 2: expect sound: \"laugh.mp3\" was not played"},
        {"expect url https://x", "line 2: expect url: \"https://x\" was not opened"},
        {"expect message Bye", "line 2: expect message: 1 message box(es), none \"Bye\""},
        {"expect log never said", "line 2: expect log: no log line contains \"never said\""},
    };
    // All the cases share one host, so its clock moves on by 0.1 s each time and the twelve of
    // them pass the title's one second swap. The case that expects the title in the scene
    // therefore has to stay near the front.
    for (const Case& c : cases) {
        auto result = run(std::string("wait 0.1\n") + c.line + "\nexpect log not reached\n");
        EXPECT_EQ(result.status, 1) << c.line;
        EXPECT_EQ(result.message, c.message);
    }
}

TEST_F(GameHostTest, NativesGlobalsSeedAndLifecycle) {
    auto result =
        run("native getReward 5\n"
            "expect global stubCounter 5\n"
            "seed 9\n"
            "background\n"
            "foreground\n");
    EXPECT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(stubBackgrounds, 1);
    // An unknown native is a script that cannot be carried out, hence status 2 and not the 1 of a
    // failed expectation.
    result = run("native fly 1\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.message, "line 1: the game has no native callback fly");
}

TEST_F(GameHostTest, PictureMissingFromTheManifestFailsTheRun) {
    // A picture the manifest lists is fine, and so is an absolute path, which is not held against
    // the manifest although no such file is meant to exist.
    auto listed = run("native loadPicture Splash.png\nnative loadPicture /no/such/more.png\n");
    EXPECT_EQ(listed.status, 0) << listed.message;
    // The fault is charged to the script line that was running when the game asked, and the run
    // stops before its second line.
    auto result = run("native loadPicture LS_Level10.png\nexpect log not reached\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message,
              "line 1: the game asked for the picture \"LS_Level10.png\", which the asset "
              "manifest lacks");
}

TEST_F(GameHostTest, ShotAndDumpWriteTheFrameAndTheTree) {
    // The short wait lets frames run but stays inside the title's first second, so the tree below
    // is still the title's. The shot also goes into a subfolder that the test does not create
    // itself.
    auto result = run("wait 0.1\nshot shots/title.png\ndump title.json\n");
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_TRUE(std::filesystem::exists(output_.path() + "shots/title.png"));
    nlohmann::json tree = nlohmann::json::parse(output_.read("title.json"));
    EXPECT_EQ(tree["class"], "Scene");
    const nlohmann::json& layer = tree["children"][0];
    EXPECT_EQ(layer["class"], "StubTitleLayer");
    const nlohmann::json& sprite = layer["children"][0];
    EXPECT_EQ(sprite["class"], "Sprite");
    EXPECT_EQ(sprite["texture"], "MS_bg.png");
    EXPECT_EQ(sprite["position"], nlohmann::json::array({384, 512}));
    EXPECT_EQ(sprite["size"], nlohmann::json::array({768, 1024}));
    EXPECT_EQ(sprite["opacity"], 255);
    // The dump above left title.json as a plain file, so no folder of that name can hold a picture
    // and the shot cannot be written.
    result = run("shot title.json/under-a-file.png\n");
    EXPECT_EQ(result.status, 2);
}

TEST_F(GameHostTest, WaitStepsWholeFramesOfGameTime) {
    double before = host_->gameTime();
    host_->wait(0.5);
    // The tolerance allows for the rounding error of adding up many frame times.
    EXPECT_NEAR(host_->gameTime() - before, 0.5, 1e-9);
    EXPECT_TRUE(host_->inputEnabled());
    // With the dispatcher off, the host adds up game time as input that stayed off. A single step
    // with it on again takes the sum back to exactly 0, with no slow decline.
    engine::Director::instance().eventDispatcher().setEnabled(false);
    host_->wait(2.0);
    EXPECT_NEAR(host_->inputOffSeconds(), 2.0, 1e-9);
    engine::Director::instance().eventDispatcher().setEnabled(true);
    host_->step();
    EXPECT_EQ(host_->inputOffSeconds(), 0);
}

TEST_F(GameHostTest, TapsAndDragsReachTheGameInDesignCoordinates) {
    // The drag covers 60 by 30 units in 0.05 s, which is three frames of 1/60 s, so each move adds
    // 20 and 10: 120,110, then 140,120, then 160,130. The finger lifts where the last move left
    // it.
    auto result = run("tap 384 512\ndrag 100 100 160 130 0.05\nkey back\n");
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(heard.touches,
              (std::vector<std::string>{"began 0 384,512", "ended 0 384,512", "began 0 100,100",
                                        "moved 0 120,110", "moved 0 140,120", "moved 0 160,130",
                                        "ended 0 160,130"}));
    EXPECT_EQ(heard.backs, 1);
}

TEST_F(GameHostTest, MultiTouchSwitchGatesTheSecondFinger) {
    const char* pinch = "pinch 300 500 400 500 200 500 500 500 0.05\n";
    ASSERT_EQ(run(pinch).status, 0);
    EXPECT_EQ(heard.most, 2);
    // From here on the switch lets only the first finger through. The same pinch then arrives as
    // one finger, with a single "began".
    callPlatform(PlatformClasses::drawingView, "multitouchoff");
    // Needed because the first pinch left most at 2, and a maximum would hide the lower count of
    // the second.
    heard = {};
    ASSERT_EQ(run(pinch).status, 0);
    EXPECT_EQ(heard.most, 1);
    EXPECT_EQ(std::count_if(heard.touches.begin(), heard.touches.end(),
                            [](const std::string& t) { return t.rfind("began", 0) == 0; }),
              1);
}

TEST_F(GameHostTest, ExpectSceneLooksAtTheIncomingSceneOfATransition) {
    auto result =
        run("native fadeToLevel\n"
            "wait 0.5\n"
            "expect transition FadeTransition\n"
            "expect scene StubLevelLayer\n"
            "wait 1.0\n"
            "expect scene StubLevelLayer\n"
            "expect transition FadeTransition\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.message, "line 7: expect transition: no transition is running");
}

TEST_F(GameHostTest, TypingAndReturnGoToTheFocusedField) {
    engine::TextField* field = engine::TextField::create({200, 40}, "Exit_PopupBtn.png");
    ASSERT_NE(field, nullptr);
    engine::Director::instance().runningScene()->addChild(field);
    // Typed text goes to the field being edited, so the field must be in the running scene and
    // opened before the script runs.
    field->openKeyboard();
    // The two escaped bytes are one accented letter in UTF-8, so this also checks that typing does
    // not split a character. The escape ends at the "l", which is no hex digit.
    auto result = run("type h\xc3\xa9llo\nkey return\n");
    ASSERT_EQ(result.status, 0) << result.message;
    EXPECT_EQ(field->text(), "h\xc3\xa9llo");
    EXPECT_FALSE(field->isEditing());
    // Return closed the field, so typing now has nowhere to go. That is not an error, and the text
    // stays as it was.
    EXPECT_EQ(run("type ignored\n").status, 0);
    EXPECT_EQ(field->text(), "h\xc3\xa9llo");
}

TEST_F(GameHostTest, MonkeyRunFailsWhenInputStaysOff) {
    std::string message;
    EXPECT_EQ(
        host::MonkeyRun(*host_, game_, {.seed = 3, .start = "", .drawEvery = 4}).run(30, &message),
        0);
    EXPECT_EQ(message, "monkey: 30 events, no fault");
    EXPECT_FALSE(heard.touches.empty());
    // Input is now off for good, so the second run must give up by itself with status 1 and not go
    // through its 100 events.
    engine::Director::instance().eventDispatcher().setEnabled(false);
    EXPECT_EQ(
        host::MonkeyRun(*host_, game_, {.seed = 3, .start = "", .drawEvery = 4}).run(100, &message),
        1);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest of it open.
    EXPECT_EQ(
        message.rfind("monkey: input stayed off for more than 15 s of game time at event 1 ", 0),
        0u)
        << message;
}

TEST_F(GameHostTest, MonkeyRunStartsInTheNamedSceneAndReportsEachScene) {
    std::string message;
    host::MonkeyRun monkey(*host_, game_, {.seed = 4, .start = "level", .drawEvery = 4});
    // The run starts in the level and never leaves it, so one visit takes all 40 events and the
    // report gives that scene 100 percent.
    ASSERT_EQ(monkey.run(40, &message), 0) << message;
    EXPECT_TRUE(host::SceneQuery::sceneHolds("StubLevelLayer"));
    const std::string report = monkey.report();
    EXPECT_NE(report.find("monkey: scene StubLevelLayer: 1 visits, 40 events (100.0 %), 0 changes, "
                          "0 faults\n"),
              std::string::npos)
        << report;

    host::MonkeyRun unknown(*host_, game_, {.seed = 4, .start = "nowhere", .drawEvery = 4});
    // A name the game cannot offer is refused with status 2, and the message lists what sceneNames
    // returns.
    EXPECT_EQ(unknown.run(10, &message), 2);
    EXPECT_EQ(message, "monkey: no scene named nowhere (known: title, level)");
}

}  // namespace
