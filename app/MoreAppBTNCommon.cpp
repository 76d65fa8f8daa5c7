/*
 * Waits for permission to promote other apps, then shows a button and hands taps on it to the
 * platform. init creates the button without a picture, hidden and far outside the window, and the
 * owner then places it. update polls until it can set the picture and then unschedules itself. The
 * listener is registered from the start, and the button's box alone decides whether a tap counts.
 */
#include "app/MoreAppBTNCommon.h"

#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/SceneFactory.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"

engine::Scene* MoreAppBTNCommon::createScene() {
    return createSceneWithLayer<MoreAppBTNCommon>();
}

MoreAppBTNCommon::~MoreAppBTNCommon() {
    // The exit popup must not keep pointing at a button that is gone.
    if (MoreBTNExit == this) {
        MoreBTNExit = nullptr;
    }
}

bool MoreAppBTNCommon::init() {
    if (!Layer::init()) {
        return false;
    }
    reportScreenAndHidePopup(ScreenNames::MoreAppBTNCommon);
    demoClass::VekPromotion_HideMoreButton();

    button_ = engine::Sprite::create();
    if (!button_) {
        return false;
    }
    button_->setPosition(100000, 100000);
    addChild(button_, 20);
    button_->setVisible(false);

    touchListener_ = engine::TouchListener::create();
    touchListener_->onBegan = [this](engine::Touch* t, engine::Event* e) {
        return onTouchBegan(t, e);
    };
    touchListener_->onMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    touchListener_->onEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    engine::Director::instance().eventDispatcher().addListener(touchListener_, this);

    engine::log("MoreAppBTNCommon: waiting for the promotion");
    scheduleUpdate();
    return true;
}

void MoreAppBTNCommon::update(float /*dt*/) {
    if (!isMoreAppShowFromService) {
        return;
    }
    // Kept in a local so that both checks and setTexture work with the same path.
    std::string path = MoreAppPath.get();
    if (path.empty() || !engine::Files::instance().exists(path)) {
        return;
    }
    button_->setTexture(path);
    button_->setVisible(true);
    // From here on the picture is fixed; a path that changes later is not picked up.
    unscheduleUpdate();
}

void MoreAppBTNCommon::EnableTouch(float /*dt*/) {
    touchListener_->setEnabled(true);
}

void MoreAppBTNCommon::DisableTouch() {
    touchListener_->setEnabled(false);
}

void MoreAppBTNCommon::Touch_Method(float seconds) {
    // Only this layer's own listener pauses; the dispatcher and the other listeners carry on.
    DisableTouch();
    scheduleOnce(&MoreAppBTNCommon::EnableTouch, seconds);
}

bool MoreAppBTNCommon::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Converted to this layer's space, the one in which the button's position is set.
    touchPoint_ = toNodeSpace(touch->location());
    // Before its picture is set the button's box is empty, so no tap reaches it.
    if (button_->boundingBox().containsPoint(touchPoint_)) {
        demoClass::MoreAppBTNOnClickListener(isMainScreen);
    }
    return true;
}

void MoreAppBTNCommon::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void MoreAppBTNCommon::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    engine::log("%f,%f", touchPoint_.x, touchPoint_.y);
}
