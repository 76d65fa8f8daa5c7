/*
 * Lets the player choose one of four pieces and step it through its pictures with a pair of
 * arrows. A touch is tried on the navigation buttons, then on the thumbnails, which move
 * selected_, and last on the selected piece's arrows, which lead to stepVariant. That method swaps
 * the picture, lets the shared rules settle which pieces are visible and writes the outcome to the
 * settings, where the second step reads it. Building the layer puts those settings back to their
 * start values, so each visit begins afresh.
 */
#include "activities/dressup_shoes_photo/ShoesDesigner.h"

#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "activities/dressup_shoes_photo/ShoesRules.h"
#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

ParticleSetup* parShoes = nullptr;

namespace {

constexpr float kArrowY = 395;

// Tells whether piece k has a picture for variant v. The arrows rely on this alone: no count of
// variants is kept, so the range ends at the first number without a file.
bool pieceFileExists(int k, int v) {
    return engine::Files::instance().exists(shoes::formatted(shoes::kPieceFormat, k, v));
}

void store(int index, int value) {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    settings.setInt(shoes::settingKey(index), value);
    settings.flush();
}

void setScaleOf(engine::Node* node, float scale) {
    if (node) {
        node->setScale(scale);
    }
}

void setOpacityOf(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

bool usableArrowAt(const engine::Sprite* arrow, Vec2 point) {
    return arrow && arrow->opacity() == ShoesDesigner::kUsableArrow && hits(arrow, point);
}

}  // namespace

engine::Scene* ShoesDesigner::createScene() {
    return createSceneWithLayer<ShoesDesigner>();
}

// The listeners come last, when the buttons, thumbnails, arrows and pieces that the touch handlers
// look up are in place.
bool ShoesDesigner::init() {
    if (!Layer::init()) {
        return false;
    }
    engine::log("Shoes designeer init..");
    reportScreenAndHidePopup(ScreenNames::ShoesDesigner);
    demoClass::VekPromotion_HideMoreButton();
    ParticleSetup::addTo(this, 100000, &parShoes);
    scheduleOnce(&ShoesDesigner::lable_vocal_come1, 1.0f);
    gate_.open();
    PrenextCount = 1;
    background_ = shoes::addSurroundings(this);
    const shoes::NavButtons buttons = shoes::addNavButtons(this, 768 - 50 * SX());
    home_ = buttons.home;
    next_ = buttons.next;
    previous_ = buttons.previous;
    createPanel();
    mainShoe_ = createSprite(this, shoes::kMainShoe, shoes::designPoint(386, 596, 30), 2);
    addPieces();
    storeStartVariants();
    squeezeForTallLayout(this, background_, shoes::kTallBackgroundScaleY);
    listenToInput();
    return true;
}

// Gives each piece a thumbnail on the panel and its own pair of arrows on this layer. The four
// pairs lie on the same two spots, so just one pair may have a scale other than 0.
void ShoesDesigner::createPanel() {
    panelLayer_ = shoes::addToolPanel(this, &panel_);
    const float thumbY = 220 * SY() - 3.0f * static_cast<float>(I5_Width);
    const Vec2 nextAt = shoes::designPoint(505, kArrowY, -static_cast<float>(I5_Width));
    const Vec2 previousAt = shoes::designPoint(264, kArrowY, -static_cast<float>(I5_Width));
    for (int k = 1; k <= shoes::kPieceCount; ++k) {
        thumbs_[k - 1] = createSprite(panelLayer_, getFormatedString(shoes::kThumbFormat, k),
                                      shoes::kThumbX[k - 1] * SX(), thumbY, 0);
        nextArrows_[k - 1] = createSprite(this, shoes::kVariantNext, nextAt, 0);
        previousArrows_[k - 1] = createSprite(this, shoes::kVariantPrevious, previousAt, 0);
        setOpacityOf(previousArrows_[k - 1], kSpentArrow);
        // A piece with a single variant has no step up to take.
        if (!pieceFileExists(k, 2)) {
            setOpacityOf(nextArrows_[k - 1], kSpentArrow);
        }
        showArrows(k - 1, 0);
    }
    showArrows(0, 1);
    shoes::setSelected(thumbs_[0], true);
    selected_ = 0;
}

void ShoesDesigner::addPieces() {
    for (int k = 1; k <= shoes::kPieceCount; ++k) {
        const shoes::PiecePlace& place = shoes::kPiecePlaces[k - 1];
        pieces_[k - 1] = createSprite(this, shoes::formatted(shoes::kPieceFormat, k, 1),
                                      shoes::designPoint(place.at.x, place.at.y), place.z);
        variants_[k - 1] = 1;
        if (pieces_[k - 1]) {
            pieces_[k - 1]->setTag(1);
        }
    }
    // Piece 3 can't be worn together with pieces 1 and 2, so it starts hidden. Its variant still
    // counts as 1, and a first step up takes it to 2.
    if (pieces_[2]) {
        pieces_[2]->setVisible(false);
    }
}

void ShoesDesigner::storeStartVariants() {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    for (int i = 0; i < shoes::kPieceCount; ++i) {
        settings.setInt(shoes::settingKey(i), shoes::kStartVariants[i]);
    }
    settings.flush();
}

// The key listener stays off for the first second, until EnabledKeyBack. The dispatcher belongs to
// the Director and outlives a scene, so it is switched on here in case leaving an earlier scene
// left it off.
void ShoesDesigner::listenToInput() {
    keyListener_ = listenForKeys(this, &ShoesDesigner::onKeyReleased);
    keyListener_->setEnabled(false);
    scheduleOnce(&ShoesDesigner::EnabledKeyBack, 1.0f);
    touchListener_ = listenForTouches(this, &ShoesDesigner::onTouchBegan,
                                      &ShoesDesigner::onTouchMoved, &ShoesDesigner::onTouchEnded);
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

int ShoesDesigner::variant(int k) const {
    return variants_[k - 1];
}

void ShoesDesigner::showArrows(int index, float scale) {
    setScaleOf(nextArrows_[index], scale);
    setScaleOf(previousArrows_[index], scale);
}

// Voices

void ShoesDesigner::lable_vocal_come1(float /*dt*/) {
    introId_ = shoes::playVoice(shoes::kPiecesIntro);
}

void ShoesDesigner::lable_vocal_come2(float /*dt*/) {
    shoes::playVoice(shoes::kPiecesDone);
}

// Runs repeatedly once AppritiationSound has scheduled it, and reads introId_ anew each time. An
// intro that starts after the player's first step is therefore cut off too.
void ShoesDesigner::unsh_label_vocal(float /*dt*/) {
    engine::AudioEngine::instance().stopEffect(introId_);
}

void ShoesDesigner::setTrueAppritiationSound(float /*dt*/) {
    gate_.open();
}

void ShoesDesigner::EnabledKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void ShoesDesigner::AppritiationSound() {
    // The intro stops from the next frame on, for the rest of the visit.
    schedule(&ShoesDesigner::unsh_label_vocal);
    const uint32_t r = engine::Random::game().arc4random() % shoes::kAppreciationLines.size();
    gate_.pass(this, shoes::kAppreciationLines[r]);
}

// Touches

bool ShoesDesigner::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (hits(home_, touchPoint_)) {
        shoes::leaveHome(home_, touchListener_, keyListener_, true);
        return false;
    }
    if (hits(next_, touchPoint_)) {
        goNext();
        return false;
    }
    if (hits(previous_, touchPoint_)) {
        goPrevious();
        return false;
    }
    // Thumbnails go first because they may change selected_. The arrows are then tested for the
    // piece that is selected after the tap.
    tapThumbnails();
    tapArrows();
    return true;
}

void ShoesDesigner::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void ShoesDesigner::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    shoes::logTouchEnd(touchPoint_);
    // One step is enough for a piece to count, whichever way it went. done_ keeps the effect and
    // the voice to one time per visit, and goNext doesn't wait for it.
    const bool allChanged = changed_[0] && changed_[1] && changed_[2] && changed_[3];
    if (allChanged && !done_) {
        done_ = true;
        if (next_) {
            ScaleInOutEffect(next_);
        }
        scheduleOnce(&ShoesDesigner::lable_vocal_come2, 0.15f);
    }
}

void ShoesDesigner::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void ShoesDesigner::goNext() {
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    TapEffect(next_);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    PrenextCount = 1;
    // The second step is built inside the callback, after the half second. Its init switches the
    // dispatcher on, which would undo the switching off above if it were built now.
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f),
         engine::Call::create([] { replaceWithRoundFade(1.0f, ShoesDesigner2::createScene()); })}));
}

void ShoesDesigner::goPrevious() {
    if (!ActivityList::ready(Activity::Piercing, "ShoesDesigner", kOtherButtonSound)) {
        return;
    }
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    TapEffect(previous_);
    PrenextCount = 1;
    shoes::pressThen(previous_, [] { replaceWithRoundFade(1.0f, Activity::Piercing); });
}

void ShoesDesigner::tapThumbnails() {
    // The thumbnails are children of the panel layer, so the point goes through world space into
    // that layer's coordinates. The arrows are children of this layer and use touchPoint_ as it
    // is.
    const Vec2 point = panelLayer_->toNodeSpace(toWorldSpace(touchPoint_));
    for (int k = 0; k < shoes::kPieceCount; ++k) {
        if (!shoes::isIdle(thumbs_[k]) || !hits(thumbs_[k], point)) {
            continue;
        }
        shoes::playVoice(kOtherButtonSound);
        showArrows(selected_, 0);
        shoes::setSelected(thumbs_[selected_], false);
        selected_ = k;
        showArrows(selected_, 1);
        shoes::setSelected(thumbs_[selected_], true);
    }
}

void ShoesDesigner::tapArrows() {
    if (usableArrowAt(nextArrows_[selected_], touchPoint_)) {
        stepVariant(+1);
    } else if (usableArrowAt(previousArrows_[selected_], touchPoint_)) {
        stepVariant(-1);
    }
}

// Expects +1 or -1 and an arrow that is still usable, which means the picture being stepped to
// exists. Example: piece 2 at variant 3 with +1 gives k = 2 and v = 4; the previous arrow becomes
// usable, and the next arrow is spent if there is no picture 5.
void ShoesDesigner::stepVariant(int direction) {
    const int k = selected_ + 1;
    shoes::playVoice(kOtherButtonSound);
    if (parShoes) {
        const Vec2 burst = shoes::kBurstPoints[selected_];
        parShoes->ResetParticle(false, shoes::designPoint(burst.x, burst.y), 0.1f, true);
    }
    changed_[selected_] = true;
    engine::Sprite* used = direction > 0 ? nextArrows_[selected_] : previousArrows_[selected_];
    engine::Sprite* opposite = direction > 0 ? previousArrows_[selected_] : nextArrows_[selected_];
    // The variant just left lies in the opposite direction, so that arrow has somewhere to go
    // again.
    setOpacityOf(opposite, kUsableArrow);
    const int v = variants_[selected_] + direction;
    variants_[selected_] = v;
    if (engine::Sprite* p = pieces_[selected_]) {
        p->setTag(v);
        p->setTexture(shoes::formatted(shoes::kPieceFormat, k, v));
    }
    AppritiationSound();
    std::array<bool, shoes::kPieceCount> shown{};
    for (int i = 0; i < shoes::kPieceCount; ++i) {
        shown[i] = pieces_[i] && pieces_[i]->isVisible();
    }
    // The stepped piece counts as shown before the rules run, even if it was hidden, as piece 3 is
    // at first. The rules then decide for the four pieces together, and their answer replaces the
    // visibility on screen.
    shown[selected_] = true;
    const shoes::StepOutcome outcome = shoes::variantStep(k, variants_, shown);
    for (int i = 0; i < shoes::kPieceCount; ++i) {
        if (pieces_[i]) {
            pieces_[i]->setVisible(outcome.shown[i]);
        }
    }
    for (const shoes::SettingWrite& w : outcome.writes) {
        store(w.index, w.value);
    }
    // Looks one step further the same way. Going down from 2 to 1 asks for picture 0, so the
    // previous arrow is spent as long as no such file exists.
    if (!pieceFileExists(k, v + direction)) {
        setOpacityOf(used, kSpentArrow);
    }
}

// Helpers nothing in the game calls

void ShoesDesigner::Tap_Sound() {
    shoes::playVoice(kOtherButtonSound);
}

// Switching off the dispatcher stops input for more than this layer's listener, so EnableTouch has
// to follow.
void ShoesDesigner::DisableTouch() {
    touchListener_->setEnabled(false);
    engine::Director::instance().eventDispatcher().setEnabled(false);
}

void ShoesDesigner::EnableTouch() {
    touchListener_->setEnabled(true);
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

void ShoesDesigner::DisableKeyBack() {
    keyListener_->setEnabled(false);
}
