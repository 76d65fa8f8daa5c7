#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ExitPopup.h"
#include "app/LevelScreen.h"
#include "app/MoreAppBTNCommon.h"
#include "common/EffectHelpers.h"
#include "common/GameGlobals.h"
#include "common/SceneFactory.h"
#include "engine/actions/MoveBy.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/BuildSettings.h"
#include "support/SceneProbe.h"
#include "support/ShellFixture.h"

namespace {

using engine::Vec2;

struct TestApp : engine::Application {
    bool didFinishLaunching() override { return true; }
};

Vec2 onWindow(const engine::Node* node) {
    return node->parent()->toWorldSpace(node->position());
}

// An activity layer that counts the touches that reach it, with the popup on top of it.
class ExitPopupTest : public shelltest::ShellFixture {
  protected:
    void SetUp() override {
        ShellFixture::SetUp();
        scene_ = runNewScene();
        host_ = engine::Layer::create();
        scene_->addChild(host_);
        engine::TouchListener* listener = engine::TouchListener::create();
        listener->onBegan = [this](engine::Touch*, engine::Event*) {
            ++hostTouches_;
            return true;
        };
        engine::Director::instance().eventDispatcher().addListener(listener, host_);
        popup_ = addPopup();
        clearPlatformCalls();
    }
    void TearDown() override {
        MoreBTNExit = nullptr;
        ShellFixture::TearDown();
    }
    ExitPopup* addPopup() {
        ExitPopup* popup = createLayer<ExitPopup>();
        host_->addChild(popup, 10);
        return popup;
    }
    bool popupShown(const ExitPopup* popup) const {
        for (const engine::Node* child : host_->children()) {
            if (child == popup) {
                return true;
            }
        }
        return false;
    }

    engine::Scene* scene_ = nullptr;
    engine::Layer* host_ = nullptr;
    ExitPopup* popup_ = nullptr;
    int hostTouches_ = 0;
};

// In portrait the content layer sits at (-600, -270) scaled 1.2 about the window's centre.
TEST_F(ExitPopupTest, ButtonsSitInTheEnlargedContentLayerAboveEverything) {
    const Vec2 yes = onWindow(popup_->yesButton());
    EXPECT_NEAR(yes.x, -600 + 384 + 1.2f * (745 - 384), 1e-3);
    EXPECT_NEAR(yes.y, -270 + 512 + 1.2f * (520 - 512), 1e-3);
    EXPECT_NEAR(onWindow(popup_->noButton()).x, -600 + 384 + 1.2f * (887 - 384), 1e-3);
    EXPECT_EQ(popup_->moreAdsButton()->position(), Vec2(100000, 100000));
    for (const engine::Sprite* b : {popup_->yesButton(), popup_->noButton()}) {
        EXPECT_EQ(b->globalZOrder(), 500);
    }
    EXPECT_FALSE(popup_->keyListener()->isEnabled());
    stepSeconds(1.05);
    EXPECT_TRUE(popup_->keyListener()->isEnabled());
}

// Nothing beneath sees a tap, on a button or beside; a button still running its tap effect
// does not answer.
TEST_F(ExitPopupTest, SwallowsEveryTapAndIgnoresABusyButton) {
    tap({20, 20});
    EXPECT_EQ(hostTouches_, 0);
    TapEffect(popup_->noButton());
    tap(onWindow(popup_->noButton()));
    EXPECT_EQ(hostTouches_, 0);
    EXPECT_TRUE(popup_->touchListener()->isEnabled());
    stepSeconds(1.0);
    EXPECT_TRUE(popupShown(popup_));
    EXPECT_TRUE(platformMethods().empty());
}

// Down at frame F: the 0.4 s wait ends at F + 24, the 0.1 s action starts a frame later and
// replaces the scene at F + 31, without a transition.
TEST_F(ExitPopupTest, YesLeavesForTheLevelScreen) {
    touchNextFrame(1, host::FingerGate::Phase::Began, onWindow(popup_->yesButton()));
    stepFrames(1);
    const uint64_t down = frames();
    EXPECT_FALSE(popup_->touchListener()->isEnabled());
    EXPECT_TRUE(engine::AudioEngine::instance().played("Tap Button.mp3"));
    while (frames() < down + 24) {
        stepFrames(1);
    }
    EXPECT_EQ(platformMethods(),
              (std::vector<std::string>{"hideRectAd", "adshow", "showInterstitialAd"}));
    EXPECT_TRUE(popup_->touchListener()->isEnabled());
    EXPECT_FALSE(popup_->touchListener()->isSwallowTouches());
    while (frames() < down + 30) {
        stepFrames(1);
    }
    EXPECT_EQ(engine::Director::instance().runningScene(), scene_);
    stepFrames(1);
    EXPECT_NE(shelltest::layerOf<LevelScreen>(engine::Director::instance().runningScene()),
              nullptr);
    EXPECT_EQ(shelltest::runningTransition(), nullptr);
}

TEST_F(ExitPopupTest, NoClosesThePopupAndTheActivityGetsItsInputBack) {
    tap(onWindow(popup_->noButton()));
    stepSeconds(0.4);
    EXPECT_FALSE(popupShown(popup_));
    EXPECT_EQ(platformMethods(), (std::vector<std::string>{"hideRectAd", "adshow"}));
    tap({20, 20});
    EXPECT_EQ(hostTouches_, 1);
}

TEST_F(ExitPopupTest, MoreAdsOpensTheStorePage) {
    TestApp app;
    engine::Sprite* more = popup_->moreAdsButton();
    more->setPosition(popup_->noButton()->position() + Vec2(0, -200));
    tap(onWindow(more));
    stepSeconds(0.4);
    ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
    EXPECT_EQ(engine::Application::openedUrls()[0], std::string(BuildSettings::moreAppsStoreUrl));
    EXPECT_TRUE(popup_->touchListener()->isEnabled());
    EXPECT_TRUE(popupShown(popup_));
}

// The activity holds still while the popup keeps answering; No lets it run on.
TEST_F(ExitPopupTest, PauseHoldsTheActivityAndTheButtonsStillAnswer) {
    host_->runAction(engine::MoveBy::create(10, {100, 0}));
    popup_->PauseMethod();
    ASSERT_NE(popup_->moreAppsButton(), nullptr);
    EXPECT_EQ(MoreBTNExit, popup_->moreAppsButton());
    EXPECT_EQ(popup_->moreAppsButton()->button()->position(), Vec2(1020, 520));
    stepSeconds(1.0);
    EXPECT_EQ(host_->positionX(), 0);
    tap(onWindow(popup_->noButton()));
    stepSeconds(0.5);
    EXPECT_FALSE(popupShown(popup_));
    const float resumedAt = host_->positionX();
    stepSeconds(1.0);
    EXPECT_GT(host_->positionX(), resumedAt);
}

// No steps 140 to the right while the popup's more-apps button is hidden.
TEST_F(ExitPopupTest, NoMakesRoomForTheMoreAppsButtonWhenItShows) {
    const Vec2 no = popup_->noButton()->position();
    popup_->PauseMethod();
    stepFrames(2);
    EXPECT_EQ(popup_->noButton()->position(), no + Vec2(140, 0));
    EXPECT_EQ(popup_->yesButton()->position(), Vec2(745, 520));
    popup_->moreAppsButton()->button()->setVisible(true);
    stepFrames(1);
    EXPECT_EQ(popup_->noButton()->position(), no);
}

// Each popup places its buttons by its own more-apps button only, and the global button goes
// with its popup (run under the address sanitizer, a stale pointer here is a use after free).
TEST_F(ExitPopupTest, ALaterPopupNeverTouchesAnEarlierPopupsButton) {
    ExitPopup* later = addPopup();
    const Vec2 no = later->noButton()->position();
    popup_->PauseMethod();
    stepFrames(2);
    EXPECT_EQ(later->noButton()->position(), no);  // the earlier popup's button is hidden
    popup_->removeFromParent();
    stepFrames(1);
    EXPECT_EQ(MoreBTNExit, nullptr);
    stepFrames(3);
    EXPECT_EQ(later->noButton()->position(), no);
    later->PauseMethod();
    EXPECT_EQ(MoreBTNExit, later->moreAppsButton());
}

}  // namespace
