/*
 * Runs the transfer game as a chain of steps, each unlocked by a marker that the step before has
 * set. The napkin button sets napkinActive_, which lets onTouchMoved drag the napkin and raise the
 * sticker's opacity until rub_ says it is done. Lifting the finger then moves stage_ on to the
 * remover step, the remover button arms remover_, and the next touch on the sticker peels it off.
 * The hand is moved along at each change, and both navigation sprites leave through one shared,
 * delayed scene change.
 */
#include "activities/tattoo_piercing/SkingPartScene.h"

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/FinalViewScene.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

namespace {

// Far outside the window; the hand is put here instead of being hidden, so its visibility never
// has to be restored.
constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kStickerPlace{460, 580};
// Rubbing adds 3 to the opacity while it is below 240. From 50 that takes 64 moves to reach 242,
// and the next one sets 255, so the sum never overflows uint8_t.
constexpr uint8_t kStickerStart = 50;
constexpr uint8_t kRubbedIn = 240;
// rub_ becomes kRubbed during a drag and is acted on when the finger lifts. onTouchEnded then
// changes it to kNapkinSent, so later lifts skip that block unless rubbing sets kRubbed again.
constexpr int kRubbed = 100;
constexpr int kNapkinSent = 500;
constexpr int kArmed = 10;
constexpr int kUsed = 11;
constexpr int kNapkinIn = 10;

}  // namespace

// If the layer fails to build, the caller still gets a scene, only an empty one.
engine::Scene* SkingPartScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (SkingPartScene* layer = create(); layer && scene) {
        scene->addChild(layer);
    }
    return scene;
}

SkingPartScene* SkingPartScene::create() {
    return createLayer<SkingPartScene>();
}

bool SkingPartScene::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen(ScreenNames::SkingPartScene);
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    keyListener_ = listenForKeys(this, &SkingPartScene::onKeyReleased);
    // Keys stay off for the first second; EnableKeyBack switches them on. Both use keyListener_
    // without a null check, so it has to be created first.
    keyListener_->setEnabled(false);
    scheduleOnce(&SkingPartScene::EnableKeyBack, 1.0f);
    PrenextCount = 1;
    window_ = engine::Director::instance().windowSize();
    const float buttonY = window_.height - 60 + static_cast<float>(I5_Height);
    level_ = tattoo::addSprite(this, "levelBtn.png", Vec2(60, buttonY), 100);
    previous_ = tattoo::addSprite(this, "previousButton.png", Vec2(160, buttonY), 100);
    engine::TextureCache::instance().removeUnused();
    engine::Director::instance().purgeCachedData();
    sx_ = window_.width / 768.0f;
    sy_ = window_.height / 1024.0f;
    engine::Sprite* background =
        createSprite(this, "bg.png", Vec2(window_.width / 2, window_.height / 2), 0);
    // The background is a child of the layer, so the two factors multiply: 0.8 * 1.3 = 1.04 of its
    // own height, which makes up for the squeezed layer.
    if (isIphone5) {
        setScaleY(0.8f);
        if (background) {
            background->setScaleY(1.3f);
        }
    }
    addWidgets();
    // Until this is set stage_ is 0, and the napkin and remover buttons both refuse a tap.
    stage_ = kNapkinStep;
    listenForTouches(this, &SkingPartScene::onTouchBegan, &SkingPartScene::onTouchMoved,
                     &SkingPartScene::onTouchEnded);
    return true;
}

// tapNapkinBtn compares the napkin's position with this value exactly, so the napkin must be
// parked through this function and not with copied numbers. A 768 by 1024 window gives (5384,
// -4488).
Vec2 SkingPartScene::napkinParking() const {
    return {window_.width / 2 + 5000, window_.height / 2 - 5000};
}

void SkingPartScene::addWidgets() {
    if (engine::Sprite* panel = createSprite(this, "Panel_Color.png", Vec2(0, 520), 0)) {
        panel->setAnchorPoint(Vec2(0, 0.5f));
        panel->setFlippedX(true);
    }
    // The z values 11, 12 and 15 let the napkin pass over the sticker and keep the hand above
    // both.
    sticker_ = tattoo::addSprite(this, "STICKER ON TATTOO.png", kStickerPlace, 11);
    if (sticker_) {
        sticker_->setScale(0.8f);
        sticker_->setOpacity(kStickerStart);
    }
    napkin_ = createSprite(this, "NAPKIN ON SCREEN.png", napkinParking(), 12);
    removerItem_ = tattoo::addButton(
        this, "sticker-remover.png", [this](auto*) { tapStickerBtn(); }, Vec2(62.5f, 515));
    napkinItem_ = tattoo::addButton(
        this, "NAPKIN_BUTTON.png", [this](auto*) { tapNapkinBtn(); }, Vec2(62.5f, 680));
    done_ = tattoo::addButton(
        this, "DONE_BUTTON.png", [this](auto*) { tapDoneBtn(); }, Vec2(62.5f, 355));
    back_ = tattoo::addButton(
        this, "setting_prev.png", [this](auto*) { tapBackBtn(); }, Vec2(50, 970));
    hand_ = tattoo::addSprite(this, "Indication_Hand.png", Vec2(50, 710), 15);
    if (hand_) {
        hand_->setAnchorPoint(Vec2(0, 1));
    }
    pulseHand();
}

void SkingPartScene::pulseHand() {
    tattoo::pulseForever(hand_, 1.2f, 1.0f, 0.5f);
}

void SkingPartScene::setButtonsShown(bool shown) {
    // The back button is hidden through its parent, and onTouchEnded shows it the same way; the
    // two have to act on the same node or the button would stay hidden.
    setNodeVisible(back_ ? back_->parent() : nullptr, shown);
    setNodeVisible(level_, shown);
    setNodeVisible(previous_, shown);
}

void SkingPartScene::tapNapkinBtn() {
    // The napkin answers only while it is idle and still parked. Once sent in it has left its
    // parking place, so a second tap does nothing.
    if (!napkin_ || napkin_->runningActionCount() > 0 || napkin_->position() != napkinParking() ||
        stage_ != kNapkinStep) {
        return;
    }
    TapButtonSound();
    napkin_->runAction(engine::MoveTo::create(0.5f, Vec2(460, 610)));
    napkinActive_ = kNapkinIn;
    if (!hand_) {
        return;
    }
    hand_->stopAllActions();
    // Scale 0 hides the hand while the napkin flies in for half a second; the sequence brings it
    // back after one second and starts the rubbing motion.
    hand_->setScale(0);
    hand_->setPosition(460, 750);
    engine::Sprite* hand = hand_;
    hand_->runAction(engine::Sequence::create(
        {engine::Delay::create(1.0f), engine::ScaleTo::create(0, 1.0f),
         engine::Call::create([hand] {
             // Rubbing to and fro over the sticker.
             hand->runAction(engine::Forever::create(
                 engine::Sequence::create({engine::MoveTo::create(0.5f, Vec2(460, 750)),
                                           engine::MoveTo::create(0.5f, Vec2(460, 500))})));
         })}));
}

void SkingPartScene::tapStickerBtn() {
    if (stage_ != kRemoverStep) {
        return;
    }
    // This only arms the remover. The peeling itself happens in onTouchBegan, when the sticker is
    // touched.
    remover_ = kArmed;
    TapButtonSound();
    if (!hand_) {
        return;
    }
    hand_->stopAllActions();
    hand_->setScale(1.0f);
    hand_->runAction(engine::Sequence::create({engine::Place::create(Vec2(460, 590)),
                                               engine::Delay::create(0.5f),
                                               engine::Call::create([this] { pulseHand(); })}));
}

void SkingPartScene::tapDoneBtn() {
    TapButtonSound();
    engine::Director::instance().replaceScene(FinalViewScene::scene());
}

void SkingPartScene::tapBackBtn() {
    TapSound();
    engine::Director::instance().replaceScene(BoddyPartScene::scene());
}

void SkingPartScene::leave(engine::Sprite* button, bool toLevelScreen) {
    // The delay does nothing visible, but it gives the button a running action, which onTouchBegan
    // checks before it calls leave.
    button->runAction(engine::Delay::create(2.0f));
    quietSceneForLeaving(this);
    stopAllActions();
    TapSound();
    inputOffForLeaving();
    tattoo::pressOnce(button, 0.9f, 1.0f, 0.2f);
    // The scene changes 0.3 seconds later, which leaves time for the press to be seen.
    // toLevelScreen is captured by value because leave has returned by then.
    tattoo::runAfter(this, 0.3f, [toLevelScreen] {
        if (toLevelScreen) {
            demoClass::ShowFullScreenAd();
            replaceWithFade(0.1f, Activity::LevelScreen);
        } else {
            replaceWithRoundFade(1.0f, BoddyPartScene::scene());
        }
    });
}

bool SkingPartScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Positions of the sprites are in layer coordinates, and the layer may be squeezed to 0.8, so
    // the touch has to be converted before any hit test.
    touchPoint_ = toNodeSpace(touch->location());
    if (level_ && level_->runningActionCount() == 0 && hits(level_, touchPoint_)) {
        leave(level_, true);
        return false;
    }
    if (previous_ && previous_->runningActionCount() == 0 && hits(previous_, touchPoint_)) {
        leave(previous_, false);
        return false;
    }
    if (remover_ == kArmed && hits(sticker_, touchPoint_)) {
        TapButtonSound();
        sticker_->setOpacity(0);
        // Leaving kArmed stops further touches on the now invisible sticker from peeling it again,
        // and kPeeled makes the remover button refuse.
        remover_ = kUsed;
        stage_ = kPeeled;
        if (hand_) {
            hand_->setPosition(kParked);
        }
        tattoo::pulseForever(done_, 0.9f, 1.1f, 0.5f);
    }
    return true;
}

void SkingPartScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (napkinActive_ != kNapkinIn || !napkin_) {
        return;
    }
    // The napkin follows only while the finger is on it, and its position jumps to the finger. The
    // navigation buttons are hidden during the drag so that they are out of the way until
    // onTouchEnded.
    if (hits(napkin_, touchPoint_)) {
        napkin_->setPosition(touchPoint_);
        setButtonsShown(false);
        if (hand_) {
            hand_->stopAllActions();
            hand_->setPosition(kParked);
        }
    }
    // The napkin must cover the sticker's position with the finger still on it. Progress counts
    // move events, not distance or time.
    if (sticker_ && hits(napkin_, sticker_->position()) && hits(napkin_, touchPoint_)) {
        if (sticker_->opacity() < kRubbedIn) {
            sticker_->setOpacity(static_cast<uint8_t>(sticker_->opacity() + 3));
        } else {
            sticker_->setOpacity(255);
            rub_ = kRubbed;
        }
    }
}

void SkingPartScene::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    setNodeVisible(back_ ? back_->parent() : nullptr, true);
    setNodeVisible(previous_, true);
    if (rub_ == kRubbed) {
        rub_ = kNapkinSent;
        stage_ = kRemoverStep;
        if (napkin_) {
            // In a 768 by 1024 window the target is about (3750, 6667), well off screen and
            // different from napkinParking().
            napkin_->runAction(engine::MoveTo::create(
                2.0f, Vec2(window_.width / 1024 * 5000, window_.height / 768 * 5000)));
        }
        if (hand_) {
            hand_->stopAllActions();
            // A pulse that was stopped midway leaves the hand at an odd size, so the scale is
            // reset before the hand moves next to the remover button.
            hand_->setScale(1.0f);
            hand_->runAction(engine::Sequence::create(
                {engine::Delay::create(1.0f), engine::Place::create(Vec2(50, 550)),
                 engine::Call::create([this] { pulseHand(); })}));
        }
    }
    setNodeVisible(level_, true);
}

void SkingPartScene::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void SkingPartScene::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void SkingPartScene::DisableKeyBack() {
    keyListener_->setEnabled(false);
}
