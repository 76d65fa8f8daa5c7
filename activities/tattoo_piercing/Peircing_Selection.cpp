/*
 * Runs a row of cards of which one stands in the centre; the arrows slide to a neighbour and a tap
 * on a resting card chooses it. Two counters move together: centreIndex_ counts from 0 and picks
 * the card to slide, levelcount_ counts from 1 and drives the titles and arrows in Levelchange. A
 * choice is kept in PHASE_NO, and Navigation opens the play area a second later. The level, next
 * and previous buttons leave through leave, which first clears the pending actions and timers.
 * Running actions serve as locks: one on the centre card blocks the arrows, one on the background
 * blocks all input handled here.
 */
#include "activities/tattoo_piercing/Peircing_Selection.h"

#include "activities/tattoo_piercing/Playarea.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/ZorderLocal.h"

// The number of the chosen card, counted from 1, with 0 before any choice. It is a global, so it
// outlasts this layer.
int PHASE_NO = 0;

using engine::Vec2;

namespace {

constexpr const char* kCaller = "Peircing_Selection";
// Also the time for which the arrows ignore presses, since cardsMoving looks for the slide this
// starts.
constexpr float kSlideTime = 0.5f;
constexpr float kLeaveDelay = 0.3f;

engine::Size window() {
    return engine::Director::instance().windowSize();
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// Adds nothing and returns null when the picture cannot be loaded, so the result must be tested
// before use.
engine::Sprite* plainSprite(engine::Node* parent, const char* file, Vec2 at, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

void setMenuScale(engine::Menu* menu, float scale) {
    if (menu) {
        menu->setScale(scale);
    }
}

// Takes 0.2 s in all and ends at a scale of exactly 1, whatever scale the item had before.
void press(engine::Node* item) {
    if (item) {
        item->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.0f)}));
    }
}

void slide(engine::Node* card, Vec2 to) {
    if (card) {
        // The BackOut easing carries the card a little past its target before it settles there.
        card->runAction(engine::Ease::create(engine::EaseKind::BackOut,
                                             engine::MoveTo::create(kSlideTime, to)));
    }
}

// This and the two functions below capture nothing, so leave can take them as plain function
// pointers and call them after its delay.
void openLevelScreen() {
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
}

void openShoeDesigner() {
    replaceWithRoundFade(1.0f, Activity::Shoes);
}

void openTattooStudio() {
    replaceWithRoundFade(1.0f, Activity::Tattoo);
}

}  // namespace

engine::Scene* Peircing_Selection::createScene() {
    return createSceneWithLayer<Peircing_Selection>();
}

bool Peircing_Selection::init() {
    if (!Layer::init()) {
        return false;
    }
    PrenextCount = 1;
    reportScreenAndHidePopup(ScreenNames::Peircing_Selection);
    demoClass::VekPromotion_HideMoreButton();

    keyListener_ = listenForKeys(this, &Peircing_Selection::onKeyReleased);
    // Kept off until EnableKeyBack runs a second later; leave cancels that timer, so a quick exit
    // does not switch the listener back on.
    keyListener_->setEnabled(false);
    scheduleOnce(&Peircing_Selection::EnableKeyBack, 1.0f);
    touchListener_ =
        listenForTouches(this, &Peircing_Selection::onTouchBegan, &Peircing_Selection::onTouchMoved,
                         &Peircing_Selection::onTouchEnded);

    // Must be set before Create_PlayArea, which calls Levelchange, and must agree with the first
    // card being the one put in the centre.
    levelcount_ = 1;
    celebration_ = ParticleSetup::addTo(this, 100);
    const engine::Size w = window();
    centreSlot_ = Vec2(384 * SX(), 586);
    // The side slots lie a full window width from the middle: for a width of 768 the right one is
    // at 1152 and the left one at -384, both out of view.
    rightSlot_ = Vec2(1.5f * w.width, 586);
    leftSlot_ = Vec2(-0.5f * w.width, 586);

    background_ = plainSprite(this, "Piercing_bg.png", Vec2(w.width / 2, w.height / 2), 0);
    if (background_) {
        // The taller background offsets the 0.8 height that Create_PlayArea gives the layer on
        // isIphone5: 1.3 * 0.8 = 1.04.
        background_->setScale(SX(), isIphone5 ? 1.3f : 1.0f);
    }
    AddParticle(this, "newSnowPartical.plist", Vec2(w.width, w.height), false, false, 0);

    const float buttonY = w.height - 70 + static_cast<float>(I5_Height);
    levelButton_ = plainSprite(this, "levelBtn.png", Vec2(60, buttonY), 100);
    nextButton_ = plainSprite(this, "nextButton.png", Vec2(650, buttonY), 100);
    previousButton_ = plainSprite(this, "previousButton.png", Vec2(160, buttonY), 100);

    scheduleOnce(&Peircing_Selection::Start_Vocal, 1.0f);
    Create_PlayArea();
    return true;
}

void Peircing_Selection::update(float /*dt*/) {}

void Peircing_Selection::Create_PlayArea() {
    const engine::Size w = window();
    for (int k = 1; k <= kCardCount; ++k) {
        engine::Sprite* card = engine::Sprite::create(getFormatedString("Piercing_level%d.png", k));
        if (card) {
            card->setScale(SX(), SY());
            // Parks the card out of sight to the left, at x = -1024 for a window 1024 high.
            // slideIn gives it a proper starting place when its turn comes.
            card->setPosition(-w.height, 0);
            addChild(card);
        }
        // Stored even when null, so that card k stays at index k - 1.
        cards_[k - 1] = card;
    }
    if (cards_[0]) {
        cards_[0]->setPosition(centreSlot_);
    }
    for (int k = 1; k <= kCardCount; ++k) {
        engine::Sprite* title =
            createSprite(this, getFormatedString("Piercing_%d.png", k), 380 * SX(), 289 * SY());
        if (title) {
            // Titles start hidden; Levelchange below shows the one for the first card.
            title->setVisible(false);
        }
        titles_[k - 1] = title;
    }
    nextArrow_ = createButton(
        this, "Piercing_next.png", "Piercing_next.png",
        [this](engine::MenuItem*) { Next_Action(); }, 680, 553 * SY());
    previousArrow_ = createButton(
        this, "Piercing_prev.png", "Piercing_prev.png",
        [this](engine::MenuItem*) { Prev_Action(); }, 77 * SX(), 553 * SY());
    // Needs the titles and both arrows to exist already. With levelcount_ at 1 it hides the
    // previous arrow from the start.
    Levelchange();
    if (isIphone5) {
        setScaleY(0.8f);
    }
}

engine::Menu* Peircing_Selection::nextArrowMenu() const {
    // The cast is unchecked: it holds as long as createButton puts the item directly into a menu.
    return nextArrow_ ? static_cast<engine::Menu*>(nextArrow_->parent()) : nullptr;
}

engine::Menu* Peircing_Selection::previousArrowMenu() const {
    return previousArrow_ ? static_cast<engine::Menu*>(previousArrow_->parent()) : nullptr;
}

// The arrows hide through their menus: the items' own presses scale the items, and would bring
// an item scaled to 0 back within 0.2 s.
void Peircing_Selection::Levelchange() {
    engine::log("levelcount=%d", levelcount_);
    switch (levelcount_) {
        case 1:
            // The next arrow needs no change here: it is shown after the build, and card 2 has
            // already shown it on the way back.
            setMenuScale(previousArrowMenu(), 0);
            break;
        case 2:
            setMenuScale(previousArrowMenu(), 1);
            setMenuScale(nextArrowMenu(), 1);
            break;
        case 3:
            setMenuScale(previousArrowMenu(), 1);
            setMenuScale(nextArrowMenu(), 0);
            break;
        default:
            break;
    }
    for (int k = 1; k <= kCardCount; ++k) {
        engine::Sprite* t = title(k);
        if (!t) {
            continue;
        }
        // Shows the title of the current card and hides the others in the same pass.
        t->setVisible(k == levelcount_);
        if (k == levelcount_) {
            t->setPosition(380 * SX(), 289 * SY());
        }
    }
}

// Looking at the centre card is enough, because the outgoing and incoming slides start together
// and last equally long. A missing centre card counts as not moving.
bool Peircing_Selection::cardsMoving() const {
    const engine::Sprite* centre = cards_[centreIndex_];
    return centre && centre->runningActionCount() > 0;
}

// The background has no visible action of its own here; chooseCard starts a two-second delay on it
// purely as a timer. Without a background the answer is false.
bool Peircing_Selection::busy() const {
    return background_ && background_->runningActionCount() > 0;
}

void Peircing_Selection::Next_Action() {
    if (cardsMoving() || busy()) {
        return;
    }
    if (previousArrow_) {
        previousArrow_->setScale(1.0f);
    }
    press(nextArrow_);
    TapSound();
    // Sends the old card away while centreIndex_ still points at it; slideIn changes the index.
    // From the first card, index 0 goes left, levelcount_ becomes 2 and index 1 comes in from the
    // right.
    slide(cards_[centreIndex_], leftSlot_);
    int next = centreIndex_ + 1;
    ++levelcount_;
    Levelchange();
    if (next > kCardCount - 1) {
        next = 0;
    }
    slideIn(next, rightSlot_);
}

void Peircing_Selection::Prev_Action() {
    if (cardsMoving() || busy()) {
        return;
    }
    // The mirror of Next_Action: from the second card levelcount_ drops from 2 to 1, which hides
    // the previous arrow, index 1 goes right and index 0 comes in from the left.
    --levelcount_;
    Levelchange();
    press(previousArrow_);
    TapSound();
    slide(cards_[centreIndex_], rightSlot_);
    int next = centreIndex_ - 1;
    if (next < 0) {
        next = kCardCount - 1;
    }
    slideIn(next, leftSlot_);
}

// The new centre card comes in from `inSlot`.
void Peircing_Selection::slideIn(int newIndex, Vec2 inSlot) {
    // The index moves on even when the card is missing, so it stays in step with levelcount_.
    centreIndex_ = newIndex;
    if (engine::Sprite* card = cards_[centreIndex_]) {
        // The card may be parked or resting on the opposite side from an earlier slide, so it is
        // moved to the entry slot before it slides in.
        card->setPosition(inSlot);
        slide(card, centreSlot_);
    }
}

void Peircing_Selection::Start_Vocal(float /*dt*/) {
    // The intro names no voice line.
    engine::AudioEngine::instance().playEffect("");
}

// A change without a transition leaves the dispatcher as it was, so it is switched on here
// rather than left to the order of this frame's actions and timers.
void Peircing_Selection::Navigation(float /*dt*/) {
    dispatcher().setEnabled(true);
    engine::Director::instance().replaceScene(Playarea::scene());
}

void Peircing_Selection::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

// Touches

Vec2 Peircing_Selection::layerPoint(const engine::Touch* touch) const {
    return toNodeSpace(touch->location());
}

// Returns false when one of the three buttons was hit, even if its activity is not ready, and true
// otherwise.
bool Peircing_Selection::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = layerPoint(touch);
    // Once a card is chosen the buttons are ignored, so leaving cannot compete with the Navigation
    // already scheduled.
    if (busy()) {
        return true;
    }
    if (hits(levelButton_, touchPoint_)) {
        leave(levelButton_, &openLevelScreen);
        return false;
    }
    if (hits(nextButton_, touchPoint_)) {
        if (ActivityList::ready(Activity::Shoes, kCaller, kOtherButtonSound)) {
            PrenextCount = 1;
            leave(nextButton_, &openShoeDesigner);
        }
        return false;
    }
    if (hits(previousButton_, touchPoint_)) {
        if (ActivityList::ready(Activity::Tattoo, kCaller, kOtherButtonSound)) {
            PrenextCount = 1;
            leave(previousButton_, &openTattooStudio);
        }
        return false;
    }
    return true;
}

void Peircing_Selection::leave(engine::Sprite* button, void (*then)()) {
    engine::AudioEngine::instance().stopAllEffects();
    // Old actions and timers are cleared before the exit is started at the end of this method; in
    // the other order the exit itself would be stopped.
    stopAllActions();
    // Drops whatever is still waiting among EnableKeyBack, Start_Vocal and Navigation.
    unscheduleAllCallbacks();
    TapSound();
    TapEffect(button);
    keyListener_->setEnabled(false);
    touchListener_->setEnabled(false);
    inputOffForLeaving();
    runAction(
        engine::Sequence::create({engine::Delay::create(kLeaveDelay), engine::Call::create(then)}));
}

void Peircing_Selection::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = layerPoint(touch);
}

void Peircing_Selection::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = layerPoint(touch);
    engine::log("Peircing_Selection touch ended at x = %f, y = %f", touchPoint_.x, touchPoint_.y);
    if (busy()) {
        return;
    }
    for (int k = 1; k <= kCardCount; ++k) {
        const engine::Sprite* c = card(k);
        // A card that is still sliding has a running action and cannot be chosen; resting cards
        // off to the sides are out of the finger's reach.
        if (c && c->runningActionCount() == 0 && hits(c, touchPoint_)) {
            chooseCard(k);
            return;
        }
    }
}

// Expects the number of a card that exists, because card(k) is used below without a test; the loop
// in onTouchEnded makes sure of that.
void Peircing_Selection::chooseCard(int k) {
    if (background_) {
        // Two seconds outlast the one-second wait for Navigation, so a second choice cannot slip
        // in before the scene changes.
        background_->runAction(engine::Delay::create(2.0f));
    }
    // Stops touches for the whole game, not just this layer; the sequence below turns them on
    // again after a second.
    dispatcher().setEnabled(false);
    runAction(engine::Sequence::create({engine::Delay::create(1.0f), engine::Call::create([] {
                                            dispatcher().setEnabled(true);
                                        })}));
    engine::AudioEngine::instance().playEffect("particleSound.mp3");
    // Set before Navigation is scheduled, so the choice is in place when the play area is built.
    PHASE_NO = k;
    if (celebration_) {
        celebration_->ResetParticle(false, card(k)->position(), 0, false);
    }
    scheduleOnce(&Peircing_Selection::Navigation, 1.0f);
}

void Peircing_Selection::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Helpers nothing in the game calls

void Peircing_Selection::Touch_End_MovingSprite(engine::Sprite* sprite, Vec2 point) {
    // Touches stay off for 0.5 s, just longer than the 0.45 s move, so the sprite cannot be caught
    // on its way.
    Touch_Method(0.5f);
    if (sprite) {
        sprite->runAction(engine::Sequence::create(
            {engine::Ease::create(engine::EaseKind::BackOut, engine::MoveTo::create(0.45f, point)),
             ZorderLocal::create(1u)}));
    }
}

void Peircing_Selection::Touch_Method(float seconds) {
    DisableTouch();
    // The timer restores only this layer's touch listener; the shared dispatcher is not involved.
    scheduleOnce(&Peircing_Selection::EnableTouch, seconds);
}

void Peircing_Selection::EnableTouch(float /*dt*/) {
    touchListener_->setEnabled(true);
}

void Peircing_Selection::DisableTouch() {
    touchListener_->setEnabled(false);
}

void Peircing_Selection::Tap_Sound() {
    TapSound();
}

void Peircing_Selection::Entry_Sound() {
    engine::AudioEngine::instance().playEffect("");
}

void Peircing_Selection::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

// Counts from 1, unlike cards_. Null means either a number out of range or a card whose picture
// did not load.
engine::Sprite* Peircing_Selection::card(int k) const {
    return k >= 1 && k <= kCardCount ? cards_[k - 1] : nullptr;
}

engine::Sprite* Peircing_Selection::title(int k) const {
    return k >= 1 && k <= kCardCount ? titles_[k - 1] : nullptr;
}
