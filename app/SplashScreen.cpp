/*
 * Shows a start-up picture stretched to the window, waits one second on a one-shot timer, then
 * starts the ad and promotion services and swaps in the main scene. Set-up happens in init, and
 * leaving happens in RunMyScene, which the timer calls. A second way out polls a stored flag and
 * reaches the same RunMyScene after a shorter delay.
 */
#include "app/SplashScreen.h"

#include "app/MainScreen.h"
#include "common/DesignScale.h"
#include "common/SceneFactory.h"
#include "engine/director/Director.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"

engine::Scene* SplashScreen::createScene() {
    return createSceneWithLayer<SplashScreen>();
}

bool SplashScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::VekPromotion_HideMoreButton();
    engine::Size window = engine::Director::instance().windowSize();
    splash_ = engine::Sprite::create("Splash.png");
    // A picture that fails to load is skipped, and the timer below still moves the game on.
    if (splash_) {
        splash_->setPosition(window.width / 2, window.height / 2);
        splash_->setScale(SX(), SY());
        addChild(splash_);
    }
    if (engine::Label* loading =
            engine::Label::createWithSystemFont("Loading...", "Arial Rounded MT Bold", 50)) {
        loading->setColor(engine::Rgb{0, 0, 0});
        loading->setPosition(window.width / 2, 150);
        addChild(loading);
        // Zero opacity keeps the label in the tree but invisible.
        loading->setOpacity(0);
    }
    scheduleOnce(&SplashScreen::RunMyScene, 1.0f);
    return true;
}

void SplashScreen::RunMyScene(float /*dt*/) {
    demoClass::Initialize_AdmobBanner();
    demoClass::LoadVekPromotion();
    engine::Director::instance().replaceScene(MainScreen::createScene());
}

void SplashScreen::CheckOBB(float /*dt*/) {
    engine::SettingsStore& store = engine::SettingsStore::instance();
    if (!store.getBool("isObbLoaded")) {
        return;
    }
    // The flag is cleared and flushed before leaving, so a later run does not read this one's
    // result.
    store.setBool("isObbLoaded", false);
    store.flush();
    unschedule(&SplashScreen::CheckOBB);
    scheduleOnce(&SplashScreen::RunMyScene, 0.5f);
}
