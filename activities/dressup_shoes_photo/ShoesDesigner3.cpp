/*
 * Builds the decorating scene and turns each touch into a button press, a new sticker or a drag. A
 * touch is offered first to the navigation buttons, then to the page arrows and tabs, and last to
 * the sticker buttons and the placed stickers. Stickers are known by their tags: nextTag_ only
 * grows, and a sticker takes a fresh tag when placed and again when dropped, so the highest tag is
 * the latest one handled. Once a sticker button has been used on both tabs, the end of a touch
 * sets off the celebration, once per scene.
 */
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"

#include "activities/dressup_shoes_photo/ShoesDesigner2.h"
#include "activities/dressup_shoes_photo/ShoesRules.h"
#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

namespace {

// Far above the pager's layer, which is added at 10, so the burst is drawn over the panels.
constexpr int kDoneZ = 100000;

// The result is unsigned, so its remainder by a table's size is always a valid index.
uint32_t randomNumber() {
    return engine::Random::game().arc4random();
}

}  // namespace

engine::Scene* ShoesDesigner3::createScene() {
    return createSceneWithLayer<ShoesDesigner3>();
}

bool ShoesDesigner3::init() {
    if (!Layer::init()) {
        return false;
    }
    PrenextCount = 1;
    engine::log("Shoes designeer 3 init..");
    reportScreenAndHidePopup(ScreenNames::ShoesDesigner3);
    demoClass::VekPromotion_HideMoreButton();
    background_ = shoes::addSurroundings(this);
    gate_.open();
    // Has to run before addStickerHolder, which uses shoe_ as the stencil and falls back to a
    // plain node when it is null.
    addShoe();
    const shoes::NavButtons buttons = shoes::addNavButtons(this, 718 * SX());
    home_ = buttons.home;
    next_ = buttons.next;
    previous_ = buttons.previous;
    addStickerHolder();
    createLeftPanel();
    createRightPanel();
    // An empty tag range: pickSticker accepts tags from lowestTag_ up to but not including
    // nextTag_, so nothing can be picked before the first sticker is placed.
    lowestTag_ = nextTag_ = kFirstTag;
    scheduleOnce(&ShoesDesigner3::sound_start, 1.5f);
    squeezeForTallLayout(this, background_, shoes::kTallBackgroundScaleY);
    listenToInput();
    return true;
}

// The picture the second step last wrote, read afresh: a cached copy may be an older shoe. A
// file that cannot be decoded counts as missing (the engine logs it).
void ShoesDesigner3::addShoe() {
    const std::string path = engine::Files::instance().writablePath() + shoes::kShoeFile;
    if (!engine::Files::instance().exists(path)) {
        return;
    }
    engine::TextureCache::instance().removeTextureForKey(path);
    shoe_ = engine::Sprite::create(path);
    if (shoe_) {
        const engine::Size window = engine::Director::instance().windowSize();
        shoe_->setPosition(window.width / 2, window.height / 2);
        addChild(shoe_, 0);
    }
}

// Without a shoe the stickers are drawn unclipped, so that they still show.
void ShoesDesigner3::addStickerHolder() {
    if (shoe_) {
        engine::ClippingNode* clip = engine::ClippingNode::create(shoe_);
        if (clip) {
            clip->setAlphaThreshold(kClipThreshold);
        }
        // A failed create leaves stickers_ null. The methods that place, move, drop or pick
        // stickers check for that, so the scene still runs without them.
        stickers_ = clip;
    } else {
        stickers_ = engine::Node::create();
    }
    if (stickers_) {
        addChild(stickers_, 0);
    }
}

void ShoesDesigner3::createLeftPanel() {
    leftPanel_ = shoes::addToolPanel(this, &leftPanelPicture_);
    shoes::addTabs(leftPanel_, shoes::kStickerTabs, tabs_);
}

void ShoesDesigner3::createRightPanel() {
    pager_.build(this, shoes::kStickerPager, shoes::kStickerIconFormat, shoes::kStickerFirst[0]);
}

void ShoesDesigner3::listenToInput() {
    keyListener_ = listenForKeys(this, &ShoesDesigner3::onKeyReleased);
    // Keys stay off for the first second, until EnabledKeyBack runs.
    keyListener_->setEnabled(false);
    scheduleOnce(&ShoesDesigner3::EnabledKeyBack, 1.0f);
    touchListener_ = listenForTouches(this, &ShoesDesigner3::onTouchBegan,
                                      &ShoesDesigner3::onTouchMoved, &ShoesDesigner3::onTouchEnded);
    // The dispatcher belongs to the director and outlives a scene, so input turned off on leaving
    // another step has to be turned on again here.
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

// A picture that cannot be loaded uses up no tag. Otherwise the first sticker gets tag 10000, the
// second 10001, and so on.
void ShoesDesigner3::AddSticker(const std::string& file) {
    engine::Sprite* sticker = engine::Sprite::create(file);
    if (!sticker || !stickers_) {
        return;
    }
    stickers_->addChild(sticker, kStickerZ, nextTag_);
    sticker->setPosition(384 * SX(), 512 * SY());
    ++nextTag_;
}

// Voices

void ShoesDesigner3::AppritiationSound2() {
    // Half of the calls end here without reaching the gate. The other half draw again among six
    // entries, one of them null, so 1 call in 12 draws the silent entry.
    if (randomNumber() % 2 == 0) {
        return;
    }
    gate_.pass(this, shoes::kStickerLines[randomNumber() % shoes::kStickerLines.size()]);
}

void ShoesDesigner3::AppritiationSound1() {
    // Cuts the intro off even when the draw below then plays no line.
    unsh_label_vocal();
    if (randomNumber() % 2 == 0) {
        return;
    }
    gate_.pass(this, shoes::kOtherStickerLines[randomNumber() % shoes::kOtherStickerLines.size()]);
}

void ShoesDesigner3::sound_start(float /*dt*/) {
    // The id is kept so that unsh_label_vocal can stop this one voice and leave other sounds
    // playing.
    introId_ = shoes::playVoice(shoes::kStickerIntro);
}

void ShoesDesigner3::lable_vocal_come2(float /*dt*/) {
    shoes::playVoice(shoes::kStickersDone);
}

void ShoesDesigner3::setTrueAppritiationSound(float /*dt*/) {
    gate_.open();
}

void ShoesDesigner3::EnabledKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void ShoesDesigner3::unsh_label_vocal() {
    engine::AudioEngine::instance().stopEffect(introId_);
}

// Touches

bool ShoesDesigner3::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (hits(home_, touchPoint_)) {
        shoes::leaveHome(home_, touchListener_, keyListener_, false);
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
    // touchPoint_ is in this layer's space. Each panel has a space of its own, so the point goes
    // through world space before it is tested there.
    const Vec2 left = leftPanel_->toNodeSpace(toWorldSpace(touchPoint_));
    const Vec2 right = pager_.layer()->toNodeSpace(toWorldSpace(touchPoint_));
    // The first of these to accept the touch ends it, so a tap on an arrow or a tab cannot also
    // place a sticker.
    if (pager_.tapPageDown(right) || pager_.tapPageUp(right) || tapTab(left)) {
        return false;
    }
    tapStickerButtons(right);
    pickSticker();
    return true;
}

void ShoesDesigner3::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    // Outside the drag area the sticker stays at its last place but the drag goes on, so it jumps
    // to the finger when that comes back in.
    if (!dragging_ || !shoes::inDragArea(touchPoint_) || !stickers_) {
        return;
    }
    if (engine::Node* sticker = stickers_->getChildByTag(draggedTag_)) {
        sticker->setPosition(stickers_->toNodeSpace(toWorldSpace(touchPoint_)));
    }
}

void ShoesDesigner3::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    shoes::logTouchEnd(touchPoint_);
    if (dragging_) {
        dragging_ = false;
        if (engine::Node* sticker = stickers_ ? stickers_->getChildByTag(draggedTag_) : nullptr) {
            // A fresh tag makes the dropped sticker the first choice for the next pick. With tags
            // 10000 to 10002 in use, dropping 10000 turns it into 10003 and nextTag_ becomes
            // 10004.
            sticker->setTag(nextTag_);
        }
        ++nextTag_;
    }
    // done_ keeps later touches from starting the celebration again.
    if (tabUsed_[0] && tabUsed_[1] && !done_) {
        done_ = true;
        celebrate();
    }
}

void ShoesDesigner3::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

bool ShoesDesigner3::tapTab(Vec2 panelPoint) {
    for (int t = 0; t < 2; ++t) {
        if (!shoes::isIdle(tabs_[t]) || !hits(tabs_[t], panelPoint)) {
            continue;
        }
        shoes::playVoice(kOtherButtonSound);
        // Must come before tab_ changes, since tab_ still names the tab being left.
        shoes::setSelected(tabs_[tab_], false);
        shoes::setSelected(tabs_[t], true);
        tab_ = t;
        pager_.showFirstPage();
        // Reads the new tab_: the second tab's icons are numbered 15 to 24.
        pager_.setIcons(shoes::kStickerIconFormat, shoes::kStickerFirst[tab_]);
        return true;
    }
    return false;
}

void ShoesDesigner3::tapStickerButtons(Vec2 panelPoint) {
    // The buttons of all pages are tested, not just those of the page on view; the pager has
    // scaled the others down to 0.
    for (int i = 0; i < shoes::kItemCount; ++i) {
        if (!hits(pager_.button(i), panelPoint)) {
            continue;
        }
        shoes::playVoice(kOtherButtonSound);
        AppritiationSound2();
        tabUsed_[tab_] = true;
        // Button 3 of the second tab gives 15 + 3 = 18, so the file is
        // Shoes_View3_StickerUsed_18.png.
        AddSticker(getFormatedString(shoes::kStickerFormat, shoes::kStickerFirst[tab_] + i));
    }
}

// The sticker placed or dropped last among those under the finger: the highest tag, since tags
// only grow. One pass over the stickers finds it.
void ShoesDesigner3::pickSticker() {
    if (!stickers_) {
        return;
    }
    const Vec2 point = stickers_->toNodeSpace(toWorldSpace(touchPoint_));
    engine::Node* picked = nullptr;
    for (engine::Node* sticker : stickers_->children()) {
        const int tag = sticker->tag();
        if (tag < lowestTag_ || tag >= nextTag_ || !hits(sticker, point)) {
            continue;
        }
        if (!picked || tag > picked->tag()) {
            picked = sticker;
        }
    }
    if (!picked) {
        return;
    }
    dragging_ = true;
    draggedTag_ = picked->tag();
    // The z is the same as before; reordering moves the sticker in front of its equals while it is
    // dragged. It is done after the loop, so the list of children does not change while it is
    // being walked.
    stickers_->reorderChild(picked, kStickerZ);
}

void ShoesDesigner3::celebrate() {
    shoes::playVoice(shoes::kDoneSound);
    if (engine::ParticleSystem* burst = AddParticle(
            this, shoes::kDoneParticles, shoes::designPoint(384, 512), false, true, kDoneZ)) {
        burst->setScale(SX(), SY());
    }
    if (next_) {
        ScaleInOutEffect(next_);
    }
    // The short delay lets the completion sound start before the spoken line.
    scheduleOnce(&ShoesDesigner3::lable_vocal_come2, 0.15f);
}

// Leaving

void ShoesDesigner3::goNext() {
    // Leaves before anything has changed, so when the activity is not ready this step simply goes
    // on.
    if (!ActivityList::ready(Activity::HairSalon, "ShoesDesigner3", kOtherButtonSound)) {
        return;
    }
    // Built first: its build may switch input on, which leaving then switches off.
    engine::Scene* salon = ActivityList::createScene(Activity::HairSalon);
    // Stops the sounds before the button's own is played, which would otherwise be cut off as
    // well.
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    PrenextCount = 2;
    TapEffect(next_);
    replaceWithRoundFade(0.5f, salon);
}

// The second step is built anew and this method hands it nothing, so the stickers placed here are
// not carried over.
void ShoesDesigner3::goPrevious() {
    // Built first: its build switches input on, which leaving then switches off.
    engine::Scene* second = ShoesDesigner2::createScene();
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    PrenextCount = 1;
    TapEffect(previous_);
    replaceWithRoundFade(0.5f, second);
}

// Helpers nothing in the game calls

void ShoesDesigner3::ResetPanel() {
    // Only the page changes: the tab and its icons stay as they are.
    pager_.showFirstPage();
}

void ShoesDesigner3::Tap_Sound() {
    shoes::playVoice(kOtherButtonSound);
}

void ShoesDesigner3::DisableTouch() {
    touchListener_->setEnabled(false);
    // This reaches beyond the layer's own listener to the whole dispatcher, so EnableTouch has to
    // undo both.
    engine::Director::instance().eventDispatcher().setEnabled(false);
}

void ShoesDesigner3::EnableTouch() {
    touchListener_->setEnabled(true);
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

void ShoesDesigner3::DisableKeyBack() {
    keyListener_->setEnabled(false);
}
