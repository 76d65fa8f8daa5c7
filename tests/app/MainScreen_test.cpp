/*
 * Checks the title screen: when its input starts, what its switches, play button, title picture
 * and character do, and how it leaves for the level screen. A test enters the title either
 * directly or through a round fade, because the two entries open input at different times, and
 * then steps to moments measured from the entry frame. The window points passed to tap() allow for
 * the layer's 0.8 vertical scale. Switch states, the look and the random stream are globals, so
 * tests set them before the title is built.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameApp.h"
#include "app/LevelScreen.h"
#include "app/MainScreen.h"
#include "app/MoreAppBTNCommon.h"
#include "common/GameGlobals.h"
#include "common/MakeoverLook.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/FadeTransition.h"
#include "engine/io/SettingsStore.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "platform/BuildSettings.h"
#include "support/Observations.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"
#include "toolkit/SceneChange.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using shelltest::shownLayer;

// Window points (design units, y up) of what the title shows through its 0.8 vertical scale:
// window y = 512 + (layer y - 512) * 0.8.
constexpr Vec2 kVoiceSwitch{55, 845.6f};
// Layer y 1049: 512 + 537 * 0.8 = 941.6.
constexpr Vec2 kMusicSwitch{55, 941.6f};
constexpr Vec2 kPlay{543, 512 + (247 + 75 - 512) * 0.8f};

// A missing sprite or texture gives an empty name, so a failed lookup fails the comparison instead
// of crashing.
std::string pictureOf(engine::Sprite* sprite) {
    return sprite && sprite->texture() ? sprite->texture()->fileName() : "";
}

class MainScreenTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        isIphone5 = true;
        I5_Height = 120;
        I5_Width = 44;
        music = 1;
        effects = 1;
        // Already true, so building the title does not squeeze the running scene to 0.91; only the
        // splash test clears it.
        viewscaleonce = true;
    }
    void TearDown() override {
        engine::Director::instance().eventDispatcher().setEnabled(true);
        isMainScreen = false;
        viewscaleonce = false;
        isshowFullAdAtLevelScreenFromService = false;
        music = 1;
        effects = 1;
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
    // The title run at once, as the splash leaves it; returns the frame it entered on.
    uint64_t startPlain() {
        engine::Director::instance().replaceScene(MainScreen::createScene());
        stepFrames(1);
        return frames();
    }
    // The title entered through the level screen's 0.6 s round fade.
    uint64_t startThroughRoundFade() {
        runNewScene();
        stepFrames(1);
        replaceWithRoundFade(0.6f, MainScreen::createScene());
        stepFrames(1);
        return frames();
    }
    MainScreen* title() { return shownLayer<MainScreen>(); }
    // Matches part of the file name among the title's direct children, first hit wins. A partial
    // name such as "vocal" still finds a switch after its picture has changed.
    engine::Sprite* child(const char* picture) {
        for (engine::Node* node : title()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (sprite && pictureOf(sprite).find(picture) != std::string::npos) {
                return sprite;
            }
        }
        return nullptr;
    }
};

TEST_F(MainScreenTest, BuildingResetsTheLookAndReportsTwoViews) {
    // Values other than the defaults, so that each reset shows. WhichHair is the exception: it
    // must keep its 6.
    PrenextCount = 3;
    hetNoSet = 7;
    SetDressColor = 0.5f;
    WhichDress = 4;
    WhichHair = 6;
    startPlain();
    EXPECT_EQ(PrenextCount, 1);
    EXPECT_EQ(hetNoSet, 0);
    EXPECT_EQ(SetDressColor, 0);
    EXPECT_EQ(WhichDress, 0);
    EXPECT_EQ(WhichHair, 6);
    std::vector<std::string> views;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        if (call.methodName == "sendScreen") {
            views.push_back(std::get<std::string>(call.arguments.at(0)));
        }
    }
    EXPECT_EQ(views, (std::vector<std::string>{"Glimmerwick : MainScreen",
                                               "Pawtasker : MoreAppBTNCommon"}));
    EXPECT_EQ(engine::Log::count("called"), 2u);
    WhichHair = 0;
}

TEST_F(MainScreenTest, InputTimelineAfterAPlainStart) {
    uint64_t start = startPlain();
    // After a plain entry taps count from about 4 s; 3.8 s and 4.05 s lie on either side of that.
    stepUntil(start, 3.8);
    tap(kVoiceSwitch);
    EXPECT_EQ(effects, 1) << "the dispatcher is still off";
    pressBack();
    // getInstance is the platform call a handled back press makes, so its count tells whether the
    // key got through.
    EXPECT_EQ(platformCallCount("getInstance"), 0u);
    stepUntil(start, 4.05);
    tap(kVoiceSwitch);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(engine::AudioEngine::instance().effectsVolume(), 0);
    EXPECT_EQ(pictureOf(child("vocal")).find("Setting_vocal-off.png") != std::string::npos, true);
}

TEST_F(MainScreenTest, InputTimelineThroughTheRoundFade) {
    // Here the dispatcher is on early, and the gates are separate: the back key answers from 1.0
    // s, the switches only later. At 3.8 s a tap already counts, while after a plain entry it
    // would not.
    uint64_t start = startThroughRoundFade();
    stepUntil(start, 0.8);
    pressBack();
    EXPECT_EQ(platformCallCount("getInstance"), 0u) << "no key listener before 1.0 s";
    stepUntil(start, 1.0);
    tap(kVoiceSwitch);
    EXPECT_EQ(effects, 1) << "the background is still busy";
    stepUntil(start, 1.1);
    pressBack();
    EXPECT_EQ(platformCallCount("getInstance"), 1u);
    stepUntil(start, 3.8);
    tap(kVoiceSwitch);
    EXPECT_EQ(effects, 0);
}

TEST_F(MainScreenTest, SwitchesAreHitThroughTheSqueezedLayer) {
    uint64_t start = startPlain();
    stepUntil(start, 4.05);
    // The voice switch sits at layer (55, 929); the window point of that layer y is the music
    // switch's picture instead.
    tap(Vec2(55, 929));
    // Window y 929 is layer y 512 + 417 / 0.8 = 1033.25, close to the music switch at 1049 and
    // about 104 above the voice switch.
    EXPECT_EQ(music, 0);
    EXPECT_EQ(effects, 1);
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 0);
    stepSeconds(0.6);
    tap(kVoiceSwitch);
    EXPECT_EQ(effects, 0);
    EXPECT_EQ(music, 0);
}

TEST_F(MainScreenTest, SecondTapWithinHalfASecondFindsInputOff) {
    uint64_t start = startPlain();
    stepUntil(start, 4.05);
    tap(kMusicSwitch);
    // If this tap counted, it would turn the music back on and the check would find 1.
    tap(kMusicSwitch);
    EXPECT_EQ(music, 0);
    // A tapped switch ends at S, not at its 1.2; the next idle pulse (from 5.0 s) restores it.
    stepSeconds(0.4);
    EXPECT_FLOAT_EQ(child("soundof")->scaleX(), 1.0f);
    stepUntil(start, 6.2);
    EXPECT_FLOAT_EQ(child("soundof")->scaleX(), 1.2f);
    tap(kMusicSwitch);
    EXPECT_EQ(music, 1);
    EXPECT_EQ(engine::AudioEngine::instance().backgroundMusicVolume(), 1);
}

TEST_F(MainScreenTest, MusicOffStillStartsTheTitleMusicSilently) {
    music = 0;
    engine::AudioEngine::instance().setBackgroundMusicVolume(0);
    uint64_t start = startPlain();
    EXPECT_NE(child("Setting_soundof.png"), nullptr);
    stepUntil(start, 1.1);
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    EXPECT_EQ(audio.backgroundMusic(), "Main Screen.mp3");
    EXPECT_EQ(audio.backgroundMusicVolume(), 0);
    EXPECT_TRUE(audio.played("Glimmerwick.mp3"));
    EXPECT_EQ(platformCallCount("mainScreenTrue"), 1u);
    EXPECT_EQ(platformCallCount("showMore"), 1u);
}

TEST_F(MainScreenTest, PlayGoesToTheLevelScreenHalfASecondLater) {
    struct Case {
        bool interstitial;
        bool roundFade;
        float duration;
    };
    // An allowed interstitial changes both the kind of transition and its length: a plain fade of
    // 0.1 s together with the ad, instead of the round fade of 0.6 s.
    for (Case c : {Case{false, true, 0.6f}, Case{true, false, 0.1f}}) {
        isshowFullAdAtLevelScreenFromService = c.interstitial;
        uint64_t start = startPlain();
        stepUntil(start, 4.05);
        clearPlatformCalls();
        tap(kPlay);
        // The tap itself already sets the flag, changes the music and switches input off; only the
        // scene change waits.
        EXPECT_TRUE(isMainScreen);
        EXPECT_EQ(engine::AudioEngine::instance().backgroundMusic(), "level  screen.mp3");
        EXPECT_FALSE(engine::Director::instance().eventDispatcher().isEnabled());
        stepSeconds(0.4);
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        stepSeconds(0.2);
        engine::Transition* transition = shelltest::runningTransition();
        ASSERT_NE(transition, nullptr);
        EXPECT_FLOAT_EQ(transition->duration(), c.duration);
        EXPECT_EQ(dynamic_cast<TransitionRoundFade*>(transition) != nullptr, c.roundFade);
        EXPECT_EQ(dynamic_cast<engine::FadeTransition*>(transition) != nullptr, !c.roundFade);
        EXPECT_NE(shownLayer<LevelScreen>(), nullptr);
        EXPECT_EQ(platformCallCount("showInterstitialAd"), c.interstitial ? 1u : 0u);
        stepSeconds(c.duration + 0.1);
        EXPECT_EQ(shelltest::runningTransition(), nullptr);
        EXPECT_TRUE(engine::Director::instance().eventDispatcher().isEnabled());
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
}

TEST_F(MainScreenTest, TitleReactsOnceUntilItsTagReturns) {
    uint64_t start = startPlain();
    stepUntil(start, 4.05);
    engine::Sprite* titleSprite = child("MS_title.png");
    ASSERT_NE(titleSprite, nullptr);
    Vec2 onTitle(370, 512 + (970 - 512) * 0.8f);
    tap(onTitle);
    // Tag 10 marks the title as busy and tag 1 as ready; taps in between are ignored.
    EXPECT_EQ(titleSprite->tag(), 10);
    EXPECT_EQ(engine::AudioEngine::instance().calls().back().file, "Glimmerwick.mp3");
    // The second tap comes 2.0 s into the reaction and adds no voice. At 3.8 s the tag is back.
    stepSeconds(2.0);
    tap(onTitle);
    EXPECT_EQ(testsupport::effectPlays("Glimmerwick.mp3"), 2u)
        << "the entry voice and one reaction";
    stepSeconds(1.8);
    EXPECT_EQ(titleSprite->tag(), 1);
}

TEST_F(MainScreenTest, CharacterTapPlaysTapThenTheQueueResumes) {
    uint64_t start = startPlain();
    stepUntil(start, 4.05);
    engine::SkeletonNode* girl = nullptr;
    for (engine::Node* node : title()->children()) {
        if (auto* skeleton = dynamic_cast<engine::SkeletonNode*>(node)) {
            girl = skeleton;
        }
    }
    ASSERT_NE(girl, nullptr);
    // The box is in the layer's own coordinates, so its centre goes through toWorldSpace(), which
    // applies the vertical scale, before it is tapped.
    engine::Rect box = girl->boundingBox();
    Vec2 layerPoint(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
    tap(title()->toWorldSpace(layerPoint));
    // Opacity 254 looks the same as 255 and serves as a mark that the tap animation is running.
    EXPECT_EQ(girl->opacity(), 254);
    ASSERT_NE(girl->current(1), nullptr);
    EXPECT_EQ(girl->current(1)->animation->name(), "Tap");
    EXPECT_TRUE(engine::AudioEngine::instance().played("laugh.mp3"));
    stepSeconds(1.3);
    EXPECT_EQ(girl->opacity(), 255);
    stepFrames(2);
    EXPECT_TRUE(girl->hasQueuedAnimation(1));
}

TEST_F(MainScreenTest, TheGirlPlaysARandomPickThenIdleThenIdleEb) {
    // Each name is listed twice, so the remainder by 6 picks the three with about equal weight; a
    // draw of 9 gives index 3, Idle.
    const std::vector<std::string> names = {"Idle", "Idle_EB", "Idle_EB", "Idle", "Happy", "Happy"};
    engine::Random::seedAll(11);
    // The second pick comes at 5.5 s, after the first idle pulses drew ten durations at 5.0 s.
    std::vector<std::string> picks;
    // Replays the title's draws in advance. Draw 0 is the first pick, draws 1 to 10 go to the idle
    // pulses, and draw 11 is the second pick; unused values must still be drawn to keep the count.
    for (int draw = 0; draw < 12; ++draw) {
        uint32_t value = engine::Random::game().arc4random();
        if (draw == 0 || draw == 11) {
            picks.push_back(names[value % names.size()]);
        }
    }
    // Seeds again so that the title gets the same numbers from the start; any other draw in
    // between would shift the picks.
    engine::Random::seedAll(11);
    startPlain();
    engine::SkeletonNode* girl = nullptr;
    for (engine::Node* node : title()->children()) {
        girl = girl ? girl : dynamic_cast<engine::SkeletonNode*>(node);
    }
    ASSERT_NE(girl, nullptr);
    const std::vector<std::string> expected = {"Idle", picks[0], "Idle", "Idle_EB", picks[1]};
    // A new entry starts when the track's play time goes back.
    std::vector<std::string> played;
    double lastTime = -1;
    // Stops after 12 s at 60 frames a second, so a missing entry fails the comparison rather than
    // looping without end.
    for (int frame = 0; frame < 60 * 12 && played.size() < expected.size(); ++frame) {
        const engine::TrackEntry* entry = girl->current(1);
        ASSERT_NE(entry, nullptr);
        // Names alone would miss a repeat such as Idle followed by a picked Idle, whereas the time
        // drops back even then.
        if (entry->time < lastTime || played.empty()) {
            played.push_back(entry->animation->name());
        }
        lastTime = entry->time;
        stepFrames(1);
    }
    EXPECT_EQ(played, expected);
}

TEST_F(MainScreenTest, IdlePulsesRunFrom5sFor156Calls) {
    startPlain();
    EXPECT_TRUE(title()->isScheduled(&MainScreen::IdleEffect));
    stepSeconds(4.9);
    engine::Sprite* share = child("Setting_share.png");
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->runningActionCount(), 0u);
    stepSeconds(0.2);
    EXPECT_EQ(share->runningActionCount(), 1u);
    // 5.1 s have passed already. The first pulse at 5 s and 155 more, 2 s apart, make 156 calls
    // and end at 5 + 155 * 2 = 315 s, which the last two checks enclose.
    stepSeconds(314.9 - 5.1);
    EXPECT_TRUE(title()->isScheduled(&MainScreen::IdleEffect));
    stepSeconds(0.2);
    EXPECT_FALSE(title()->isScheduled(&MainScreen::IdleEffect));
}

TEST_F(MainScreenTest, SqueezesTheSplashOncePerProcess) {
    viewscaleonce = false;
    engine::Scene* splash = runNewScene();
    engine::Director::instance().replaceScene(MainScreen::createScene());
    EXPECT_FLOAT_EQ(splash->scaleY(), 0.91f);
    EXPECT_EQ(engine::SettingsStore::instance().getFloat("Scale_Ratio"), 0.91f);
    stepFrames(1);
    EXPECT_FLOAT_EQ(engine::Director::instance().runningScene()->scaleY(), 1.0f);
    // Overwritten so that a second write of 0.91 by the next title would show.
    engine::SettingsStore::instance().setFloat("Scale_Ratio", 1.0f);
    engine::Scene* current = engine::Director::instance().runningScene();
    engine::Director::instance().replaceScene(MainScreen::createScene());
    EXPECT_FLOAT_EQ(current->scaleY(), 1.0f);
    EXPECT_EQ(engine::SettingsStore::instance().getFloat("Scale_Ratio"), 1.0f);
}

TEST_F(MainScreenTest, PrivacyLabelOpensThePageAndTheMoreButtonSitsBottomRight) {
    uint64_t start = startPlain();
    stepUntil(start, 4.05);
    GameApp app;
    engine::Label* privacy = nullptr;
    MoreAppBTNCommon* moreApps = nullptr;
    for (engine::Node* node : title()->children()) {
        privacy = privacy ? privacy : dynamic_cast<engine::Label*>(node);
        moreApps = moreApps ? moreApps : dynamic_cast<MoreAppBTNCommon*>(node);
    }
    ASSERT_NE(privacy, nullptr);
    ASSERT_NE(moreApps, nullptr);
    EXPECT_EQ(moreApps->localZOrder(), 100);
    EXPECT_EQ(moreApps->button()->position(), Vec2(698, -10));
    EXPECT_EQ(privacy->anchorPoint(), Vec2(0, 0));
    EXPECT_EQ(privacy->tag(), 1);
    // The label's box is in layer coordinates; its centre must be converted, and must land above
    // the window's lower edge, to be tappable.
    engine::Rect box = privacy->boundingBox();
    Vec2 onLabel =
        title()->toWorldSpace(box.origin + Vec2(box.size.width / 2, box.size.height / 2));
    EXPECT_GT(onLabel.y, 0);
    tap(onLabel);
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0], std::string(BuildSettings::privacyPolicyUrl));
}

}  // namespace
