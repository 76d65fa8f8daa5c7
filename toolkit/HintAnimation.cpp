/*
 * Points things out to the player by running engine actions on two sprites, a hand and a ring.
 * init adds both to the layer far away and at opacity 0; the methods that show one stop its old
 * actions, set its rotation and position, then start new ones that also raise its opacity. park
 * undoes this for either sprite. A sprite pointer stays null if its picture did not load, so each
 * public method that uses one copes with null. The scaling pair uses no sprite of the layer, only
 * the node it is given.
 */
#include "toolkit/HintAnimation.h"

#include "common/DesignScale.h"
#include "common/SceneFactory.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"

namespace {

constexpr engine::Vec2 kParkedAtStart{1000000, 1000000};
constexpr engine::Vec2 kParkedWhenHidden{10000, 100000};

float scaled(double k, float v) {
    // The product is taken in double and rounded once to float.
    return static_cast<float>(k * v);
}

// `repeat` rounds of `round`; nothing for a count below 1.
engine::Action* repeated(engine::Action* round, int repeat) {
    return repeat > 0 ? engine::Repeat::create(round, static_cast<unsigned>(repeat)) : nullptr;
}

engine::Action* fullOpacityAtOnce() {
    // With a duration of 0 this is a switch, not a fade. Placed after a delay, it keeps a parked
    // hand, at opacity 0, unseen until the delay has passed.
    return engine::FadeTo::create(0, 255);
}

}  // namespace

HintAnimation* HintAnimation::create() {
    return createLayer<HintAnimation>();
}

engine::Scene* HintAnimation::scene() {
    return createSceneWithLayer<HintAnimation>();
}

bool HintAnimation::init() {
    // If the base layer fails, no sprite is made and both pointers stay null.
    if (!engine::Layer::init()) {
        return false;
    }
    setTouchEnabled(true);
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    hand_ = addParkedSprite(kHandPicture, S());
    ring_ = addParkedSprite(kRingPicture, scaled(0.8, S()));
    return true;
}

engine::Sprite* HintAnimation::addParkedSprite(const char* file, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite == nullptr) {
        return nullptr;  // the engine has logged the file; that hint shows nothing
    }
    sprite->setScale(scale);
    sprite->setPosition(kParkedAtStart);
    addChild(sprite);
    // Only the opacity hides the sprite here; its visible flag is untouched, so whatever shows it
    // later must raise the opacity.
    sprite->setOpacity(0);
    return sprite;
}

void HintAnimation::OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeat, int moveTime) {
    if (hand_ == nullptr) {
        return;
    }
    // With SX = 2 the shift is 100, so x1 = 30 starts the slide at 130.
    const float shift = scaled(50, SX());
    const engine::Vec2 from{x1 + shift, y1};
    const engine::Vec2 to{x2 + shift, y2};
    hand_->stopAllActions();
    hand_->setRotation(static_cast<float>(handRotation_));
    hand_->setPosition(from);
    // The previous animation may have been stopped during its hidden gap, between Hide and Show.
    // This action makes the hand visible again once the delay is over.
    hand_->runAction(
        engine::Sequence::create({engine::Delay::create(delay), engine::Show::create()}));
    // The hand is hidden before it is placed back at the start, so the player sees movement in one
    // direction only. A round lasts moveTime + 0.2 seconds: three rounds with moveTime 2 take 6.6
    // seconds after the delay.
    engine::Action* round = engine::Sequence::create({
        engine::MoveTo::create(static_cast<float>(moveTime), to),
        engine::Hide::create(),
        engine::Place::create(from),
        engine::Delay::create(0.2f),
        engine::Show::create(),
    });
    hand_->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), fullOpacityAtOnce(), repeated(round, repeat)}));
}

void HintAnimation::TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2,
                                        int repeat, int moveTime) {
    if (hand_ == nullptr) {
        return;
    }
    const auto seconds = static_cast<float>(moveTime);
    hand_->stopAllActions();
    hand_->setRotation(static_cast<float>(handRotation_));
    // These rounds contain no Show, so a hand left hidden by a stopped one-way round must be made
    // visible here.
    hand_->setVisible(true);
    hand_->setPosition(x1, y1);
    // The second move ends where the first began, so rounds join without a jump. Each takes twice
    // moveTime: 3 rounds with moveTime 1 last 6 seconds.
    engine::Action* round = engine::Sequence::create(
        {engine::MoveTo::create(seconds, {x2, y2}), engine::MoveTo::create(seconds, {x1, y1})});
    hand_->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), fullOpacityAtOnce(), repeated(round, repeat)}));
}

void HintAnimation::park(engine::Sprite* sprite) {
    if (sprite == nullptr) {
        return;
    }
    // Actions stop first; one left running could move the sprite back or fade it in again.
    sprite->stopAllActions();
    sprite->setPosition(kParkedWhenHidden);
    sprite->setOpacity(0);
}

void HintAnimation::HideHint() {
    park(hand_);
}

void HintAnimation::HideRoundHint() {
    park(ring_);
}

void HintAnimation::BlinkHint(engine::Vec2 position) {
    if (hand_ == nullptr) {
        return;
    }
    // blinkFromHere only adds an action, so the old ones have to be stopped before it.
    hand_->stopAllActions();
    blinkFromHere(position);
}

void HintAnimation::BlinkHint(engine::Vec2 position, float delay) {
    if (hand_ == nullptr) {
        return;
    }
    hand_->setScale(0);
    hand_->stopAllActions();
    // The zero-time scale-up is what ends the wait. The blink's own clock starts at once: after a
    // delay of 2 seconds the hand appears 0.5 seconds into the second 1.5-second cycle, at full
    // opacity.
    hand_->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::ScaleTo::create(0, SX(), SY())}));
    // The blink joins the delayed scale-up instead of stopping it, so the hand shows only once
    // the delay has passed.
    blinkFromHere(position);
}

// Callers must have checked that hand_ is not null and stopped its old actions.
void HintAnimation::blinkFromHere(engine::Vec2 position) {
    hand_->setRotation(static_cast<float>(handRotation_));
    hand_->setVisible(true);
    hand_->setPosition(position);
    // One cycle is 0.5 + 0.5 + 0.3 + 0.2 = 1.5 seconds, and it repeats until the hand's actions
    // are stopped.
    hand_->runAction(engine::Forever::create(engine::Sequence::create({
        engine::FadeIn::create(0.5f),
        engine::Delay::create(0.5f),
        engine::FadeOut::create(0.3f),
        engine::Delay::create(0.2f),
    })));
}

void HintAnimation::RoundHint(engine::Vec2 position, float delay) {
    if (ring_ == nullptr) {
        return;
    }
    // Both sizes are fixed at the call: S = 2 gives a pulse between 1.6 and 0.6.
    const float wide = scaled(0.8, S());
    const float narrow = scaled(0.3, S());
    ring_->setScale(wide);
    ring_->stopAllActions();
    ring_->setLocalZOrder(100000);
    // This runs beside the endless pulse below, which does not wait: a parked ring pulses unseen
    // until the delay ends and the opacity jumps to 255.
    ring_->runAction(engine::Sequence::create({
        engine::Delay::create(delay),
        engine::FadeTo::create(0.01f, 255),
        engine::ScaleTo::create(0, wide),
    }));
    ring_->setRotation(static_cast<float>(handRotation_));
    ring_->setVisible(true);
    ring_->setPosition(position);
    ring_->runAction(engine::Forever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.5f, narrow),
        engine::Delay::create(0.01f),
        engine::ScaleTo::create(0.5f, wide),
        engine::Delay::create(0.01f),
    })));
}

void HintAnimation::setScalingEffect(engine::Node* target) {
    if (target == nullptr) {
        return;
    }
    const float s = S();
    // This ends every action on the node, not just an earlier pulse. Resetting the scale next
    // makes a node caught in mid-pulse start again from S.
    target->stopAllActions();
    target->setScale(s);
    target->runAction(engine::Forever::create(engine::Sequence::create({
        engine::ScaleTo::create(0.3f, scaled(1.1, s)),
        engine::ScaleTo::create(0.3f, s),
    })));
}

void HintAnimation::StopScalingEffect(engine::Node* target) {
    if (target == nullptr) {
        return;
    }
    target->stopAllActions();
    // The pulse can be cut at any size between S and 1.1 S, so the scale is put back by hand.
    target->setScale(S());
}
