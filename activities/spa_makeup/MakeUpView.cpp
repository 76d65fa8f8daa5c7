/*
 * Runs the make-up scene: a strip of category buttons at the bottom, a side panel of item
 * thumbnails and a face drawn from the shared look record. init builds the layers, applies the
 * stored look and hues, and listens for input once they exist. A touch is offered in turn to the
 * leaving buttons, the categories, the strip arrows, the panel arrows and the thumbnails. The
 * methods share the current category, the strip page and whether the panel is open. Choosing a
 * category or stepping an arrow switches the event dispatcher off through lockTouches until
 * touchOnOff runs.
 */
#include "activities/spa_makeup/MakeUpView.h"

#include <algorithm>

#include "activities/spa_makeup/MakeUpViewTables.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/MakeoverLook.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/SpriteWithHue.h"

ParticleSetup* particalPhase3 = nullptr;
int tempPhase3 = 0;

using engine::Vec2;
using makeup::categories;
using makeup::designXY;
using makeup::faceParts;
using makeup::storedHue;

namespace {

// An arrow's opacity is also its state: isActiveArrow accepts only kActive, so giving an arrow
// this value both dims it and stops it from acting.
constexpr uint8_t kInactive = 150;
constexpr uint8_t kActive = 255;
constexpr float kShownX = 690;
constexpr float kHairShownX = 706;
// Lies beyond the 750·SX line by which sendThumbnailsOut tells shown thumbnails from those already
// away; both shown columns lie before it.
constexpr float kOutX = 850;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

bool isActiveArrow(const engine::Node* arrow) {
    // An arrow that is still bouncing counts as inactive, so a quick second tap cannot start
    // another step on top of the first.
    return arrow && arrow->opacity() == kActive && arrow->runningActionCount() == 0;
}

// 0.1 s to 0.9 of the design scale and back with a back-out ease.
engine::Action* bounce() {
    return engine::Sequence::create(
        {engine::ScaleTo::create(0.1f, 0.9f * SX(), 0.9f * SY()),
         engine::Ease::create(engine::EaseKind::BackOut,
                              engine::ScaleTo::create(0.1f, SX(), SY()))});
}

// For ever: a 0.5 s pause, 0.5 s to 0.9 of the design scale, 0.5 s back with a back-out ease.
engine::Action* categoryPulse() {
    return engine::Forever::create(engine::Sequence::create(
        {engine::Delay::create(0.5f), engine::ScaleTo::create(0.5f, 0.9f * SX(), 0.9f * SY()),
         engine::Ease::create(engine::EaseKind::BackOut,
                              engine::ScaleTo::create(0.5f, SX(), SY()))}));
}

void bounceArrow(engine::Sprite* arrow) {
    arrow->runAction(bounce());
}

}  // namespace

engine::Scene* MakeUpView::scene() {
    return createSceneWithLayer<MakeUpView>();
}

bool MakeUpView::init() {
    if (!Layer::init()) {
        return false;
    }
    // Input is off during the build and comes back at the end of init. The failure return above
    // comes earlier, so a failed init leaves the dispatcher as it was.
    dispatcher().setEnabled(false);
    scheduleOnce(&MakeUpView::keyBackTouchOnOff, 2.0f);
    reportScreenAndHidePopup(ScreenNames::MakeUpView);
    PrenextCount = 2;

    ParticleSetup::addTo(this, 100000, &particalPhase3);
    const engine::Size window = engine::Director::instance().windowSize();
    background_ =
        createSprite(this, "MakeUp_BG_I-Pad-Size.png", window.width / 2, window.height / 2, 0);
    for (engine::ParticleSystem*& sparkle : sparkles_) {
        sparkle =
            AddParticle(this, "eventPartical1.plist", Vec2(100000, 100000), true, false, 10000);
        if (sparkle) {
            sparkle->setScale(SX(), SY());
        }
    }
    for (engine::Sprite*& fly : flies_) {
        fly = createSprite(this, "MakeUp_Lence_Use_3.png", 389 * SX(), 488 * SY(), 100);
        if (fly) {
            // Scale 0 keeps these sprites out of sight after the build.
            fly->setScale(0);
        }
    }
    createBottomPanel();
    createCharacter();
    addSlider();
    addButtons();
    applyStoredHues(false);
    scheduleOnce(&MakeUpView::touchOnOff, 1.0f);
    createRightSidePanel();

    stripPage_ = 0;
    setNodeOpacity(leftArrow_, kInactive);
    setNodeOpacity(upArrow_, kInactive);
    // The starting state has to agree with createRightSidePanel, which has just sent in the hair
    // thumbnails with the panel at its open place.
    currentCategory_ = Hair;
    panelOpen_ = true;
    if (buttons_[Hair]) {
        buttons_[Hair]->runAction(categoryPulse());
    }
    applyStoredHues(true);
    pulseWornThumbnails();
    voiceType_ = 1;
    squeezeForTallLayout(this, background_, 1.3f);
    scheduleOnce(&MakeUpView::setAudio, 0.5f);
    // onTouchBegan uses the strip, bottom and panel layers without a null check, so listening
    // starts only after they have been made.
    listenToInput();
    dispatcher().setEnabled(true);
    return true;
}

void MakeUpView::listenToInput() {
    listenForKeys(this, &MakeUpView::onKeyReleased);
    listenForTouches(this, &MakeUpView::onTouchBegan, &MakeUpView::onTouchMoved,
                     &MakeUpView::onTouchEnded);
}

void MakeUpView::createBottomPanel() {
    bottomLayer_ = engine::Layer::create();
    // Shifted down by I5_Height, while addButtons shifts the leaving buttons up by the same
    // amount.
    bottomLayer_->setPosition(0, static_cast<float>(-I5_Height));
    addChild(bottomLayer_, 3);
    stripLayer_ = engine::Layer::create();
    // The category buttons get a layer of their own so that stepStrip can slide them while the
    // arrows and the background stay still.
    bottomLayer_->addChild(stripLayer_, 2);
    stripBackground_ =
        createSprite(bottomLayer_, "MakeUp_Bottom_Penal.png", 385 * SX(), 100 * SY(), 1);
    rightArrow_ = createSprite(bottomLayer_, "MakeUp_BottomPanel_Right-Button.png", 735 * SX(),
                               220 * SY(), 10);
    leftArrow_ =
        createSprite(bottomLayer_, "MakeUp_BottomPanel_Left_Button.png", 37 * SX(), 220 * SY(), 10);
    for (int c = 0; c < kCategoryCount; ++c) {
        buttonPositions_[c] = categories()[c].strip.value();
        // Pictures are numbered from 1 and categories from 0, hence c + 1.
        buttons_[c] =
            createSprite(stripLayer_, getFormatedString("MakeUp_BottamPanel_%d.png", c + 1),
                         buttonPositions_[c], 0);
    }
}

void MakeUpView::createCharacter() {
    characterLayer_ = engine::Layer::create();
    characterLayer_->setPosition(25 * SX(), -60);
    addChild(characterLayer_, 1);
    for (int part = 0; part < kFacePartCount; ++part) {
        addCharacterPart(static_cast<FacePart>(part));
    }
    if (face_[RightLens]) {
        // showLookOnFace gives both lenses the same picture, so the right one is mirrored.
        face_[RightLens]->setFlippedX(true);
    }
    showLookOnFace();
    if (face_[LeftLens]) {
        // The resting places are taken once the parts have been positioned. doEyeRotation measures
        // from them and eyeRotationEnd returns to them.
        leftLensRest_ = face_[LeftLens]->position();
    }
    if (face_[RightLens]) {
        rightLensRest_ = face_[RightLens]->position();
    }
}

void MakeUpView::addCharacterPart(FacePart part) {
    const makeup::FacePartSpec& spec = faceParts()[part];
    // hueSprite casts the hair, earrings and hat parts to SpriteWithHue without checking, so the
    // table rows of those three parts need hue set.
    engine::Sprite* sprite =
        spec.hue ? SpriteWithHue::create(spec.picture) : engine::Sprite::create(spec.picture);
    if (!sprite) {
        // The part's entry in face_ is not filled in this case, which is why the users of face_
        // test for null.
        return;
    }
    sprite->setPosition(spec.position.value());
    const Vec2 scale = spec.scale.value();
    sprite->setScale(scale.x, scale.y);
    // Draw order follows the order of FacePart, starting at 1, so reordering that enum changes
    // which part covers which.
    characterLayer_->addChild(sprite, part + 1);
    face_[part] = sprite;
}

// Each category's face picture as the look record has it.
void MakeUpView::showLookOnFace() {
    for (int c = 0; c < kCategoryCount; ++c) {
        const makeup::CategorySpec& spec = categories()[c];
        const bool worn = *spec.items.worn.item != spec.noneValue;
        // Lenses names two parts, the left lens from the table and then the right one. Any other
        // category names its one part twice, and the second pass just repeats the first.
        for (FacePart part : {spec.face, c == Lenses ? RightLens : spec.face}) {
            engine::Sprite* sprite = face_[part];
            if (!sprite) {
                continue;
            }
            // A category without a bare picture is hidden first and shown again only if something
            // is worn. One that has a bare picture keeps the sprite as it was built when nothing
            // is worn.
            if (!spec.items.worn.bare) {
                sprite->setVisible(false);
            }
            if (worn) {
                sprite->setTexture(
                    getFormatedString(spec.items.worn.pattern, *spec.items.worn.item));
                sprite->setVisible(true);
            }
        }
    }
}

void MakeUpView::addSlider() {
    slider_ = createHueSlider(this, Vec2(75 * SX(), 510 * SY()),
                              [this](engine::Slider* sender) { valueChanged(sender); });
}

void MakeUpView::addButtons() {
    const float top = static_cast<float>(I5_Height);
    next_ = createSprite(this, "nextButton.png", 47 * SX(), 880 * SY() + top, 100);
    previous_ = createSprite(this, "previousButton.png", 47 * SX(), 810 * SY() + top, 100);
    home_ = createSprite(this, "levelBtn.png", 47 * SX(), 986 * SY() + top, 100);
}

// Hair and earrings take their hue only when it is not 0; the hat takes a 0 as well unless
// hatOnlyWhenTinted is set. Only the hair hue goes to the slider, because the scene opens on the
// hair category.
void MakeUpView::applyStoredHues(bool hatOnlyWhenTinted) {
    if (SetHairColor != 0) {
        if (face_[HairPart]) {
            hueSprite(Hair)->setHue(SetHairColor);
        }
        setSliderValue(SetHairColor);
    }
    if (SetEaringColor != 0 && face_[EarringsPart]) {
        hueSprite(Earrings)->setHue(SetEaringColor);
    }
    if ((!hatOnlyWhenTinted || SetHetColor != 0) && face_[HatPart]) {
        hueSprite(Hat)->setHue(SetHetColor);
    }
}

void MakeUpView::pulseWornThumbnails() {
    for (int c = 0; c < kCategoryCount; ++c) {
        const makeup::CategorySpec& spec = categories()[c];
        const int item = *spec.items.worn.item;
        // Where noneValue is 1, item 1 means nothing worn, so 1 is skipped and 3 pulses. Elsewhere
        // any item above 0 counts, so 1 pulses too. The range test that follows keeps the item
        // within the thumbnails.
        const bool worn = spec.noneValue == 1 ? item != 1 : item > 0;
        if (worn && item >= 1 && item <= kItemCount) {
            pulseWorn(c, item);
        }
    }
}

void MakeUpView::createRightSidePanel() {
    panelLayer_ = engine::Layer::create();
    // This is the open place of the panel: chooseCategory slides it back here, and
    // closeRightSidePanel moves it 200·SX to the right.
    panelLayer_->setPosition(0, -I5_Height - 20 * SY());
    addChild(panelLayer_, 3);
    panelBackground_ =
        createSprite(panelLayer_, "MakeUp_RightSidePanel_.png", 692 * SX(), 693 * SY(), 1);
    upArrow_ = createSprite(panelLayer_, "MakeUp_RightSidePanel_Up_Button.png", 689 * SX(),
                            1022 * SY(), 10);
    downArrow_ = createSprite(panelLayer_, "MakeUp_RightSidePanel_Down_Button.png", 689 * SX(),
                              374 * SY(), 10);
    for (int c = 0; c < kCategoryCount; ++c) {
        const makeup::CategorySpec& spec = categories()[c];
        thumbLayers_[c] = engine::Layer::create();
        panelLayer_->addChild(thumbLayers_[c], 2);
        const float x = (c == Hair ? 830 : kOutX) * SX();
        const Vec2 scale = spec.built.value();
        for (int item = 1; item <= kItemCount; ++item) {
            engine::Sprite* thumb =
                createSprite(thumbLayers_[c], getFormatedString(spec.items.thumbPicture, item), x,
                             makeup::thumbnailY(c, item), 0);
            thumbs_[c][item - 1] = thumb;
            if (!thumb) {
                continue;
            }
            thumb->setScale(scale.x, scale.y);
            // Earlier items are still created, so that item n stays at index n - 1, but they are
            // hidden and parked. Page slides change only x, so the y of 100000 keeps them away
            // even when a slide includes them.
            if (item < spec.firstItem) {
                thumb->setPosition(100000, 100000);
                thumb->setVisible(false);
                thumb->setOpacity(0);
            }
        }
    }
    for (int item = 1; item <= 5; ++item) {
        if (engine::Sprite* thumb = thumbnail(Hair, item)) {
            // The delays make the column arrive one by one: item 1 starts at 0.15 s and item 5 at
            // 0.35 s, each taking 0.2 s.
            thumb->runAction(engine::Sequence::create(
                {engine::Delay::create((item - 1) * 0.05f + 0.15f),
                 engine::Ease::create(
                     engine::EaseKind::SineOut,
                     engine::MoveTo::create(0.2f, Vec2(kShownX * SX(), thumb->positionY())))}));
        }
    }
}

void MakeUpView::valueChanged(engine::Slider* sender) {
    SpriteWithHue* item = hueSprite(currentCategory_);
    float* stored = storedHue(currentCategory_);
    // No stored hue means the category cannot be tinted, so the slider's value is dropped.
    if (!stored) {
        return;
    }
    const float value = sender->value();
    // A missing face sprite does not stop the value from being stored, so the look record still
    // follows the slider.
    if (item) {
        item->setHue(value);
    }
    *stored = value;
}

void MakeUpView::touchOnOff(float /*dt*/) {
    setTouchEnabled(true);
    dispatcher().setEnabled(true);
}

void MakeUpView::keyBackTouchOnOff(float /*dt*/) {
    setKeypadEnabled(true);
}

void MakeUpView::TouchOff() {
    dispatcher().setEnabled(false);
}

void MakeUpView::lockTouches(float seconds) {
    // This blocks events for the whole dispatcher, not just this layer, so each lock depends on
    // touchOnOff running later to end it.
    dispatcher().setEnabled(false);
    scheduleOnce(&MakeUpView::touchOnOff, seconds);
}

bool MakeUpView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 location = touch->location();
    const Vec2 point = toNodeSpace(location);
    lastTouch_ = point;
    navigate(point);
    // Each test gets the touch in the space of the layer that holds its sprites, because the strip
    // and the panel move independently of this layer.
    if (chooseCategoryAt(stripLayer_->toNodeSpace(location))) {
        return true;
    }
    if (stepStrip(bottomLayer_->toNodeSpace(location))) {
        return true;
    }
    const Vec2 panelPoint = panelLayer_->toNodeSpace(location);
    if (stepThumbnailPage(panelPoint)) {
        return true;
    }
    if (tapThumbnailAt(panelPoint)) {
        checkAllToolComplete();
    }
    return true;
}

void MakeUpView::navigate(Vec2 point) {
    if (hits(next_, point)) {
        leaveFor(next_, Activity::Dressup);
    } else if (hits(previous_, point)) {
        if (ActivityList::ready(Activity::Spa, "MakeUpView", kOtherButtonSound)) {
            leaveFor(previous_, Activity::Spa);
        }
    } else if (hits(home_, point)) {
        goHome();
    }
}

// Next and previous: the neighbouring activity under the round fade, input off until it is shown.
void MakeUpView::leaveFor(engine::Sprite* button, Activity next) {
    // Built first: the scene's build may switch input on, and leaving switches it off.
    engine::Scene* scene = ActivityList::createScene(next);
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(button);
    inputOffForLeaving();
    PrenextCount = 2;
    replaceWithRoundFade(0.6f, scene);
}

void MakeUpView::goHome() {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(home_);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    // Comes last because the call above is given an activity and not a finished scene, and a
    // scene's build may switch input on.
    inputOffForLeaving();
}

// Returns true when the touch ends here.
bool MakeUpView::chooseCategoryAt(Vec2 stripPoint) {
    for (int c = 0; c < kCategoryCount; ++c) {
        if (hits(buttons_[c], stripPoint)) {
            TapButtonSound();
            return chooseCategory(c);
        }
    }
    return false;
}

// Tapping the category that is already open only bounces its button and ends the touch. Any other
// choice opens the panel, moves the pulse and the slider to the new category and exchanges the
// thumbnails; it returns false, so onTouchBegan carries on with its later tests.
bool MakeUpView::chooseCategory(int category) {
    if (category == currentCategory_ && panelOpen_) {
        lockTouches(0.5f);
        engine::Sprite* button = buttons_[category];
        button->stopAllActions();
        // The pulse may have been stopped halfway, so the button is put back to the design scale
        // before it bounces.
        button->setScale(SX(), SY());
        button->runAction(bounce());
        return true;
    }
    lockTouches(1.0f);
    panelOpen_ = true;
    panelLayer_->runAction(engine::Ease::create(
        engine::EaseKind::SineOut, engine::MoveTo::create(0.5f, Vec2(0, -I5_Height - 20 * SY()))));
    if (engine::Sprite* previous = buttons_[currentCategory_]) {
        previous->stopAllActions();
        previous->setScale(SX(), SY());
    }
    // Set before showSliderFor, because valueChanged works on this field: a slider event from here
    // on belongs to the new category.
    currentCategory_ = category;
    showSliderFor(category);
    if (engine::Sprite* button = buttons_[category]) {
        // Both actions change the scale without clashing: the pulse opens with a 0.5 s pause, and
        // the bounce is over in 0.2 s.
        button->runAction(categoryPulse());
        button->runAction(bounce());
    }
    // A newly chosen category starts on page 1, where only the down arrow has somewhere to go.
    setNodeOpacity(downArrow_, kActive);
    setNodeOpacity(upArrow_, kInactive);
    sendThumbnailsOut();
    bringThumbnailsIn(category);
    return false;
}

void MakeUpView::showSliderFor(int category) {
    float* stored = storedHue(category);
    if (!stored) {
        setSliderShown(false);
        return;
    }
    // Hair shows the slider once it has a hue. Earrings and hat go by their own set numbers
    // instead, so their slider can be shown while the hue is still 0.
    const bool show = category == Hair       ? SetHairColor != 0
                      : category == Earrings ? earingNoSet != 0
                                             : hetNoSet != 0;
    setSliderShown(show);
    if (show && hueSprite(category)) {
        hueSprite(category)->setHue(*stored);
    }
    setSliderValue(show ? *stored : 0);
}

void MakeUpView::sendThumbnailsOut() {
    int sent = 0;
    for (int item = 1; item <= kItemCount; ++item) {
        for (int c = 0; c < kCategoryCount; ++c) {
            engine::Sprite* thumb = thumbnail(c, item);
            // Shown thumbnails are found by their place, so the category that is leaving need not
            // be known. Those waiting at kOutX or parked far off fail the test.
            if (thumb && thumb->positionX() < 750 * SX()) {
                ++sent;
                // sent is raised first, so the first thumbnail leaves after 0.05 s and the third
                // after 0.15 s.
                moveThumbnail(thumb, sent * 0.05f, kOutX, designXY(0.2f));
                // Ends the search for this item number, so at most one category's thumbnail leaves
                // for each number.
                break;
            }
        }
    }
}

void MakeUpView::bringThumbnailsIn(int category) {
    const float x = category == Hair ? kHairShownX : kShownX;
    const Vec2 scale = categories()[category].page1.value();
    // Page 2 stays outside until the down arrow is used.
    for (int item = 1; item <= makeup::lastOfPage1(category); ++item) {
        moveThumbnail(thumbnail(category, item), (item - 1) * 0.05f + 0.15f, x, scale);
    }
}

void MakeUpView::moveThumbnail(engine::Sprite* thumb, float delay, float x, Vec2 scale) {
    if (!thumb) {
        return;
    }
    // Only x changes: the target takes the y the thumbnail has at the time of this call. The slide
    // and the resize run together for 0.2 s after the delay.
    thumb->runAction(engine::Sequence::create(
        {engine::Delay::create(delay),
         engine::Parallel::create(
             {engine::Ease::create(
                  engine::EaseKind::SineOut,
                  engine::MoveTo::create(0.2f, Vec2(x * SX(), thumb->positionY()))),
              engine::ScaleTo::create(0.2f, scale.x, scale.y)})}));
}

bool MakeUpView::stepStrip(Vec2 bottomPoint) {
    const bool left = hits(leftArrow_, bottomPoint) && isActiveArrow(leftArrow_);
    const bool right = !left && hits(rightArrow_, bottomPoint) && isActiveArrow(rightArrow_);
    if (!left && !right) {
        return false;
    }
    TapSound();
    // One strip page is 768·SX wide. The left arrow moves the buttons to the right, bringing the
    // previous page into view.
    stripLayer_->runAction(engine::MoveBy::create(0.2f, Vec2((left ? 768 : -768) * SX(), 0)));
    // After a step there is always a page to go back to, so the opposite arrow becomes active.
    setNodeOpacity(left ? rightArrow_ : leftArrow_, kActive);
    stripPage_ += left ? -1 : 1;
    lockTouches(1.0f);
    // Pages run from 0 to 3: a step right from 2 reaches 3 and dims the right arrow, and a step
    // left from 1 reaches 0 and dims the left one.
    if (stripPage_ == (left ? 0 : 3)) {
        setNodeOpacity(left ? leftArrow_ : rightArrow_, kInactive);
    }
    bounceArrow(left ? leftArrow_ : rightArrow_);
    return true;
}

bool MakeUpView::stepThumbnailPage(Vec2 panelPoint) {
    const bool up = hits(upArrow_, panelPoint) && isActiveArrow(upArrow_);
    const bool down = !up && hits(downArrow_, panelPoint) && isActiveArrow(downArrow_);
    if (!up && !down) {
        return false;
    }
    TapSound();
    lockTouches(1.0f);
    // There are just two thumbnail pages, so the arrows swap states and one of them is active
    // after each step.
    setNodeOpacity(upArrow_, up ? kInactive : kActive);
    setNodeOpacity(downArrow_, up ? kActive : kInactive);
    bounceArrow(up ? upArrow_ : downArrow_);
    if (up) {
        rightSideUpArrowSelect();
    } else {
        rightSideDownArrowSelect();
    }
    return true;
}

void MakeUpView::rightSideUpArrowSelect() {
    const int c = currentCategory_;
    int handled = 0;
    // Counts down from the last item while handled counts up the delay, so the thumbnails move in
    // the reverse of the order used by the down arrow.
    for (int item = kItemCount; item >= 1; --item, ++handled) {
        const bool page1 = makeup::isOnPage1(c, item);
        moveThumbnail(thumbnail(c, item), handled * 0.05f, page1 ? kShownX : kOutX,
                      page1 ? categories()[c].page1.value() : designXY(0.2f));
    }
}

void MakeUpView::rightSideDownArrowSelect() {
    const int c = currentCategory_;
    for (int item = 1; item <= kItemCount; ++item) {
        const bool page1 = makeup::isOnPage1(c, item);
        // Page 1 shrinks and leaves while page 2 comes in at its own scale. The delay follows the
        // item number across both pages: item 1 starts at once and item 4 after 0.15 s.
        moveThumbnail(thumbnail(c, item), (item - 1) * 0.05f, page1 ? kOutX : kShownX,
                      page1 ? designXY(0.2f) : categories()[c].page2.value());
    }
}

void MakeUpView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    doEyeRotation(toNodeSpace(touch->location()));
}

void MakeUpView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    const Vec2 point = toNodeSpace(touch->location());
    eyeRotationEnd();
    ++tempPhase3;
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", point.x, point.y);
    engine::log("_bottomSideSelectesNo_INT : %d", currentCategory_);
}

void MakeUpView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void MakeUpView::doEyeRotation(Vec2 point) {
    // The lenses follow the finger only above 250·SY and left of 630·SX. Elsewhere they stay where
    // the last move put them until eyeRotationEnd.
    if (point.y <= 250 * SY() || point.x >= 630 * SX()) {
        return;
    }
    if (face_[LeftLens]) {
        // The offset is always taken from the resting place, so moves do not add up: a finger 200
        // units away shifts the lens by 1.8.
        face_[LeftLens]->setPosition(leftLensRest_ + (point - leftLensRest_) * 0.009f);
    }
    if (face_[RightLens]) {
        face_[RightLens]->setPosition(rightLensRest_ + (point - rightLensRest_) * 0.009f);
    }
}

void MakeUpView::eyeRotationEnd() {
    if (face_[LeftLens]) {
        face_[LeftLens]->setPosition(leftLensRest_);
    }
    if (face_[RightLens]) {
        face_[RightLens]->setPosition(rightLensRest_);
    }
}

void MakeUpView::zoomInZoomOut(float /*dt*/) {
    const uint32_t r = engine::Random::game().arc4random();
    // An open panel offers any thumbnail of the current category; otherwise one of the two buttons
    // on the current strip page is picked, index 4 or 5 on page 2. The minimum keeps the index
    // valid when the last page has a single button.
    engine::Sprite* target =
        panelOpen_
            ? thumbnail(currentCategory_, static_cast<int>(r % kItemCount) + 1)
            : buttons_[std::min(kCategoryCount - 1, stripPage_ * 2 + static_cast<int>(r % 2))];
    if (target) {
        // The second factor is the inverse of the first, so the sprite returns to whatever scale
        // it had before.
        target->runAction(engine::Sequence::create(
            {engine::ScaleBy::create(0.15f, 1.1f), engine::ScaleBy::create(0.15f, 1 / 1.1f)}));
    }
}

void MakeUpView::closeRightSidePanel() {
    // With this cleared, tapping the current category's button opens the panel again and does not
    // merely bounce the button.
    panelOpen_ = false;
    panelLayer_->runAction(engine::Ease::create(
        engine::EaseKind::SineOut,
        engine::MoveTo::create(0.5f, Vec2(200 * SX(), -I5_Height - 20 * SY()))));
    // Runs beside the slide: at 0.4 s, shortly before the slide's 0.5 s are over, the thumbnails
    // jump to the outer column, ready for bringThumbnailsIn.
    panelLayer_->runAction(
        engine::Sequence::create({engine::Delay::create(0.4f), engine::Call::create([this] {
                                      for (auto& row : thumbs_) {
                                          for (engine::Sprite* thumb : row) {
                                              if (thumb) {
                                                  thumb->setPositionX(kOutX * SX());
                                              }
                                          }
                                      }
                                  })}));
}

// EyeWhites serves as the mark for a category without a hue and becomes null. A missing sprite
// stays null through the cast, so valueChanged covers both cases with one test.
SpriteWithHue* MakeUpView::hueSprite(int category) const {
    const FacePart part = category == Hair       ? HairPart
                          : category == Earrings ? EarringsPart
                          : category == Hat      ? HatPart
                                                 : EyeWhites;
    return part == EyeWhites ? nullptr : static_cast<SpriteWithHue*>(face_[part]);
}

void MakeUpView::setSliderShown(bool shown) {
    if (slider_) {
        // The slider is hidden by its scale alone, so its value and its callback stay in place.
        slider_->setScale(shown ? 1.0f : 0.0f);
    }
}

void MakeUpView::setSliderValue(float value) {
    if (slider_) {
        slider_->setValue(value);
    }
}

std::vector<engine::Node*> MakeUpView::shareHiddenNodes() const {
    return {next_,       previous_,   home_,        leftArrow(),   rightArrow(), upArrow(),
            downArrow(), hueSlider(), stripLayer(), bottomLayer(), panelLayer()};
}
