/*
 * Checks the more-apps button, which polls two globals, the permission and the picture path, and
 * shows itself once both are usable. build() makes a scene with an owner layer that has its own
 * touch listener and adds the button's layer to it; tests then set the globals by hand and step
 * frames to let the poll run. The globals outlive a test, so TearDown clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MoreAppBTNCommon.h"
#include "common/GameGlobals.h"
#include "common/SceneFactory.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/ShellFixture.h"

namespace {

using engine::Vec2;

const std::string kPicture = std::string(GW_ASSET_PACK) + "/Vek/Setting_Home.png";  // 90 x 90
constexpr Vec2 kButton{400, 300};

class MoreAppBTNCommonTest : public shelltest::ShellFixture {
  protected:
    void TearDown() override {
        isMoreAppShowFromService = false;
        MoreAppPath.set("");
        MoreBTNExit = nullptr;
        engine::TextureCache::instance().removeAll();
        ShellFixture::TearDown();
    }
    // An owner layer with its own listener and the button placed at kButton.
    MoreAppBTNCommon* build() {
        engine::Scene* scene = runNewScene();
        owner_ = engine::Layer::create();
        scene->addChild(owner_);
        auto* listener = engine::TouchListener::create();
        listener->onBegan = [this](engine::Touch*, engine::Event*) {
            ++ownerTouches_;
            // Returns true to claim the touch; the count then shows whether the button's listener
            // let it through to the owner.
            return true;
        };
        engine::Director::instance().eventDispatcher().addListener(listener, owner_);
        MoreAppBTNCommon* moreApps = createLayer<MoreAppBTNCommon>();
        owner_->addChild(moreApps, 100);
        moreApps->button()->setPosition(kButton);
        return moreApps;
    }
    engine::Layer* owner_ = nullptr;
    int ownerTouches_ = 0;
};

TEST_F(MoreAppBTNCommonTest, StaysHiddenUntilAllowedAndThePictureExists) {
    struct Case {
        bool allowed;
        std::string path;
    };
    // Not allowed, picture missing, path empty: each alone keeps the button hidden.
    const std::vector<Case> hidden = {{false, kPicture}, {true, "/no/such/more.png"}, {true, ""}};
    for (const Case& c : hidden) {
        MoreAppBTNCommon* moreApps = build();
        isMoreAppShowFromService = c.allowed;
        MoreAppPath.set(c.path);
        stepFrames(100);
        EXPECT_FALSE(moreApps->button()->isVisible()) << c.allowed << " " << c.path;
        EXPECT_EQ(moreApps->button()->contentSize(), engine::Size()) << c.path;
        // Delivered later: shown on the first frame that has both.
        isMoreAppShowFromService = true;
        MoreAppPath.set(kPicture);
        stepFrames(1);
        EXPECT_TRUE(moreApps->button()->isVisible()) << c.path;
        EXPECT_EQ(moreApps->button()->contentSize(), engine::Size(90, 90));
        // Polling stopped: a later path changes nothing.
        MoreAppPath.set("/no/such/more.png");
        stepFrames(1);
        EXPECT_EQ(moreApps->button()->contentSize(), engine::Size(90, 90));
        engine::Director::instance().reset();
        gwtest::resetDirector();
        // The next case builds its button before it sets the flag, so the flag must be off by
        // then.
        isMoreAppShowFromService = false;
    }
}

TEST_F(MoreAppBTNCommonTest, TapsReachThePlatformOnlyOnceShownAndAreNotSwallowed) {
    MoreAppBTNCommon* moreApps = build();
    stepFrames(1);
    tap(kButton);
    EXPECT_EQ(platformCallCount("MoreAppBTNOnClickListenerF"), 0u) << "the box is still empty";
    EXPECT_EQ(ownerTouches_, 1);
    isMoreAppShowFromService = true;
    MoreAppPath.set(kPicture);
    stepFrames(1);
    ASSERT_TRUE(moreApps->button()->isVisible());
    tap(kButton);
    EXPECT_EQ(platformCallCount("MoreAppBTNOnClickListenerF"), 1u);
    EXPECT_EQ(ownerTouches_, 2);
    // The picture is 90 wide, so the box ends 45 from its centre and 60 lies outside.
    tap(kButton + Vec2(60, 0));
    EXPECT_EQ(platformCallCount("MoreAppBTNOnClickListenerF"), 1u) << "beside the button";
    // Turns the button's touches off for the given 0.5 s; the tap right after is lost and the one
    // after the wait counts.
    moreApps->Touch_Method(0.5f);
    tap(kButton);
    EXPECT_EQ(platformCallCount("MoreAppBTNOnClickListenerF"), 1u);
    stepSeconds(0.5);
    tap(kButton);
    EXPECT_EQ(platformCallCount("MoreAppBTNOnClickListenerF"), 2u);
}

TEST_F(MoreAppBTNCommonTest, ReportsItsViewAndForgetsTheExitPopupsPointer) {
    MoreAppBTNCommon* moreApps = build();
    // The exact list also fixes the order of the calls made while the button is built.
    EXPECT_EQ(platformMethods(),
              (std::vector<std::string>{"sendScreen", "mainScreenFalse", "hideMore"}));
    MoreBTNExit = moreApps;
    // Resetting destroys the scene and the button with it, which must clear the global pointer so
    // that nothing is left pointing at freed memory.
    engine::Director::instance().reset();
    EXPECT_EQ(MoreBTNExit, nullptr);
}

}  // namespace
