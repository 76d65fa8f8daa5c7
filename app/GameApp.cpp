/*
 * Prepares the game's global settings at launch, starts the first scene, and silences and restores
 * sound as the app leaves and returns. The launch steps hand their results on through globals and
 * the settings store, not through return values, so their order matters: sizes are detected, then
 * partly overridden by the tall layout, and the splash scene is created last, when all of it is in
 * place.
 */
#include "app/GameApp.h"

#include <string>

#include "app/SplashScreen.h"
#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/io/Plist.h"
#include "engine/io/SettingsStore.h"
#include "platform/BuildSettings.h"
#include "platform/GoogleAnalytics.h"
#include "platform/PlatformCall.h"
#include "platform/PlatformClasses.h"
#include "platform/demoClass.h"

namespace {

engine::SettingsStore& store() {
    return engine::SettingsStore::instance();
}

// Compares exactly, without tolerance: a window of 640 by 1135 does not match 640 by 1136.
bool isSize(float w, float h, float a, float b) {
    return w == a && h == b;
}

}  // namespace

engine::GLContextAttributes GameApp::glContextAttributes() {
    engine::GLContextAttributes attributes;
    attributes.red = 8;
    attributes.green = 8;
    attributes.blue = 8;
    attributes.alpha = 8;
    attributes.depth = 24;
    attributes.stencil = 8;
    attributes.multisamplingCount = 0;
    return attributes;
}

bool GameApp::didFinishLaunching() {
    // The host makes the drawing view before it launches the application.
    chooseLanguage();
    resetSkeletonCacheKeys();
    loadLanguageTable();
    detectScreenSize();
    writeAdLayout();
    GoogleAnalytics::setTrackerWithTrackingId(std::string(BuildSettings::trackerId));
    // Must follow detectScreenSize, which writes some of the same globals.
    forceTallLayout();

    engine::Director& director = engine::Director::instance();
    director.setFrameInterval(1.0 / 60.0);
    // Set after detectScreenSize, so GlobalSizeX and GlobalSizeY hold the window size as it was
    // before this call.
    director.setDesignResolution(engine::Size(768, 1024));
    director.runScene(SplashScreen::createScene());
    return true;
}

void GameApp::didEnterBackground() {
    engine::Director::instance().pause();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.pauseAllEffects();
    audio.setEffectsVolume(0);
    audio.setBackgroundMusicVolume(0);
}

// Volume comes back only for what the player has switched on, as music or effects equal to 1.
// Otherwise it stays at the 0 set on leaving.
void GameApp::willEnterForeground() {
    engine::Director::instance().resume();
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.resumeAllEffects();
    if (music == 1) {
        audio.setBackgroundMusicVolume(1);
    }
    if (effects == 1) {
        audio.setEffectsVolume(1);
    }
}

void GameApp::ShowFullScreenAd() {
    // "()V" is the JNI signature of a method that takes no arguments and returns nothing.
    callPlatform(PlatformClasses::engineActivity, "showInterstitialAd", "()V");
}

void GameApp::chooseLanguage() {
    LanguageID = store().getBool("IsLocalAppLanguage") ? store().getInt("MyMultiLanguageID") : 13;
    // The platform is told 13 whatever was chosen.
    demoClass::My_LanguageCodeIs(13);
}

// Clears one flag for each number from 1000 up to and including the stored bound, so a bound of
// 1003 takes four passes. A bound of 10999 is the largest that finishes within the limit; 11000
// stops with its last number left.
void GameApp::resetSkeletonCacheKeys() {
    engine::SettingsStore& settings = store();
    long long bound = settings.getInt("SpineResetData");
    long long passes = 0;
    for (long long k = 1000; k <= bound; ++k) {
        if (passes == kMaxSkeletonKeyPasses) {
            engine::log("SpineResetData %lld: stopped after %lld passes", bound, passes);
            break;
        }
        // The flush below writes every flag at once: one write of the store per pass would
        // stall a start whose stored bound is large.
        settings.setBool("SpineDataFlag_" + settings.getString(std::to_string(k)), false);
        ++passes;
        bound = settings.getInt("SpineResetData");
    }
    settings.setInt("SpineIndex", 1);
    settings.flush();
    settings.setBool("IsAppOpenFirsTime_Spine", false);
    settings.flush();
    // Lowered only after the cleared flags were flushed: a start cut off before this point finds
    // the old bound and clears them again. A bound left at 1000 costs the next start a single
    // pass.
    settings.setInt("SpineResetData", 1000);
    settings.flush();
}

void GameApp::loadLanguageTable() {
    // Static because towerPositions keeps pointing at it after the function returns. That pointer
    // is null when the file did not yield a dictionary, so users must check it.
    static engine::PlistValue table;
    table = engine::Plist::load("MultiLanguage.plist");
    towerPositions = table.type() == engine::PlistValue::Type::Dict ? &table : nullptr;
}

void GameApp::detectScreenSize() {
    engine::Size window = engine::Director::instance().windowSize();
    float w = window.width;
    float h = window.height;
    GlobalSizeX = w;
    GlobalSizeY = h;
    bool portrait = w < h;
    // Landscape compares every size with its sides swapped.
    float a = portrait ? w : h;
    float b = portrait ? h : w;
    My_ScreenSize = portrait ? engine::Size(768, 1024) : engine::Size(1024, 768);
    engine::Size small = portrait ? engine::Size(320, 480) : engine::Size(480, 320);
    if (isSize(a, b, 320, 568) || isSize(a, b, 640, 1136)) {
        isIphone5 = true;
        I5_Width = 44;
        My_ScreenSize = small;
    } else if (isSize(a, b, 1242, 2208) || isSize(a, b, 750, 1334)) {
        isIphone5 = true;
        // Of the flags set here, this one still tells windows apart after launch; forceTallLayout
        // turns isIphone5 on for all of them.
        isIphone6 = true;
        I5_Width = 44;
        My_ScreenSize = small;
    }
}

void GameApp::writeAdLayout() {
    engine::SettingsStore& settings = store();
    settings.setFloat("AdScaleRatio", 1.0f);
    settings.flush();
    settings.setFloat("Scale_Ratio", 1.0f);
    settings.flush();
    settings.setBool("Ad_Gravity_Bottom", false);
    settings.flush();
}

void GameApp::forceTallLayout() {
    isIphone5 = true;
    I5_Width = 44;
    BtnScaleY = 0.8f;
    // LevelScreen adds this to the height of its home button: 970 + 120 = 1090.
    I5_Height = 120;
}
