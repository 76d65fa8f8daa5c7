/*
 * Runs the level screen frame by frame and checks its paging, input timing, music and the scenes
 * it opens. Most tests call start(), which puts the page in the global PrenextCount before the
 * scene is built, and then step to times measured from the frame it returns. Taps are given as
 * window points, converted from layer points because the layer is drawn at 0.8 of its height. The
 * page counter and the event dispatcher outlive a test, so the fixture puts them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "activities/dressup_shoes_photo/PhotoshootView.h"
#include "activities/spa_makeup/MakeUpView.h"
#include "app/LevelScreen.h"
#include "app/MainScreen.h"
#include "common/GameGlobals.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/native/NativeMethods.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/GLTestContext.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"
#include "toolkit/SceneChange.h"
#include "toolkit/TransitionRoundFade.h"

namespace {

using engine::Vec2;
using shelltest::shownLayer;

// The window point of a layer point through the level screen's 0.8 vertical scale.
Vec2 onWindow(Vec2 layer) {
    // Only y changes, around the centre line at 512: layer y 1090 shows at 512 + 578 * 0.8 =
    // 974.4, and 504 at 505.6.
    return Vec2(layer.x, 512 + (layer.y - 512) * 0.8f);
}

const Vec2 kPrevious = onWindow({50, 504});
const Vec2 kNext = onWindow({720, 504});
const Vec2 kHome = onWindow({50, 1090});

class LevelScreenTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        isIphone5 = true;
        I5_Height = 120;
        I5_Width = 44;
        viewscaleonce = true;
    }
    void TearDown() override {
        engine::Director::instance().eventDispatcher().setEnabled(true);
        PrenextCount = 1;
        viewscaleonce = false;
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
    // The counter must be set before createScene(), since the screen takes its page from it. The
    // single frame lets the replacement take effect, so the returned number is the zero point for
    // stepUntil().
    uint64_t start(int page) {
        PrenextCount = page;
        engine::Director::instance().replaceScene(LevelScreen::createScene());
        stepFrames(1);
        return frames();
    }
    LevelScreen* screen() { return shownLayer<LevelScreen>(); }
    // Finds the first direct child whose texture file name contains the given text, so it serves
    // for the home picture as well as the arrows. Returns null if none matches.
    engine::Sprite* arrow(const char* picture) {
        for (engine::Node* node : screen()->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(node);
            if (sprite && sprite->texture() &&
                sprite->texture()->fileName().find(picture) != std::string::npos) {
                return sprite;
            }
        }
        return nullptr;
    }
    // The comparison with 1.0 is exact, so a button that is still growing does not count. Numbers
    // come out in ascending order, as the expected lists are written.
    std::vector<int> grownButtons() {
        std::vector<int> grown;
        for (int n = 1; n <= LevelScreen::kActivityCount; ++n) {
            if (screen()->levelButton(n)->scaleX() == 1.0f) {
                grown.push_back(n);
            }
        }
        return grown;
    }
};

TEST_F(LevelScreenTest, PagesFollowThePageCounter) {
    struct Case {
        int page;
        std::vector<int> buttons;
        uint8_t previous;
        uint8_t next;
    };
    // Columns are page, grown buttons, previous opacity and next opacity; 150 marks an arrow with
    // nowhere to go. Pages 0 and 4 lie outside the three real ones: no button grows and the arrows
    // look as on page 1.
    const std::vector<Case> cases = {
        {1, {1, 2, 3, 4}, 150, 255}, {2, {5, 6, 7, 8}, 255, 255}, {3, {9}, 255, 150},
        {0, {}, 150, 255},           {4, {}, 150, 255},
    };
    for (const Case& c : cases) {
        start(c.page);
        stepSeconds(0.5);
        EXPECT_EQ(grownButtons(), c.buttons) << "page " << c.page;
        EXPECT_EQ(arrow("previousButton")->opacity(), c.previous) << "page " << c.page;
        EXPECT_EQ(arrow("nextButton")->opacity(), c.next) << "page " << c.page;
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
}

TEST_F(LevelScreenTest, PositionsOfTheButtons) {
    // All nine buttons exist whichever page is open, so positions of buttons from pages 1 and 2
    // can be read on page 3.
    start(3);
    EXPECT_EQ(screen()->levelButton(9)->position(), Vec2(384, 512));
    // The second slot sits 6 units higher on page 2 than on page 1, while the first slot is the
    // same on both.
    EXPECT_EQ(screen()->levelButton(6)->position().y - screen()->levelButton(2)->position().y, 6);
    EXPECT_EQ(screen()->levelButton(1)->position(), screen()->levelButton(5)->position());
}

TEST_F(LevelScreenTest, TheButtonAtScaleZeroCannotBeHit) {
    // Buttons 1 and 5 share (224, 724); on page 2 button 1 has an empty box. An activity that is
    // not built yet answers with a tap sound and one line naming it, and input keeps working.
    struct Case {
        int page;
        int activity;
        const char* name;
        const char* other;
    };
    for (Case c :
         {Case{2, 5, "hair salon", "face painting"}, Case{1, 1, "face painting", "hair salon"}}) {
        uint64_t begin = start(c.page);
        stepUntil(begin, 1.3);
        engine::Log::clear();
        tap(onWindow({224, 724}));
        auto notBuilt = [](const char* name) {
            return engine::Log::count(std::string("the ") + name + " activity is not built yet");
        };
        // Either outcome passes: an activity that opens is recorded in selectedActivity(), one
        // that is not built leaves a log line. The test therefore holds whichever of the two
        // happens.
        EXPECT_TRUE(screen()->selectedActivity() == c.activity || notBuilt(c.name) == 1u) << c.page;
        EXPECT_EQ(notBuilt(c.other), 0u) << c.page;
        if (notBuilt(c.name) == 1u) {
            EXPECT_TRUE(engine::AudioEngine::instance().played("Other button.mp3"));
            EXPECT_EQ(screen()->selectedActivity(), 0);
            tap(kNext);
            EXPECT_EQ(PrenextCount, c.page + 1) << "input keeps working";
        }
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
}

TEST_F(LevelScreenTest, ArrowsStepOnePageAndLockForHalfASecond) {
    uint64_t begin = start(1);
    stepUntil(begin, 1.3);
    tap(kPrevious);
    EXPECT_EQ(PrenextCount, 1) << "the disabled previous arrow ignores taps";
    tap(kNext);
    // Falls inside the lock started by the first tap; if it counted, the page would be 3.
    tap(kNext);
    EXPECT_EQ(PrenextCount, 2);
    stepSeconds(0.6);
    tap(kNext);
    EXPECT_EQ(PrenextCount, 3);
    stepSeconds(0.6);
    tap(kNext);
    EXPECT_EQ(PrenextCount, 3) << "the next arrow is disabled on page 3";
    stepSeconds(0.5);
    EXPECT_EQ(grownButtons(), std::vector<int>{9});
    tap(kPrevious);
    EXPECT_EQ(PrenextCount, 2);
}

TEST_F(LevelScreenTest, InputStartsLateAndHomeGoesBackToTheTitle) {
    uint64_t begin = start(1);
    // 1.1 s lies just before the 1.2 s at which touches start, 1.3 s just after.
    stepUntil(begin, 1.1);
    tap(kNext);
    EXPECT_EQ(PrenextCount, 1) << "touches count from 1.2 s";
    stepUntil(begin, 1.3);
    tap(kHome);
    EXPECT_EQ(screen()->selectedActivity(), 0);
    tap(kNext);
    EXPECT_EQ(PrenextCount, 1) << "both listeners are off after home";
    stepSeconds(0.8);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    stepSeconds(0.2);
    ASSERT_NE(shelltest::runningTransition(), nullptr);
    EXPECT_FLOAT_EQ(shelltest::runningTransition()->duration(), 0.6f);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
    // While a transition runs, shownLayer() finds the layer of the incoming scene.
    EXPECT_NE(shownLayer<MainScreen>(), nullptr);
}

TEST_F(LevelScreenTest, BackReturnsToTheTitleAtOnceFromOneSecondOn) {
    uint64_t begin = start(2);
    // The back key opens at 1.0 s, earlier than touches; 0.9 s and 1.05 s lie on either side of
    // it.
    stepUntil(begin, 0.9);
    pressBack();
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
    stepUntil(begin, 1.05);
    pressBack();
    stepFrames(1);
    ASSERT_NE(shelltest::runningTransition(), nullptr);
    EXPECT_FLOAT_EQ(shelltest::runningTransition()->duration(), 1.0f);
    EXPECT_NE(dynamic_cast<TransitionRoundFade*>(shelltest::runningTransition()), nullptr);
    EXPECT_NE(shownLayer<MainScreen>(), nullptr);
    // A lower bound, because the more-apps button makes the same call while it is built.
    EXPECT_GE(platformCallCount("hideMore"), 1u);
}

TEST_F(LevelScreenTest, MusicRestartsAfterOneSecondWithTheSwitchVolume) {
    for (int switchValue : {1, 0}) {
        music = switchValue;
        uint64_t begin = start(1);
        // Forgets all sound from before this point, so the music found at 1.05 s was started by
        // the running screen.
        engine::AudioEngine::instance().reset();
        stepUntil(begin, 1.05);
        engine::AudioEngine& audio = engine::AudioEngine::instance();
        EXPECT_EQ(audio.backgroundMusic(), "level  screen.mp3");
        EXPECT_TRUE(audio.backgroundMusicLoops());
        EXPECT_EQ(audio.backgroundMusicVolume(), switchValue);
        EXPECT_EQ(arrow("Setting_Home")->opacity(), 255);
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
    music = 1;
}

TEST_F(LevelScreenTest, BuiltWhileTheTitleStillDrawsThroughItsFade) {
    engine::Director& director = engine::Director::instance();
    // With a renderer attached the frames really draw, so pictures the title still uses must
    // survive the emptied cache.
    director.setRenderer(&testsupport::glRenderer());
    director.replaceScene(MainScreen::createScene());
    stepFrames(2);
    // The level screen empties the texture cache while the title keeps drawing for 0.6 s.
    replaceWithRoundFade(0.6f, LevelScreen::createScene());
    // At 60 frames a second 40 frames are about 0.67 s, just past the fade, so the title has drawn
    // throughout it.
    stepFrames(40);
    EXPECT_NE(shownLayer<LevelScreen>(), nullptr);
    stepFrames(10);
    director.setRenderer(nullptr);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(LevelScreenTest, MovingSpriteSettlesAndLocksTouchesBriefly) {
    uint64_t begin = start(1);
    stepUntil(begin, 1.3);
    engine::Sprite* home = arrow("Setting_Home");
    screen()->Touch_End_MovingSprite(home, Vec2(300, 300));
    tap(kNext);
    EXPECT_EQ(PrenextCount, 1) << "touches are off for 0.5 s";
    stepSeconds(0.5);
    EXPECT_EQ(home->position(), Vec2(300, 300));
    EXPECT_EQ(home->localZOrder(), 1);
    tap(kNext);
    EXPECT_EQ(PrenextCount, 2);
}

TEST_F(LevelScreenTest, BuiltActivitiesOpenUnderTheRoundFadeHalfASecondAfterTheTap) {
    struct Case {
        int page;
        Vec2 at;
        int activity;
        std::function<bool()> shown;
    };
    // The points are layer points and go through onWindow() before the tap; the lambdas let each
    // case ask for its own layer type.
    const std::vector<Case> cases = {
        {2, {232, 337}, 7, [] { return shownLayer<MakeUpView>() != nullptr; }},
        {2, {580, 337}, 8, [] { return shownLayer<Dressup_View>() != nullptr; }},
        {3, {384, 512}, 9, [] { return shownLayer<PhotoshootView>() != nullptr; }},
    };
    for (const Case& c : cases) {
        uint64_t begin = start(c.page);
        stepUntil(begin, 1.3);
        size_t children = screen()->childCount();
        tap(onWindow(c.at));
        EXPECT_EQ(screen()->selectedActivity(), c.activity);
        EXPECT_TRUE(engine::AudioEngine::instance().played("particleSound.mp3"));
        EXPECT_EQ(screen()->childCount(), children + 1) << "the burst";
        // Both listeners are off: home does nothing now.
        tap(kHome);
        EXPECT_EQ(screen()->selectedActivity(), c.activity);
        // 0.4 s and then 0.55 s after the taps enclose the half-second delay.
        stepSeconds(0.4);
        EXPECT_EQ(shelltest::runningTransition(), nullptr) << c.activity;
        stepSeconds(0.15);
        engine::Transition* fade = shelltest::runningTransition();
        ASSERT_NE(fade, nullptr) << c.activity;
        EXPECT_NE(dynamic_cast<TransitionRoundFade*>(fade), nullptr);
        EXPECT_FLOAT_EQ(fade->duration(), 0.6f);
        EXPECT_TRUE(c.shown()) << c.activity;
        engine::Director::instance().reset();
        gwtest::resetDirector();
    }
}

TEST_F(LevelScreenTest, ReportsItsViewsAndHidesThePromotion) {
    start(1);
    std::vector<std::string> views;
    for (const engine::NativeCall& call : engine::NativeMethods::instance().calls()) {
        if (call.methodName == "sendScreen") {
            views.push_back(std::get<std::string>(call.arguments.at(0)));
        }
    }
    EXPECT_EQ(views, (std::vector<std::string>{"Glimmerwick : LevelScreen",
                                               "Pawtasker : MoreAppBTNCommon"}));
    // One of the two calls comes from the more-apps button, which makes it while it is being
    // built.
    EXPECT_EQ(platformCallCount("mainScreenFalse"), 2u);
}

}  // namespace
