/*
 * Lets the player paint the shoe body and the pieces chosen in the first step with colours or
 * patterns. Each target has a picture, an outline and a clip holding a flood-fill painter, kept
 * under one index, with the body at kBodyTarget. Tapping a number label moves target_, tapping a
 * tab or an item changes the choice, and these paths meet in feedTarget, which hands the colour or
 * pattern to the current target's painter. The chosen item is remembered per tab, with -1 for
 * none. Moving on saves the painted nodes as a picture for the third step.
 */
#include "activities/dressup_shoes_photo/ShoesDesigner2.h"

#include <filesystem>
#include <system_error>

#include "activities/dressup_shoes_photo/ShoesDesigner.h"
#include "activities/dressup_shoes_photo/ShoesDesigner3.h"
#include "activities/dressup_shoes_photo/ShoesRules.h"
#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/NodePicture.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "painting/SpriteFloodFill.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

namespace {

constexpr float kClipThreshold = 0.5f;
constexpr int kPainterZ = 8;
constexpr int kLabelZ = 5;
constexpr int kOutlineZ = 10;
constexpr Vec2 kParked{100000, 100000};

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

const char* iconFormatOf(int tab) {
    return tab == ShoesDesigner2::kColourTab ? shoes::kColourIconFormat : shoes::kPatternIconFormat;
}

}  // namespace

engine::Scene* ShoesDesigner2::createScene() {
    return createSceneWithLayer<ShoesDesigner2>();
}

// The order matters: addPieces fills shown_, which addLabels needs; addPainters needs the clips;
// selectBody needs the palette, the painters and the pager's icons.
bool ShoesDesigner2::init() {
    if (!Layer::init()) {
        return false;
    }
    PrenextCount = 1;
    engine::log("Shoes designeer 2 init..");
    reportScreenAndHidePopup(ScreenNames::ShoesDesigner2);
    demoClass::VekPromotion_HideMoreButton();
    palette_.assign(shoes::kPalette.begin(), shoes::kPalette.end());
    background_ = shoes::addSurroundings(this);
    const shoes::NavButtons buttons = shoes::addNavButtons(this, 718 * SX());
    home_ = buttons.home;
    next_ = buttons.next;
    previous_ = buttons.previous;
    addBody();
    addPieces();
    addPainters();
    createLeftPanel();
    createRightPanel();
    scheduleOnce(&ShoesDesigner2::sound_start, 1.0f);
    squeezeForTallLayout(this, background_, shoes::kTallBackgroundScaleY);
    listenToInput();
    addLabels();
    selectBody();
    return true;
}

// Puts picture and outline at the same place and builds the clip from the picture, so that paint
// added to the clip later is limited to the picture's shape. The setup methods that follow test
// these entries for null before using them.
void ShoesDesigner2::addTarget(int t, const std::string& pictureFile,
                               const std::string& outlineFile, Vec2 at, int z) {
    pictures_[t] = createSprite(this, pictureFile, at, z);
    outlines_[t] = createSprite(this, outlineFile, at, z);
    clips_[t] = engine::ClippingNode::create(pictures_[t]);
    if (clips_[t]) {
        addChild(clips_[t], z);
    }
}

void ShoesDesigner2::addBody() {
    const shoes::TargetFiles& body = shoes::kTargets[shoes::kBodyTarget];
    addTarget(shoes::kBodyTarget, body.picture, body.outline, shoes::designPoint(386, 596, 30), 2);
}

// Builds each piece with the files of variant 1 and then swaps in the stored variant v. With v = 3
// both picture and outline change to number 3; with v = 0 the piece is absent, its picture is
// hidden and addLabels moves its outline away.
void ShoesDesigner2::addPieces() {
    const engine::SettingsStore& settings = engine::SettingsStore::instance();
    for (int t = 0; t < shoes::kPieceCount; ++t) {
        const shoes::TargetFiles& files = shoes::kTargets[t];
        const shoes::PiecePlace& place = shoes::kPiecePlaces[t];
        const int k = t + 1;
        addTarget(t, getFormatedString(files.picture, 1), getFormatedString(files.outline, 1),
                  shoes::designPoint(place.at.x, place.at.y), place.z);
        const int v = settings.getInt(shoes::settingKey(t));
        const std::string file = getFormatedString(files.picture, v);
        // A stored variant without its picture (outside input) counts as an absent piece.
        shown_[t] = v != 0 && pictures_[t] && engine::Files::instance().exists(file);
        if (v != 0 && !shown_[t]) {
            engine::log("ShoesDesigner2: piece %d has no picture %s and is left out", k,
                        file.c_str());
        }
        if (shown_[t]) {
            pictures_[t]->setTexture(file);
            if (outlines_[t]) {
                outlines_[t]->setTexture(getFormatedString(files.outline, v));
            }
        } else if (pictures_[t]) {
            pictures_[t]->setVisible(false);
        }
    }
}

// A target without a clip or painter is passed over here, and selectBody, feedTarget and tapLabels
// test painters_ for null. Painting starts switched off for each painter and is later turned on
// for one target at a time.
void ShoesDesigner2::addPainters() {
    for (int t = 0; t < shoes::kTargetCount; ++t) {
        if (!clips_[t]) {
            continue;
        }
        clips_[t]->setAlphaThreshold(kClipThreshold);
        painters_[t] = createLayer<SpriteFloodFill>();
        if (!painters_[t]) {
            continue;
        }
        clips_[t]->addChild(painters_[t], kPainterZ);
        painters_[t]->createTexture(engine::Sprite::create(shoes::kPaper), shoes::kPaper);
        painters_[t]->isPaintEnabled = false;
    }
}

void ShoesDesigner2::createLeftPanel() {
    leftPanel_ = shoes::addToolPanel(this, &leftPanelPicture_);
    shoes::addTabs(leftPanel_, shoes::kPaintTabs, tabs_);
}

void ShoesDesigner2::createRightPanel() {
    pager_.build(this, shoes::kPaintPager, shoes::kColourIconFormat, 1);
}

void ShoesDesigner2::listenToInput() {
    keyListener_ = listenForKeys(this, &ShoesDesigner2::onKeyReleased);
    keyListener_->setEnabled(false);
    scheduleOnce(&ShoesDesigner2::EnabledKeyBack, 1.0f);
    touchListener_ = listenForTouches(this, &ShoesDesigner2::onTouchBegan,
                                      &ShoesDesigner2::onTouchMoved, &ShoesDesigner2::onTouchEnded);
    dispatcher().setEnabled(true);
}

// Gives each target a number label and settles its outline. The outlines of shown pieces fade in
// and out forever but stay invisible until tapLabels picks the piece. The body's outline has no
// fade and is not hidden here, as the body is the first target.
void ShoesDesigner2::addLabels() {
    const shoes::LabelNumbers numbers = shoes::numberLabels(shown_);
    for (int t = 0; t < shoes::kTargetCount; ++t) {
        const bool body = t == shoes::kBodyTarget;
        const int n = body ? numbers.body : numbers.pieces[t];
        const Vec2 at = shoes::kTargets[t].labelAt;
        labels_[t] = createLabel(this, getFormatedString("%d", n), shoes::kLabelFont, at.x * SX(),
                                 at.y * SY(), shoes::kLabelSize, {0, 0, 0}, 0);
        if (labels_[t]) {
            reorderChild(labels_[t], kLabelZ);
        }
        engine::Sprite* line = outlines_[t];
        if (!line) {
            continue;
        }
        if (body) {
            reorderChild(line, kOutlineZ);
            continue;
        }
        if (shown_[t]) {
            reorderChild(line, kOutlineZ);
            line->setVisible(false);
            line->runAction(engine::Forever::create(engine::Sequence::create(
                {engine::FadeIn::create(1.0f), engine::FadeOut::create(1.0f)})));
        } else {
            if (labels_[t]) {
                labels_[t]->setOpacity(0);
            }
            line->setPosition(kParked);
        }
    }
}

// Sets the body as target and colour 0 as item without a tap. The painter gets palette_[0] at
// once, so there is a colour to paint with before the player has chosen anything.
void ShoesDesigner2::selectBody() {
    selectedItems_[kColourTab] = 0;
    target_ = shoes::kBodyTarget;
    if (SpriteFloodFill* body = painters_[shoes::kBodyTarget]) {
        body->isPaintEnabled = true;
        body->Change_Texture(shoes::kPaper, palette_[0], false);
    }
    pulsing_[kColourTab] = 0;
    startPulse(0);
}

// Voices

void ShoesDesigner2::sound_start(float /*dt*/) {
    shoes::playVoice(shoes::kPaintIntro);
    // The first voice comes 1 s after init and the next one 1.8 s later, so the how-to starts
    // about 2.8 s into the scene.
    scheduleOnce(&ShoesDesigner2::lable_vocal_come2, 1.8f);
}

void ShoesDesigner2::lable_vocal_come2(float /*dt*/) {
    shoes::playVoice(shoes::kPaintHowTo);
}

void ShoesDesigner2::EnabledKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

// The panels

void ShoesDesigner2::ResetPanel() {
    pager_.showFirstPage();
    const int item = selectedItems_[tab_];
    if (item != -1) {
        shoes::setSelected(pager_.button(item), true);
        engine::log("if ma aavyu");
    }
}

// Stopping a pulse halfway can leave an icon larger than normal, so the scale goes back to S() as
// well.
void ShoesDesigner2::stopIcons() {
    for (int i = 0; i < shoes::kItemCount; ++i) {
        if (engine::Sprite* icon = pager_.icon(i)) {
            icon->stopAllActions();
            icon->setScale(S());
        }
    }
}

// A negative index or a missing icon is accepted and does nothing. One round takes 0.4 s, up to
// 1.1 times S() and back, with the easing laid over the whole round. Call stopIcons first when
// another icon may be pulsing, or both would go on.
void ShoesDesigner2::startPulse(int button) {
    engine::Sprite* icon = button >= 0 ? pager_.icon(button) : nullptr;
    if (!icon) {
        return;
    }
    icon->runAction(engine::Forever::create(
        engine::Ease::create(engine::EaseKind::BackOut,
                             engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f * S()),
                                                       engine::ScaleTo::create(0.2f, S())}))));
}

// Needs a chosen item in the current tab: -1 would index palette_ before its start, so callers
// check first or have just set the item. Item 4 means palette_[4] on the colour tab but pattern
// file 5 on the other, since those files are numbered from 1. It also switches the painter on,
// which tapLabels relies on.
void ShoesDesigner2::feedTarget() {
    SpriteFloodFill* painter = painters_[target_];
    if (!painter) {
        return;
    }
    painter->isPaintEnabled = true;
    const int item = selectedItems_[tab_];
    if (tab_ == kColourTab) {
        painter->Change_Texture(shoes::kPaper, palette_[item], false);
    } else {
        painter->Change_Texture(getFormatedString(shoes::kPatternFormat, item + 1),
                                shoes::kIdleTint, true);
    }
}

// Touches

bool ShoesDesigner2::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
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
    // The two panels have their own layers, so the point is converted once for each. The tests
    // stop at the first hit, which lets one touch do one thing, and labels are tried when no panel
    // took it.
    const Vec2 left = leftPanel_->toNodeSpace(toWorldSpace(touchPoint_));
    const Vec2 right = pager_.layer()->toNodeSpace(toWorldSpace(touchPoint_));
    if (tapTab(left) || pager_.tapPageDown(right) || pager_.tapPageUp(right) || tapItem(right)) {
        return false;
    }
    tapLabels();
    return true;
}

void ShoesDesigner2::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void ShoesDesigner2::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    shoes::logTouchEnd(touchPoint_);
}

void ShoesDesigner2::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Switches tab and, if the new tab already has an item, loads it into the painter straight away.
// Without one the target keeps the colour or pattern it had.
bool ShoesDesigner2::tapTab(Vec2 panelPoint) {
    for (int t = 0; t < 2; ++t) {
        if (!shoes::isIdle(tabs_[t]) || !hits(tabs_[t], panelPoint)) {
            continue;
        }
        shoes::playVoice(kOtherButtonSound);
        shoes::setSelected(tabs_[tab_], false);
        shoes::setSelected(tabs_[t], true);
        tab_ = t;
        ResetPanel();
        if (selectedItems_[tab_] != -1) {
            feedTarget();
        }
        // The pager serves both tabs, so the old tab's pulse is ended before the icons change, and
        // the one remembered for the new tab starts afterwards.
        stopIcons();
        pager_.setIcons(iconFormatOf(tab_), 1);
        startPulse(pulsing_[tab_]);
        return true;
    }
    return false;
}

bool ShoesDesigner2::tapItem(Vec2 panelPoint) {
    for (int i = 0; i < shoes::kItemCount; ++i) {
        engine::Sprite* button = pager_.button(i);
        if (!shoes::isIdle(button) || !hits(button, panelPoint)) {
            continue;
        }
        // Input on the shared dispatcher is off for 0.3 s, so a quick second tap can't reach
        // another item, a label or a navigation button just after this choice.
        dispatcher().setEnabled(false);
        runAction(engine::Sequence::create({engine::Delay::create(0.3f), engine::Call::create([] {
                                                dispatcher().setEnabled(true);
                                            })}));
        stopIcons();
        startPulse(i);
        shoes::playVoice(kOtherButtonSound);
        if (selectedItems_[tab_] != -1) {
            shoes::setSelected(pager_.button(selectedItems_[tab_]), false);
        }
        shoes::setSelected(button, true);
        selectedItems_[tab_] = i;
        pulsing_[tab_] = i;
        feedTarget();
        return true;
    }
    return false;
}

// Hands the painting over from the old target to the tapped one. The old outline and painter are
// switched off before target_ changes, which keeps two targets from being painted at once. If the
// tab has no item, the new painter stays off until tapItem or tapTab feeds it.
void ShoesDesigner2::tapLabels() {
    for (int t = 0; t < shoes::kTargetCount; ++t) {
        if (!labels_[t] || !isShown(t)) {
            continue;
        }
        const Vec2 at = labels_[t]->position();
        const float half = shoes::kLabelSquare / 2;
        const engine::Rect square(at.x - half, at.y - half, shoes::kLabelSquare,
                                  shoes::kLabelSquare);
        if (!square.containsPoint(touchPoint_)) {
            continue;
        }
        if (outlines_[target_]) {
            outlines_[target_]->setVisible(false);
        }
        if (painters_[target_]) {
            painters_[target_]->isPaintEnabled = false;
        }
        target_ = t;
        if (outlines_[target_]) {
            outlines_[target_]->setVisible(true);
        }
        if (selectedItems_[tab_] != -1) {
            feedTarget();
        }
    }
}

// Leaving

void ShoesDesigner2::goNext() {
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    PrenextCount = 1;
    next_->runAction(engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.9f),
                                               engine::ScaleTo::create(0.1f, 1.0f),
                                               engine::Place::create(kParked)}));
    leftPanel_->runAction(engine::MoveBy::create(0.5f, Vec2(0, -500)));
    pager_.layer()->runAction(engine::MoveBy::create(0.5f, Vec2(500, 0)));
    // Saved before the third step is built. The result isn't used: a failed save doesn't keep the
    // player here.
    saveShoe();
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.8f),
         engine::Call::create([] { replaceWithRoundFade(1.0f, ShoesDesigner3::createScene()); })}));
}

// Building the first step also runs its init, which resets the stored variants to their start
// values, so the pieces chosen earlier are not kept. Unlike goNext, this leaves at once, with no
// delay before the fade.
void ShoesDesigner2::goPrevious() {
    // Built first: its build switches input on, which leaving then switches off.
    engine::Scene* first = ShoesDesigner::createScene();
    engine::AudioEngine::instance().stopAllEffects();
    shoes::playVoice(kOtherButtonSound);
    shoes::inputsOffForGood(touchListener_, keyListener_);
    PrenextCount = 1;
    TapEffect(previous_);
    replaceWithRoundFade(1.0f, first);
}

// The painted pieces and the body alone, unsqueezed, on a clear window-sized picture. A failed
// save takes the older picture away, so that the third step never shows it as this one.
bool ShoesDesigner2::saveShoe() {
    const engine::Size window = engine::Director::instance().windowSize();
    const std::string path = engine::Files::instance().writablePath() + shoes::kShoeFile;
    // init may have squeezed the layer for a tall layout. The picture needs the plain proportions,
    // so the scale is 1 during the save and is put back whether or not the save worked.
    const float keptScaleY = scaleY();
    setScaleY(1.0f);
    const bool saved = saveNodesPicture(
        {pictures_[0], clips_[0], pictures_[1], clips_[1], pictures_[2], clips_[2],
         pictures_[shoes::kBodyTarget], clips_[shoes::kBodyTarget], pictures_[3], clips_[3]},
        static_cast<int>(window.width), static_cast<int>(window.height), path,
        {.withAlpha = true, .depthStencil = true});
    setScaleY(keptScaleY);
    if (saved) {
        engine::log("%s", path.c_str());
        return true;
    }
    std::error_code error;
    // Called with an error_code, remove reports failure without throwing, and a file that isn't
    // there is no error. The log line therefore appears only when the removal itself failed.
    std::filesystem::remove(path, error);
    if (error) {
        engine::log("ShoesDesigner2: could not remove the older %s", path.c_str());
    }
    return false;
}

// Helpers nothing in the game calls

void ShoesDesigner2::Tap_Sound() {
    shoes::playVoice(kOtherButtonSound);
}

// The dispatcher is shared between scenes, so this stops more than the painting here until
// EnableTouch.
void ShoesDesigner2::DisableTouch() {
    touchListener_->setEnabled(false);
    dispatcher().setEnabled(false);
}

void ShoesDesigner2::EnableTouch() {
    touchListener_->setEnabled(true);
    dispatcher().setEnabled(true);
}

void ShoesDesigner2::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

// The step plays no intro it would keep, so there is nothing of its own to stop.
void ShoesDesigner2::unsh_label_vocal() {}
