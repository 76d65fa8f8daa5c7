/*
 * Tests the launch from the stored settings to the splash and title screens, then the move to the
 * background and back, the GL attributes, the full-screen ad call and the start hook. The fixture
 * resets the director and the shell globals; launch() then runs a GameApp through
 * didFinishLaunching, and the tests read the outcome from the settings store, the globals, the
 * log, the recorded platform calls and the running scene. Values meant for relaunch() must be
 * flushed first, because it reads the store again from disk.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/MainScreen.h"
#include "app/SplashScreen.h"
#include "app/StartHook.h"
#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/BuildSettings.h"
#include "platform/PlatformClasses.h"
#include "support/ShellFixture.h"

namespace {

// Goes through instance() on each use, so no test keeps a reference across reopenSettings().
engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// The layer of class T that the scene holds, or null.
template <class T>
T* layerOf(engine::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    // Looks at direct children only and returns the first match; a layer nested deeper counts as
    // absent.
    for (engine::Node* child : scene->children()) {
        if (T* layer = dynamic_cast<T*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

class GameAppTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Launch starts from the frame size, before any design resolution.
        engine::Director::instance().reset();
        // These globals outlive a test and launch writes them, so they go back to values that
        // differ from the forced ones. Without this a check on isIphone5 or I5_Width could pass on
        // what an earlier test left.
        isIphone5 = false;
        isIphone6 = false;
        I5_Width = 0;
        I5_Height = 0;
        BtnScaleY = 1.0f;
        My_ScreenSize = engine::Size();
        LanguageID = 13;
    }
    // The frame size has to be set before didFinishLaunching, which works out the screen size from
    // it. The GameApp is gone when this returns, while the scene it started stays with the
    // director. A failed ASSERT leaves only this helper, not the calling test.
    void launch(engine::Size frame = {768, 1024}) {
        engine::Director::instance().setFrameSize(frame);
        GameApp app;
        ASSERT_TRUE(app.didFinishLaunching());
    }
    // Relaunch in a new process: the store is read again from disk.
    void relaunch() {
        reopenSettings();
        engine::Director::instance().reset();
        launch();
    }
    // Launches on the store as it is on disk while every write of it fails: each failed write
    // logs one line, so the lines count the writes of the launch.
    size_t storeWritesOfALaunch() {
        reopenSettings();
        (void)store();  // loaded now, before the temporary file's name is blocked
        // A directory under the temporary file's name makes opening that file for writing fail,
        // and the settings file itself stays as it was.
        const std::string blocked = writable().path() + "settings.store.tmp";
        std::filesystem::create_directory(blocked);
        // Cleared just before the launch, so lines from earlier launches are not counted.
        engine::Log::clear();
        engine::Director::instance().reset();
        launch();
        // Unblocks the name, or later flushes in the same test would fail too.
        std::filesystem::remove(blocked);
        return engine::Log::count("Settings store: cannot write");
    }
};

TEST_F(GameAppTest, FirstLaunchWritesTheStartSettings) {
    launch();
    EXPECT_EQ(LanguageID, 13);
    EXPECT_EQ(store().text("SpineResetData"), "1000");
    EXPECT_EQ(store().text("SpineIndex"), "1");
    EXPECT_EQ(store().text("IsAppOpenFirsTime_Spine"), "false");
    EXPECT_EQ(store().text("AdScaleRatio"), "1");
    EXPECT_EQ(store().text("Scale_Ratio"), "1");
    EXPECT_EQ(store().text("Ad_Gravity_Bottom"), "false");
    // The loop did not run: no flag was written.
    for (const auto& [key, value] : store().entries()) {
        // rfind with start 0 can match only at the front of the key, so this is a starts-with
        // test.
        EXPECT_EQ(key.rfind("SpineDataFlag_", 0), std::string::npos) << key;
    }
    // Everything reached the disk.
    reopenSettings();
    EXPECT_EQ(store().text("SpineResetData"), "1000");
}

// The loop runs from 1000 up to and including the stored bound. Each pass reads the string stored
// under its number and sets the flag SpineDataFlag_ plus that string to false. With bound 1002 the
// passes 1000, 1001 and 1002 clear the flags for girl, hat and the odd key; with bound 1000 and no
// string, the single pass writes the bare prefix. The launch then sets the bound back to 1000.
TEST_F(GameAppTest, SkeletonKeyLoopOverStoredBounds) {
    struct Case {
        const char* name;
        int bound;
        std::vector<std::pair<std::string, std::string>> strings;
        std::vector<std::string> flags;
    };
    // The order matters: the second case leaves a string under 1000 in the same store, so the case
    // without one has to run first.
    const std::vector<Case> cases = {
        {"nothing under 1000", 1000, {}, {"SpineDataFlag_"}},
        {"bound 1002 with strings",
         1002,
         {{"1000", "girl"}, {"1001", "hat"}, {"1002", "odd key=\n"}},
         {"SpineDataFlag_girl", "SpineDataFlag_hat", "SpineDataFlag_odd key=\n"}},
    };
    for (const Case& c : cases) {
        store().setInt("SpineResetData", c.bound);
        for (const auto& [key, text] : c.strings) {
            store().setString(key, text);
        }
        store().flush();
        relaunch();
        for (const std::string& flag : c.flags) {
            EXPECT_EQ(store().text(flag), "false") << c.name << ": " << flag;
        }
        EXPECT_EQ(store().text("SpineResetData"), "1000") << c.name;
        // A later launch runs exactly one pass, for 1000.
        for (const std::string& flag : c.flags) {
            store().setBool(flag, true);
        }
        store().flush();
        relaunch();
        for (size_t i = 0; i < c.flags.size(); ++i) {
            // The bound is 1000 again, so only the flag named by key 1000 turns false; the others
            // keep the true set above.
            EXPECT_EQ(store().text(c.flags[i]), i == 0 ? "false" : "true") << c.name;
        }
    }
}

// INT_MAX would mean over two billion passes. The loop gives up after 10000, logs that once, and
// the launch still puts the bound back to 1000.
TEST_F(GameAppTest, HugeStoredBoundIsCutShort) {
    store().setInt("SpineResetData", INT_MAX);
    store().flush();
    relaunch();
    EXPECT_EQ(engine::Log::count("stopped after 10000 passes"), 1u);
    EXPECT_EQ(store().text("SpineDataFlag_"), "false");
    EXPECT_EQ(store().text("SpineResetData"), "1000");
}

TEST_F(GameAppTest, ADamagedSkeletonBoundWritesTheStoreOnce) {
    store().setInt("SpineResetData", 1000);
    ASSERT_TRUE(store().flush());
    // The baseline is a launch with a single pass; the launch with ten thousand passes must need
    // no more writes than this.
    const size_t usual = storeWritesOfALaunch();

    // The largest bound and ten thousand numbered keys, each naming its own flag.
    store().setInt("SpineResetData", INT_MAX);
    // Ten thousand passes from 1000 end at 10999, so these keys fill the limit exactly and the
    // last one names SpineDataFlag_item10999.
    for (int k = 1000; k < 11000; ++k) {
        store().setString(std::to_string(k), "item" + std::to_string(k));
    }
    store().setString("unrelated", "kept");
    ASSERT_TRUE(store().flush());
    EXPECT_EQ(storeWritesOfALaunch(), usual);
    EXPECT_EQ(engine::Log::count("stopped after 10000 passes"), 1u);

    // Written for real, the store holds what one write per pass would have left.
    relaunch();
    // Reads the store once more, so the checks below see what reached the disk and not what is in
    // memory.
    reopenSettings();
    for (int k = 1000; k < 11000; ++k) {
        // ASSERT stops at the first wrong key instead of reporting thousands.
        ASSERT_EQ(store().text("SpineDataFlag_item" + std::to_string(k)), "false") << k;
        ASSERT_EQ(store().text(std::to_string(k)), "item" + std::to_string(k)) << k;
    }
    EXPECT_EQ(store().text("unrelated"), "kept");
    EXPECT_EQ(store().text("SpineResetData"), "1000");
    EXPECT_EQ(store().text("SpineIndex"), "1");
}

// Without IsLocalAppLanguage the stored id is ignored and 13 is used, so 5 becomes 13. With it the
// stored id counts, even 0. The platform is told 13 in all three cases, whatever LanguageID ends
// up as.
TEST_F(GameAppTest, LanguageRuleAndWhatThePlatformIsTold) {
    struct Case {
        bool local;
        int id;
        int expected;
    };
    for (Case c : {Case{false, 5, 13}, Case{true, 5, 5}, Case{true, 0, 0}}) {
        store().setBool("IsLocalAppLanguage", c.local);
        store().setInt("MyMultiLanguageID", c.id);
        // Forgets the calls of the round before, so that call 0 below belongs to this launch.
        clearPlatformCalls();
        engine::Director::instance().reset();
        launch();
        EXPECT_EQ(LanguageID, c.expected) << c.local << " " << c.id;
        const engine::NativeCall& first = engine::NativeMethods::instance().calls().at(0);
        EXPECT_EQ(first.methodName, "call_multilang");
        EXPECT_EQ(first.arguments, engine::NativeArguments{std::string("13")});
    }
}

// GlobalSizeX and GlobalSizeY keep the frame size, while the director ends up with the design
// size: for a 1080 x 1920 frame they hold 1080 and 1920, and windowSize() gives 768 x 1024. The
// expected My_ScreenSize follows the frame's orientation, so 640 x 1136 gives 320 x 480 and 1136 x
// 640 gives 480 x 320.
TEST_F(GameAppTest, WindowSizeIsReadBeforeTheDesignSize) {
    struct Case {
        engine::Size frame;
        bool iphone6;
        engine::Size screen;
    };
    const std::vector<Case> cases = {
        {{640, 1136}, false, {320, 480}},   {{750, 1334}, true, {320, 480}},
        {{1080, 1920}, false, {768, 1024}}, {{1136, 640}, false, {480, 320}},
        {{1334, 750}, true, {480, 320}},    {{1024, 768}, false, {1024, 768}},
    };
    for (const Case& c : cases) {
        // Cleared in each round, so a true from the 750 x 1334 frame cannot carry over to the next
        // one.
        isIphone6 = false;
        engine::Director::instance().reset();
        launch(c.frame);
        std::string name =
            std::to_string(int(c.frame.width)) + "x" + std::to_string(int(c.frame.height));
        EXPECT_EQ(GlobalSizeX, c.frame.width) << name;
        EXPECT_EQ(GlobalSizeY, c.frame.height) << name;
        EXPECT_EQ(isIphone6, c.iphone6) << name;
        EXPECT_EQ(My_ScreenSize, c.screen) << name;
        // Forced whatever was found.
        EXPECT_TRUE(isIphone5) << name;
        EXPECT_EQ(I5_Width, 44) << name;
        EXPECT_EQ(I5_Height, 120) << name;
        EXPECT_EQ(BtnScaleY, 0.8f) << name;
        EXPECT_EQ(engine::Director::instance().windowSize(), engine::Size(768, 1024)) << name;
    }
}

TEST_F(GameAppTest, LaunchHandsOverTheTrackerAndRunsTheSplash) {
    launch();
    bool tracker = false;
    // Searches all the calls, so the test does not depend on where in the launch the tracker is
    // set.
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        if (call.methodName == "setTrackerWithTrackingId") {
            tracker =
                call.arguments == engine::NativeArguments{std::string(BuildSettings::trackerId)};
        }
    }
    EXPECT_TRUE(tracker);
    engine::Director& director = engine::Director::instance();
    EXPECT_DOUBLE_EQ(director.frameInterval(), 1.0 / 60.0);
    SplashScreen* splash = layerOf<SplashScreen>(director.runningScene());
    ASSERT_NE(splash, nullptr);
    EXPECT_EQ(platformCallCount("hideMore"), 1u);
}

TEST_F(GameAppTest, SplashGivesWayToTheTitleAfterOneSecond) {
    launch();
    engine::Director& director = engine::Director::instance();
    // One frame short of the second the splash must still be there; two more frames take it past
    // the mark.
    stepSeconds(1.0 - kFrame);
    EXPECT_NE(layerOf<SplashScreen>(director.runningScene()), nullptr);
    stepFrames(2);
    // Replaced without a transition.
    EXPECT_FALSE(director.runningScene()->isTransition());
    EXPECT_NE(layerOf<MainScreen>(director.runningScene()), nullptr);
}

TEST_F(GameAppTest, ExpansionFileWaitLeavesHalfASecondAfterTheFlag) {
    launch();
    engine::Director& director = engine::Director::instance();
    SplashScreen* splash = layerOf<SplashScreen>(director.runningScene());
    ASSERT_NE(splash, nullptr);
    // The launch has set the one-second timer. It is removed so that only the polling of the flag
    // can end the splash, and the 1.5 s below outlast that timer to prove it.
    splash->unschedule(&SplashScreen::RunMyScene);
    splash->schedule(&SplashScreen::CheckOBB, 0.1f);
    stepSeconds(1.5);
    EXPECT_NE(layerOf<SplashScreen>(director.runningScene()), nullptr) << "no flag, no move";
    store().setBool("isObbLoaded", true);
    stepSeconds(0.15);
    // CheckOBB uses the flag up: it sets it back to false and stops its own polling.
    EXPECT_FALSE(store().getBool("isObbLoaded"));
    EXPECT_FALSE(splash->isScheduled(&SplashScreen::CheckOBB));
    // The flag is seen within 0.1 s; the splash leaves 0.5 s after that.
    stepSeconds(0.3);
    // 0.45 s after the flag was set, which is too early even if it was seen at once. The next step
    // reaches 0.70 s, past the latest moment of 0.1 + 0.5 = 0.6 s.
    EXPECT_NE(layerOf<SplashScreen>(director.runningScene()), nullptr);
    stepSeconds(0.25);
    EXPECT_NE(layerOf<MainScreen>(director.runningScene()), nullptr);
}

// Going to the background pauses the director and the effects and turns both volumes to 0, but the
// music goes on playing silently. Coming back sets each volume from its own switch, so music 1
// with effects 0 gives volumes 1 and 0.
TEST_F(GameAppTest, BackgroundAndForegroundOverTheSwitches) {
    struct Case {
        int music;
        int effects;
    };
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    for (Case c : {Case{1, 1}, Case{1, 0}, Case{0, 1}, Case{0, 0}}) {
        music = c.music;
        effects = c.effects;
        audio.setBackgroundMusicVolume(1);
        audio.setEffectsVolume(1);
        audio.playBackgroundMusic("Main Screen.mp3", true);
        uint32_t effect = audio.playEffect("laugh.mp3");
        GameApp app;
        app.didEnterBackground();
        EXPECT_TRUE(engine::Director::instance().isPaused());
        EXPECT_TRUE(audio.isEffectPaused(effect));
        EXPECT_EQ(audio.effectsVolume(), 0);
        EXPECT_EQ(audio.backgroundMusicVolume(), 0);
        EXPECT_TRUE(audio.isBackgroundMusicPlaying());
        app.willEnterForeground();
        EXPECT_FALSE(engine::Director::instance().isPaused());
        EXPECT_FALSE(audio.isEffectPaused(effect));
        EXPECT_EQ(audio.backgroundMusicVolume(), c.music) << c.music << c.effects;
        EXPECT_EQ(audio.effectsVolume(), c.effects) << c.music << c.effects;
    }
    // The switches are globals, so they are turned on again for whatever runs next.
    music = 1;
    effects = 1;
}

TEST_F(GameAppTest, GlContextAttributes) {
    GameApp app;
    engine::GLContextAttributes expected;
    expected.red = expected.green = expected.blue = expected.alpha = 8;
    expected.depth = 24;
    expected.stencil = 8;
    expected.multisamplingCount = 0;
    // Compares the whole struct, so a field not set above has to keep its default value.
    EXPECT_EQ(app.glContextAttributes(), expected);
}

TEST_F(GameAppTest, ShowFullScreenAdAsksTheEngineActivity) {
    GameApp app;
    app.ShowFullScreenAd();
    ASSERT_EQ(platformMethods(), std::vector<std::string>{"showInterstitialAd"});
    EXPECT_EQ(engine::NativeMethods::instance().calls()[0].className,
              PlatformClasses::engineActivity);
    // With no platform method to find, the call has to return quietly and leave no call on record.
    removeAllPlatformMethods();
    app.ShowFullScreenAd();
    EXPECT_TRUE(engine::NativeMethods::instance().calls().empty());
}

TEST_F(GameAppTest, StartHookTwiceLeavesOneLiveApplication) {
    gameStartHook(nullptr);
    GameApp* first = startedGameApp();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::Application::instance(), first);
    // The second call makes another application, which takes over both startedGameApp() and
    // Application::instance().
    gameStartHook(nullptr);
    GameApp* second = startedGameApp();
    EXPECT_NE(second, first);
    EXPECT_EQ(engine::Application::instance(), second);
    EXPECT_TRUE(engine::Log::contains("creating the application"));
}

}  // namespace
