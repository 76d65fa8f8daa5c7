/*
 * Shows nine activity buttons on three pages and opens the one that is tapped. The page number
 * lives in the global PrenextCount, so it outlasts the screen, and ChangePanel redraws from it. A
 * touch is offered first to the page arrows, then to the home button, then to the activity
 * buttons; choosing an activity stores its number and runs Navigate after a short delay. Two
 * things besides the listeners hold input back: an arrow's opacity tells whether it may be used,
 * and a delay action on the background marks the screen as busy leaving.
 */
#include "app/LevelScreen.h"

#include <string>

#include "app/MainScreen.h"
#include "app/MoreAppBTNCommon.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/ZorderLocal.h"

using engine::Vec2;

namespace {

// Button positions of activities 1 to 8 (two pages share each place). Activity 9 sits at the
// window's centre (set when placed).
constexpr std::array<Vec2, LevelScreen::kActivityCount - 1> kButtonPositions = {{
    {224, 724},
    {570, 724},
    {232, 337},
    {580, 337},
    {224, 724},
    {570, 730},
    {232, 337},
    {580, 337},
}};

Vec2 windowCentre() {
    engine::Size w = engine::Director::instance().windowSize();
    // Gives fixed design centres, not half the real window: (384, 512) in portrait and (512, 384)
    // in landscape. A square window fails both comparisons and gets (512, 512).
    return Vec2(w.width < w.height ? 384.0f : 512.0f, w.width > w.height ? 384.0f : 512.0f);
}

// Expects an activity from 1 to 9. Activity 5 reads index 4 and so lands on the same place as
// activity 1, one page earlier.
Vec2 activityPosition(int activity) {
    return activity == LevelScreen::kActivityCount ? windowCentre()
                                                   : kButtonPositions[activity - 1];
}

// 0.15 to 0.55 s, drawn from the game's random stream.
float pulseDuration() {
    // The quotient runs from 0 to 1 inclusive, so a draw halfway gives 0.35. Each call takes a
    // number from the shared stream, so adding or removing a call shifts the numbers that later
    // users get.
    return static_cast<float>(0.15 + 0.4 * (engine::Random::game().arc4random() / 4294967295.0));
}

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

engine::Scene* LevelScreen::createScene() {
    return createSceneWithLayer<LevelScreen>();
}

bool LevelScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    reportScreenAndHidePopup(ScreenNames::LevelScreen);
    demoClass::VekPromotion_HideMoreButton();
    // Has to come before the touch listener is switched off below, because this creates it.
    listenToInput();
    celebration_ = ParticleSetup::addTo(this, 100);
    // The outgoing scene keeps drawing with the textures it holds.
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().removeUnused();
    // The screen's own pictures are loaded after the cache was emptied; loading them earlier would
    // drop them from it again.
    addBackground();
    scheduleOnce(&LevelScreen::Start_Vocal, 1.0f);
    Create_PlayArea();
    // Touch stays off for 1.2 seconds, which outlasts both the growing of the buttons, 0.4 seconds
    // at most, and the music start after 1 second.
    touchListener_->setEnabled(false);
    scheduleOnce(&LevelScreen::EnableTouch, 1.2f);
    // Runs once the play area exists but before the more-apps layer is added, so that layer is not
    // yet a child when the squeeze is applied.
    squeezeForTallLayout(this, background_, 1.25f);
    addMoreApps();
    return true;
}

void LevelScreen::listenToInput() {
    keyListener_ = listenForKeys(this, &LevelScreen::onKeyReleased);
    // For the first second Back is ignored, so a key released just after arriving does not leave
    // the screen at once.
    keyListener_->setEnabled(false);
    scheduleOnce(&LevelScreen::EnableKeyBack, 1.0f);

    touchListener_ = listenForTouches(this, &LevelScreen::onTouchBegan, &LevelScreen::onTouchMoved,
                                      &LevelScreen::onTouchEnded);
}

void LevelScreen::addBackground() {
    engine::Size window = engine::Director::instance().windowSize();
    background_ = engine::Sprite::create("LS_Bg.png");
    if (background_) {
        background_->setPosition(window.width / 2, window.height / 2);
        addChild(background_, 0);
    }
}

void LevelScreen::addMoreApps() {
    engine::Size window = engine::Director::instance().windowSize();
    if (auto* moreApps = createLayer<MoreAppBTNCommon>()) {
        addChild(moreApps, 100);
        moreApps->button()->setPosition(window.width - 60, -20);
    }
}

void LevelScreen::Create_PlayArea() {
    home_ = createSprite(this, "Setting_Home.png", 50, I5_Height + 970.0f, 11);
    previous_ = createSprite(this, "previousButton.png", 50, 504, 11);
    next_ = createSprite(this, "nextButton.png", 720, 504, 11);
    // Opacity is also the arrow's state: stepPage accepts an arrow only at 255, so 150 both dims
    // and locks it.
    setNodeOpacity(previous_, 150);
    if (home_) {
        // Two separate draws, so shrinking and growing usually take different times. The pulse
        // repeats until goHome stops it.
        float down = pulseDuration();
        float up = pulseDuration();
        home_->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ScaleTo::create(down, 0.95f), engine::ScaleTo::create(up, 1.0f)})));
    }
    for (int n = 1; n <= kActivityCount; ++n) {
        engine::Sprite* button =
            createSprite(this, getFormatedString("LS_Level%d.png", n), 100000, 100000, 1);
        // Starts out of sight at scale 0. A missing picture leaves null in the array, which
        // growButton and ChangePanel skip.
        if (button) {
            button->setScale(0);
        }
        levelButtons_[n - 1] = button;
    }
    ChangePanel();
    // All pages are placed at once, with activities 1 to 4 and 5 to 8 on shared spots. Scale alone
    // then decides which page is seen.
    for (int n = 1; n <= kActivityCount; ++n) {
        if (engine::Sprite* button = levelButton(n)) {
            button->setPosition(activityPosition(n));
        }
    }
    scheduleOnce(&LevelScreen::Shoadd, 1.0f);
}

void LevelScreen::growButton(int activity, float duration) {
    if (engine::Sprite* button = levelButton(activity)) {
        // BackOut runs slightly past full size and settles back at 1.
        button->runAction(
            engine::Ease::create(engine::EaseKind::BackOut, engine::ScaleTo::create(duration, 1)));
    }
}

void LevelScreen::ChangePanel() {
    for (engine::Sprite* button : levelButtons_) {
        if (button) {
            // A growth still running from the page before would bring its button back after the
            // scale is set to 0, so actions are stopped first.
            button->stopAllActions();
            button->setScale(0);
        }
    }
    // The page is 1, 2 or 3. Any other value leaves all activity buttons hidden and the arrows as
    // they were.
    switch (PrenextCount) {
        case 1:
            for (int n = 1; n <= 4; ++n) {
                // All four start together but take 0.1, 0.2, 0.3 and 0.4 seconds, so they reach
                // full size one after another.
                growButton(n, 0.1f * n);
            }
            setNodeOpacity(previous_, 150);
            break;
        case 2:
            for (int n = 5; n <= 8; ++n) {
                // Subtracting 4 gives activities 5 to 8 the same 0.1 to 0.4 seconds as the first
                // page.
                growButton(n, 0.1f * (n - 4));
            }
            setNodeOpacity(previous_, 255);
            setNodeOpacity(next_, 255);
            break;
        case 3:
            growButton(9, 0.1f);
            setNodeOpacity(next_, 150);
            setNodeOpacity(previous_, 255);
            break;
        default:
            break;
    }
}

void LevelScreen::Shoadd(float /*dt*/) {
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("level  screen.mp3", true);
    // The track is started even with music off, just at volume 0, so raising the volume later is
    // enough to hear it.
    audio().setBackgroundMusicVolume(music == 1 ? 1.0f : 0.0f);
    setNodeOpacity(home_, 255);
}

void LevelScreen::Navigate() {
    // Guards the cast below: 0, which goHome stores, and numbers above 9 name no activity on this
    // screen.
    if (selectedActivity_ < 1 || selectedActivity_ > kActivityCount) {
        return;
    }
    if (engine::Scene* scene =
            ActivityList::createScene(static_cast<Activity>(selectedActivity_))) {
        replaceWithRoundFade(0.6f, scene);
    }
}

void LevelScreen::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void LevelScreen::EnableTouch(float /*dt*/) {
    touchListener_->setEnabled(true);
}

void LevelScreen::Start_Vocal(float /*dt*/) {
    audio().playEffect("");
}

void LevelScreen::DisableTouch() {
    touchListener_->setEnabled(false);
}

void LevelScreen::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

void LevelScreen::Touch_Method(float seconds) {
    DisableTouch();
    scheduleOnce(&LevelScreen::EnableTouch, seconds);
}

void LevelScreen::Touch_End_MovingSprite(engine::Sprite* sprite, Vec2 point) {
    // Half a second without touch covers the 0.45 second move, so the sprite cannot be grabbed on
    // its way. The local order is set after it arrives.
    Touch_Method(0.5f);
    if (sprite) {
        sprite->runAction(engine::Sequence::create(
            {engine::Ease::create(engine::EaseKind::BackOut, engine::MoveTo::create(0.45f, point)),
             ZorderLocal::create(1)}));
    }
}

void LevelScreen::Tap_Sound() {
    audio().playEffect("otherbutton.mp3");
}

void LevelScreen::Entry_Sound() {
    audio().playEffect("");
}

bool LevelScreen::hits(const engine::Node* node) const {
    // Uses the point last stored by a touch handler, so store it before asking. It is in this
    // layer's space, as are the positions of the buttons, which are direct children.
    return ::hits(node, touchPoint_);
}

bool LevelScreen::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    // A running action on the background means goHome or openActivityAtTouch is already leaving.
    // The touch is still claimed but has no effect, as it is while isVekPromotionExist is set.
    if ((background_ && background_->runningActionCount() > 0) || isVekPromotionExist) {
        return true;
    }
    // After an arrow tap the home test is skipped, but the activity buttons below are still tried;
    // ChangePanel has just set them to scale 0.
    if (!stepPage() && hits(home_)) {
        goHome();
        return true;
    }
    openActivityAtTouch();
    return true;
}

bool LevelScreen::stepPage() {
    engine::Sprite* arrow = nullptr;
    int step = 0;
    // Demanding full opacity keeps the page within 1 to 3: going back from page 2 gives page 1,
    // where the previous arrow drops to 150 and further taps on it do nothing.
    if (hits(previous_) && previous_->opacity() == 255) {
        arrow = previous_;
        step = -1;
    } else if (hits(next_) && next_->opacity() == 255) {
        arrow = next_;
        step = 1;
    }
    if (!arrow) {
        return false;
    }
    // Must change before ChangePanel, which reads it to choose the page.
    PrenextCount += step;
    TapSound();
    Touch_Method(0.5f);
    ScaleInOutEffectOnce(arrow);
    ChangePanel();
    return true;
}

void LevelScreen::listenersOff() {
    touchListener_->setEnabled(false);
    keyListener_->setEnabled(false);
}

void LevelScreen::goHome() {
    // Prevents a second tap or a Back press during the second before the scene changes.
    listenersOff();
    // Ends the endless pulse before the tap effect, and the scale is reset because the pulse may
    // stop partway, for example at 0.97.
    home_->stopAllActions();
    home_->setScale(1);
    TapEffect(home_);
    audio().stopAllEffects();
    TapSound();
    selectedActivity_ = 0;
    demoClass::VekPromotion_HideMoreButton();
    if (background_) {
        // Only a busy mark: its 2 seconds outlast the 1 second wait and the 0.6 second fade.
        background_->runAction(engine::Delay::create(2.0f));
    }
    runAction(engine::Sequence::create({engine::Delay::create(1.0f), engine::Call::create([] {
                                            replaceWithRoundFade(0.6f, MainScreen::createScene());
                                        })}));
}

bool LevelScreen::openActivityAtTouch() {
    for (int n = 1; n <= kActivityCount; ++n) {
        engine::Sprite* button = levelButton(n);
        if (!hits(button)) {
            continue;
        }
        // Asked before anything is switched off, so an activity that is not ready leaves the
        // screen usable. The tap still counts as handled.
        if (!ActivityList::ready(static_cast<Activity>(n), "LevelScreen", kOtherButtonSound)) {
            return true;
        }
        listenersOff();
        TapEffect(button);
        audio().stopAllEffects();
        demoClass::VekPromotion_HideMoreButton();
        // Stored for Navigate, which reads it half a second later.
        selectedActivity_ = n;
        if (background_) {
            // Marks the screen busy for longer than the 0.5 second wait and the 0.6 second fade
            // together.
            background_->runAction(engine::Delay::create(3.0f));
        }
        audio().playEffect("particleSound.mp3");
        if (engine::ParticleSystem* burst =
                engine::ParticleSystem::create("eventPartical1.plist")) {
            burst->setScale(SX(), SY());
            burst->setPosition(button->position());
            addChild(burst, 100);
        }
        runAction(engine::Sequence::create(
            {engine::Delay::create(0.5f), engine::Call::create([this] { Navigate(); })}));
        return true;
    }
    return false;
}

void LevelScreen::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (movingSprite_) {
        movingSprite_->setPosition(touchPoint_);
    }
}

void LevelScreen::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    engine::log("LevelScreen touch ended at %f,%f", touchPoint_.x, touchPoint_.y);
}

void LevelScreen::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::KeyCode::Back) {
        return;
    }
    demoClass::VekPromotion_HideMoreButton();
    audio().stopAllEffects();
    stopAllActions();
    // Drops pending timers as well as actions: an EnableTouch left over from a page change would
    // otherwise switch touch on again during the fade.
    unscheduleAllCallbacks();
    listenersOff();
    replaceWithRoundFade(1.0f, MainScreen::createScene());
}
