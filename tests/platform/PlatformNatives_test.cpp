/*
 * Calls the callbacks that the platform side invokes and checks their effect on globals, settings,
 * search paths, scene and log. Simple values such as ScalePixels and MoreAppPath are set at once,
 * on the calling thread. Work on the scene, the settings, the director or the search paths is
 * queued and runs when the main loop starts its next frame, which is why the tests call stepFrames
 * before they look. The last two tests make the calls from other threads while the main loop
 * reads.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "platform/PlatformGlobals.h"
#include "platform/PlatformNatives.h"
#include "platform/demoClass.h"
#include "support/ShellFixture.h"
#include "support/TempFolder.h"

namespace {

using Natives = PlatformNatives;

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// An application object for the message boxes the notices show.
class StubApplication : public engine::Application {
  public:
    bool didFinishLaunching() override { return true; }
};

class PlatformNativesTest : public shelltest::ShellFixture {
  protected:
    // These globals outlive a test, so they are put back here for the next one, before the base
    // fixture takes down the rest.
    void TearDown() override {
        ScalePixels = 100.0f;
        MoreAppPath.set("");
        isMoreAppShowFromService = false;
        isshowFullAdAtLevelScreenFromService = false;
        ShellFixture::TearDown();
    }
};

TEST_F(PlatformNativesTest, ScaleMyViewSqueezesTheRunningSceneOnTheNextFrame) {
    struct Case {
        const char* text;
        bool gravityBottom;
        float pixels;
        bool applied;
        float scale;
    };
    // The number is the leading integer of the text plus 1, and the scale is a hundredth of it
    // minus 0.02: "90" gives 91 and 0.91 - 0.02 = 0.89. Text without digits counts as 0, giving 1
    // and a scale of -0.01; "1" gives 2 and a scale of 0. Numbers too large for an int stop at its
    // limits before the 1 is added. ScalePixels takes the number even when the scale is refused.
    const std::vector<Case> cases = {
        {"90", true, 91, true, 0.89000005f},
        {"90", false, 91, true, 0.89000005f},
        {"99", false, 100, true, 0.98f},
        {"  42xyz", false, 43, true, static_cast<float>(static_cast<double>(0.43f) - 0.02)},
        // No digits or a tiny number would collapse or flip the game: refused.
        {"abc", false, 1, false, 0},
        {"1", false, 2, false, 0},
        {"99999999999999999999", false, 2147483648.0f, false, 0},
        {"-99999999999999999999", false, -2147483648.0f + 1, false, 0},
    };
    for (const Case& c : cases) {
        engine::Scene* scene = runNewScene();
        store().setBool("Ad_Gravity_Bottom", c.gravityBottom);
        // A known start value, so that a refused scale can be recognised by the setting being
        // unchanged.
        store().setFloat("Scale_Ratio", 1.0f);
        Natives::ScaleMyView(c.text);
        EXPECT_EQ(ScalePixels.load(), c.pixels) << c.text;
        EXPECT_EQ(scene->scaleY(), 1.0f) << "not before the next frame: " << c.text;
        stepFrames(1);
        if (c.applied) {
            EXPECT_EQ(scene->scaleY(), c.scale) << c.text;
            // An applied scale also moves the anchor to the upper or lower edge, depending on the
            // gravity setting. That edge stays in place while the scene shrinks away from the
            // other one. A refused scale leaves the centre anchor alone.
            EXPECT_EQ(scene->anchorPoint(), engine::Vec2(0.5f, c.gravityBottom ? 1.0f : 0.0f))
                << c.text;
            EXPECT_EQ(store().getFloat("Scale_Ratio"), c.scale) << c.text;
        } else {
            EXPECT_EQ(scene->scaleY(), 1.0f) << c.text;
            EXPECT_EQ(scene->anchorPoint(), engine::Vec2(0.5f, 0.5f)) << c.text;
            EXPECT_EQ(store().getFloat("Scale_Ratio"), 1.0f) << c.text;
        }
        // Only the height is squeezed, in every case.
        EXPECT_EQ(scene->scaleX(), 1.0f) << c.text;
        // Each case ends by dropping its scene and setting the director up again, so the next one
        // starts unscaled.
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
    EXPECT_TRUE(engine::Log::contains("Scale : 0.910000"));
}

// With no running scene the queued step finds nothing to scale and must not write Scale_Ratio
// either. The number itself was stored at once and is kept.
TEST_F(PlatformNativesTest, ScaleMyViewWithoutASceneOnlyStoresTheNumber) {
    store().setFloat("Scale_Ratio", 1.0f);
    Natives::ScaleMyView("90");
    stepFrames(2);
    EXPECT_EQ(ScalePixels.load(), 91.0f);
    EXPECT_EQ(store().getFloat("Scale_Ratio"), 1.0f);
    // The stored number is what a later step uses.
    engine::Scene* scene = runNewScene();
    // Called directly on the main thread, so no frame is needed before the check. It uses the
    // stored 91 and arrives at the same 0.89 as above.
    demoClass::ScaleMyView_Global();
    EXPECT_EQ(scene->scaleY(), 0.89000005f);
}

TEST_F(PlatformNativesTest, MountFolderBecomesTheOnlySearchPath) {
    test::TempFolder mount;
    mount.write("Vek/only-here.png", "x");
    // The temporary folder's path ends in a slash. It is cut off because the callback appends
    // "/Vek/" itself.
    std::string folder = mount.path().substr(0, mount.path().size() - 1);
    Natives::getMountFilePath(folder);
    stepFrames(1);
    engine::Files& files = engine::Files::instance();
    ASSERT_EQ(files.searchPaths().size(), 1u);
    EXPECT_EQ(files.searchPaths()[0], folder + "/Vek/");
    EXPECT_EQ(files.fullPath("only-here.png"), folder + "/Vek/only-here.png");
    // A picture of the regular assets can no longer be found: the new path replaces the list
    // instead of joining it.
    EXPECT_TRUE(files.fullPath("Splash.png").empty());
    EXPECT_TRUE(store().getBool("isObbLoaded"));
    // Reopening reads the settings anew, which shows that the flag was saved and not just held in
    // memory.
    reopenSettings();
    EXPECT_TRUE(store().getBool("isObbLoaded"));
    EXPECT_TRUE(engine::Log::contains("getMountFilePath  1: " + folder + "/Vek"));
    EXPECT_TRUE(engine::Log::contains("getMountFilePath : " + folder + "/Vek"));
}

// A folder without the pack would leave every later picture unfound: the old path stays.
TEST_F(PlatformNativesTest, MountFolderWithoutThePackKeepsTheSearchPath) {
    test::TempFolder mount;
    // Two near misses: a Vek folder that exists but holds no file, and below it a plain file with
    // the name Vek. A bare test for existence would accept both.
    std::filesystem::create_directories(mount.path() + "empty/Vek");
    mount.write("file/Vek", "not a folder");
    struct Case {
        const char* name;
        std::string folder;
    } cases[] = {
        {"empty text", ""},
        {"missing folder", mount.path() + "missing"},
        {"empty pack folder", mount.path() + "empty"},
        {"a file named Vek", mount.path() + "file"},
    };
    engine::Files& files = engine::Files::instance();
    const std::vector<std::string> before = files.searchPaths();
    for (const Case& c : cases) {
        engine::Log::clear();
        // Removed, not set to false, so the check below can tell "never written" from "written as
        // false".
        store().remove("isObbLoaded");
        Natives::getMountFilePath(c.folder);
        stepFrames(1);
        EXPECT_EQ(files.searchPaths(), before) << c.name;
        EXPECT_EQ(store().text("isObbLoaded"), std::nullopt) << c.name;
        // The first count wants the exact refusal, the second allows no other line of this
        // callback, so the messages of a successful mount must be missing.
        EXPECT_EQ(engine::Log::count("getMountFilePath : no asset pack in " + c.folder +
                                     "/Vek; the search path is kept"),
                  1u)
            << c.name;
        EXPECT_EQ(engine::Log::count("getMountFilePath"), 1u) << c.name;
    }
    // A pack that holds a file is taken.
    mount.write("valid/Vek/Splash.png", "x");
    // The same call with a single file in the pack succeeds, so it is the content of the folder
    // that decides.
    Natives::getMountFilePath(mount.path() + "valid");
    stepFrames(1);
    EXPECT_EQ(files.searchPaths(), (std::vector<std::string>{mount.path() + "valid/Vek/"}));
    EXPECT_TRUE(store().getBool("isObbLoaded"));
}

// Three callbacks take text, and each must turn down a text with a NUL byte or with more than 4096
// bytes. Valid values are set first, so that any change by a refused call would show.
TEST_F(PlatformNativesTest, OverlongTextsAndTextsWithANulByteChangeNothing) {
    Natives::getMorePath("/sdcard/more.png");
    Natives::ScaleMyView("90");
    stepFrames(1);
    const std::vector<std::string> paths = engine::Files::instance().searchPaths();
    struct Case {
        const char* name;
        std::string text;
    } cases[] = {
        {"a NUL byte", std::string("/sdcard/x\0/../../etc", 21)},
        {"over 4096 bytes", std::string(4097, '9')},
    };
    // The string with the NUL byte is built with an explicit length, as the constructor from a
    // plain literal would stop at that byte. The 4097 characters of the other are all digits, so
    // for ScaleMyView only the length can be the reason to refuse.
    for (const Case& c : cases) {
        engine::Log::clear();
        Natives::getMorePath(c.text);
        Natives::ScaleMyView(c.text);
        Natives::getMountFilePath(c.text);
        stepFrames(1);
        EXPECT_EQ(MoreAppPath.get(), "/sdcard/more.png") << c.name;
        EXPECT_EQ(ScalePixels.load(), 91.0f) << c.name;
        EXPECT_EQ(engine::Files::instance().searchPaths(), paths) << c.name;
        for (const char* callback : {"getMorePath: ", "ScaleMyView: ", "getMountFilePath: "}) {
            EXPECT_EQ(engine::Log::count(std::string(callback) + "text argument of " +
                                         std::to_string(c.text.size()) +
                                         " bytes refused (too long or holding a NUL byte)"),
                      1u)
                << c.name << " " << callback;
        }
        // One refusal for each of the three callbacks and none besides.
        EXPECT_EQ(engine::Log::count("refused"), 3u) << c.name;
    }
    // 4096 bytes is still a text.
    Natives::getMorePath(std::string(4096, 'a'));
    // The limit itself is still accepted; 4097 is the first length refused.
    EXPECT_EQ(MoreAppPath.get().size(), 4096u);
}

TEST_F(PlatformNativesTest, BoolBytesAndPaths) {
    // Every byte other than 0 means true, 2 included. The final 0 checks that the flags also go
    // back to false.
    for (unsigned char byte : {0, 1, 2, 0}) {
        Natives::isMoreAppShowFromService(byte);
        Natives::isshowFullAdAtLevelScreenFromService(byte);
        EXPECT_EQ(isMoreAppShowFromService.load(), byte != 0);
        EXPECT_EQ(isshowFullAdAtLevelScreenFromService.load(), byte != 0);
    }
    // No frame is stepped here: the path is there as soon as the callback returns.
    Natives::getMorePath("/sdcard/more.png");
    EXPECT_EQ(MoreAppPath.get(), "/sdcard/more.png");
    EXPECT_TRUE(engine::Log::contains("MoreAppBTNImgPath : /sdcard/more.png"));
    EXPECT_TRUE(engine::Log::contains("img Path 1"));
}

TEST_F(PlatformNativesTest, RewardUnlocksTheItemTheVideoWasFor) {
    // getReward is given a number but no item. Which item to unlock comes from the setting
    // TempItem, so the video has to be shown first.
    demoClass::showVideoAd("hat");
    Natives::getReward(5);
    stepFrames(1);
    EXPECT_TRUE(demoClass::isItemUnlock("hat"));
    EXPECT_TRUE(engine::Log::contains("Reward getReward : 5"));

    store().remove("TempItem");
    Natives::getReward(1);
    stepFrames(1);
    EXPECT_TRUE(store().getBool(""));
}

TEST_F(PlatformNativesTest, AdNoticesStoreTheirSettingsAndShowTheirBoxes) {
    // The notices open message boxes, which need an application object; it has to live until the
    // end of the test.
    StubApplication app;
    Natives::isAdColonyAdAvailable();
    stepFrames(1);
    EXPECT_TRUE(demoClass::isAdcolonyAdAvailable());
    Natives::AdColonyVideoShown();
    stepFrames(1);
    EXPECT_FALSE(demoClass::isAdcolonyAdAvailable());
    const auto& boxes = engine::Application::messageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].title, "AdColony ad Available");
    EXPECT_EQ(boxes[0].text, "AdColony ad Available");
    EXPECT_EQ(boxes[1].title, "AdColony Video Compelte");

    // The byte 2 is stored as true, while the log line shows the byte as it came.
    Natives::isRewardedVideoAdDisplayFromService(2);
    Natives::isAdLoadFirstTimeAtLevelFromService(0);
    stepFrames(1);
    EXPECT_TRUE(store().getBool("IsRewardedVideoDisplayFromService"));
    // Compares the stored text, because a missing entry would not equal "false"; this proves that
    // the value was written.
    EXPECT_EQ(store().text("isAdLoadFirstTimeAtLevelFromService"), "false");
    EXPECT_TRUE(engine::Log::contains("Reward Video Display From Service =====2"));
    EXPECT_TRUE(engine::Log::contains("is AdLoad FirstTime AtLevel From Service =====0"));
}

// The resume is queued like the pause, so frames must go on working off the queue while the
// director is paused. Otherwise ResumeView would never take effect.
TEST_F(PlatformNativesTest, PauseAndResumeActOnTheDirector) {
    Natives::PauseView();
    stepFrames(1);
    EXPECT_TRUE(engine::Director::instance().isPaused());
    Natives::ResumeView();
    stepFrames(1);
    EXPECT_FALSE(engine::Director::instance().isPaused());
}

TEST_F(PlatformNativesTest, LoggingCallbacksAndTheOneThatDoesNothing) {
    // Flushed before the copy is taken, so that pending writes can't show up as a difference
    // later.
    store().flush();
    auto settings = store().entries();
    Natives::FullAdClosedCallback();
    stepFrames(1);
    EXPECT_EQ(store().entries(), settings);
    EXPECT_TRUE(platformMethods().empty());
    // These callbacks only log, and do so directly, so no frame has to run before the log is
    // searched.
    Natives::saveShareCallback();
    Natives::videoFailCallback();
    Natives::getMoreAppImgPath();
    Natives::getMoreAppBtnImgPath();
    Natives::getMoreAppExtras();
    EXPECT_TRUE(engine::Log::contains("Sharing Done"));
    EXPECT_TRUE(engine::Log::contains("Reward Video Fail Callback"));
    // The counts are totals over the three picture callbacks: the closing line comes three times,
    // the other one twice.
    EXPECT_EQ(engine::Log::count("img Path over"), 3u);
    EXPECT_EQ(engine::Log::count("img Path 2"), 2u);
}

TEST_F(PlatformNativesTest, BothKeyCallbacksReturnTheSameThreeDigitsUnlogged) {
    std::string key = Natives::GetAccessModifier();
    EXPECT_EQ(key, Natives::getKeyValue());
    ASSERT_EQ(key.size(), 3u);
    for (char c : key) {
        // The cast is needed because isdigit is undefined for negative values, which a plain char
        // can have.
        EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c)));
    }
    // The value is handed back to the caller but must not turn up in any log record.
    EXPECT_FALSE(engine::Log::contains(key));
}

// The other thread switches the path between a long text and an empty one while the main loop
// keeps reading it. A read in the middle of a write could give a text that is neither empty nor
// starts with a slash.
TEST_F(PlatformNativesTest, CallbacksFromAnotherThreadWhileTheMainLoopReads) {
    runNewScene();
    std::atomic<bool> done{false};
    std::thread platform([&done] {
        for (int i = 0; i < 10000; ++i) {
            Natives::getMorePath(i % 2 ? "/sdcard/a-long-path-to-the-more-apps-picture.png" : "");
            Natives::isMoreAppShowFromService(static_cast<unsigned char>(i % 2));
            // Ten times in the 10000 rounds, enough to mix queued work with the direct writes
            // without flooding the main loop.
            if (i % 1000 == 0) {
                // Work for the main loop: it lands at the start of a frame.
                Natives::ScaleMyView("90");
                Natives::getReward(i);
                Natives::isAdLoadFirstTimeAtLevelFromService(1);
            }
        }
        // Set last, so the main loop keeps reading and stepping for as long as callbacks may still
        // come.
        done = true;
    });
    engine::Log::setEcho(false);
    while (!done) {
        std::string path = MoreAppPath.get();
        EXPECT_TRUE(path.empty() || path[0] == '/');
        (void)isMoreAppShowFromService.load();
        stepFrames(1);
    }
    platform.join();
    // Work queued after the loop's last frame is still waiting; one more frame after the join runs
    // it.
    stepFrames(1);
    // The last round is i = 9999, an odd number, so the long path is the one that remains.
    EXPECT_EQ(MoreAppPath.get(), "/sdcard/a-long-path-to-the-more-apps-picture.png");
    EXPECT_TRUE(store().getBool("isAdLoadFirstTimeAtLevelFromService"));
    EXPECT_EQ(ScalePixels.load(), 91.0f);
}

// Every callback, valid and invalid arguments alike, from two platform threads at once while the
// main loop runs frames and reads what they set.
TEST_F(PlatformNativesTest, EveryCallbackFromTwoThreadsWhileTheMainLoopRuns) {
    runNewScene();
    engine::Log::setEcho(false);
    const std::string pack = std::string(GW_ASSET_PACK);
    std::atomic<int> running{2};
    auto platform = [&running, &pack](int thread) {
        for (int i = 0; i < 100; ++i) {
            // The thread number shifts the parity: in the same round one thread passes valid
            // arguments and the other invalid ones, and they swap in the next.
            const bool odd = (i + thread) % 2 == 1;
            // The eight bytes include the NUL, so this text is refused. The main loop may
            // therefore see only the empty start value or the valid path.
            Natives::getMorePath(odd ? "/sdcard/more.png" : std::string("bad\0path", 8));
            Natives::isMoreAppShowFromService(static_cast<unsigned char>(i % 3));
            Natives::isshowFullAdAtLevelScreenFromService(static_cast<unsigned char>(odd));
            // Each thread queues its pause before its resume. However the two threads interleave,
            // the last of these entries is a resume, which is what makes the check for "not
            // paused" after the loop reliable.
            Natives::PauseView();
            Natives::ResumeView();
            Natives::FullAdClosedCallback();
            Natives::getMoreAppImgPath();
            Natives::getMoreAppBtnImgPath();
            Natives::getMoreAppExtras();
            EXPECT_EQ(Natives::GetAccessModifier().size(), 3u);
            // Text without a number gives a scale below zero and is refused, so only the valid
            // "95" can squeeze the scene.
            Natives::ScaleMyView(odd ? "95" : "not a number");
            Natives::getMountFilePath(odd ? pack : "/no/such/folder");
            Natives::isAdColonyAdAvailable();
            Natives::AdColonyVideoShown();
            Natives::saveShareCallback();
            Natives::isRewardedVideoAdDisplayFromService(static_cast<unsigned char>(odd));
            Natives::getReward(odd ? 1 : -7);
            Natives::videoFailCallback();
            Natives::isAdLoadFirstTimeAtLevelFromService(static_cast<unsigned char>(odd));
            EXPECT_EQ(Natives::getKeyValue().size(), 3u);
        }
        // Counted down after all of a thread's calls; the main loop runs until both threads have
        // got here.
        --running;
    };
    std::thread first(platform, 0);
    std::thread second(platform, 1);
    while (running > 0) {
        std::string path = MoreAppPath.get();
        EXPECT_TRUE(path.empty() || path == "/sdcard/more.png") << path;
        (void)isMoreAppShowFromService.load();
        (void)ScalePixels.load();
        stepFrames(1);
    }
    first.join();
    second.join();
    // Runs what was queued after the last frame of the loop, before the final state is read.
    stepFrames(2);
    EXPECT_FALSE(engine::Director::instance().isPaused());
    // In the last round the threads pass different bytes, so the final value depends on which came
    // later. Only its presence can be checked.
    EXPECT_TRUE(store().text("isAdLoadFirstTimeAtLevelFromService").has_value());
    EXPECT_TRUE(store().getBool("isObbLoaded"));
    // The missing folder was refused each time, so the valid pack is the only search path left,
    // however the calls were mixed.
    EXPECT_EQ(engine::Files::instance().searchPaths(), std::vector<std::string>{pack + "/Vek/"});
}

}  // namespace
