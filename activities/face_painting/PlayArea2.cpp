/*
 * Runs the face-painting scene: it builds the tools and the bottom panel, then steps the player
 * through phases 1, 2, 4 and 5. Panel buttons share one callback, ActionOnMainPanel, which filters
 * presses and sends them on to the pager, clear-all or a tool. Each phase has a row of buttons
 * that slides in and out, and selectedPhase names the row in place. Input is often paused by
 * switching off the game-wide dispatcher, so each pause must be paired with a scheduled call that
 * turns it on again.
 */
#include "activities/face_painting/PlayArea2.h"

#include "activities/face_painting/FacePaintingTables.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/MakeoverLook.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "painting/FloodFillDrawing2.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ParticleSetup.h"

using engine::Vec2;

namespace {

constexpr uint8_t kDimmed = 150;
// Opacity doubles as state for the pager and clear-all items: a press counts only when it equals
// this value exactly.
constexpr uint8_t kActive = 255;

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

engine::Scene* PlayArea2::scene() {
    return createSceneWithLayer<PlayArea2>();
}

// Returns false before anything is built if the base layer fails. State is reset and the caches
// emptied before the first picture of this scene is loaded.
bool PlayArea2::init() {
    if (!Layer::init()) {
        return false;
    }
    PrenextCount = 1;
    capScaleMax = 1.1f * S();
    capScaleMin = 0.5f * S();
    popupPending = 0;
    resetLookAtFacePainting();
    GoogleAnalytics::sendScreen(ScreenNames::PlayArea2);
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    settings.setInt("Number_Of_Images", 1);
    settings.flush();
    demoClass::setMultiTouchOn(false);
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().removeUnused();
    engine::FrameCache::instance().removeUnusedSpriteFrames();
    backdropNumber = 1;
    cheerAllowed = 1;
    demoClass::VekPromotion_HideMoreButton();
    createButtons();
    startIntro();
    // startIntro plays this line itself after a delay, so it is marked as spoken for
    // playPhaseVoice.
    phaseVoicePlayed[1] = 1;
    Create_Phase5_Tools();
    Ph4_Create_All_Scroll();
    Character_Create(SelectedCharacter, SelectedDress, SelectedHair);
    CreatePanel();
    Create_Phase2_Tools();
    squeezeForTallLayout(this, background, 1.25f);
    // The cap thumbnails start hidden, and slots without an item are skipped.
    for (engine::MenuItem* thumb : capThumbs) {
        if (thumb) {
            thumb->setVisible(false);
        }
    }
    ph1_Face_paint_Color();
    ph1_stemp_create();
    ph1_Gliter_Create();
    ph1_Create_ColorPanel();
    ph1_Create_ColorPanel2();
    ph1_CRight_side_create();
    CreateHairPanel();
    CreatePinchIndication();
    particles = ParticleSetup::addTo(this, 50);
    // Comes after the building calls, because it cancels a timer on the drawing layer and can only
    // do so once that layer exists.
    listenToInput();
    return true;
}

void PlayArea2::createButtons() {
    const float buttonY = 1024 - 70 + static_cast<float>(I5_Height);
    background = facepaint::addSprite(this, "i-pad.png", Vec2(384, 512), 0, SX(), SY());
    homeButton = facepaint::addSprite(this, "levelBtn.png", Vec2(60, buttonY), 100, SX(), SY());
    nextActivityButton =
        facepaint::addSprite(this, "nextButton.png", Vec2(650, buttonY), 100, 1, 1);
}

// The voice waits 1.3 s, and its id is kept so that this one sound can be addressed later.
void PlayArea2::startIntro() {
    audio().stopAllEffects();
    runAction(engine::Sequence::create({engine::Delay::create(1.3f), engine::Call::create([this] {
                                            introVoiceId =
                                                audio().playEffect(facepaint::phaseVoice(1));
                                        })}));
}

// Listeners are registered at once but stay deaf for the first second. The key listener has a
// switch of its own besides the dispatcher's, so each needs its own timer to come back.
void PlayArea2::listenToInput() {
    listenForAllTouches(this, &PlayArea2::onTouchesBegan, &PlayArea2::onTouchesMoved,
                        &PlayArea2::onTouchesEnded);
    touchSwitch = true;
    dispatcher().setEnabled(false);
    // The drawing layer's loaders would switch input back on at the next frame.
    cancelLayerTouchOn();
    scheduleOnce(&PlayArea2::EnableTouch, 1.0f);
    keySubscription = listenForKeys(this, &PlayArea2::onKeyReleased);
    keySubscription->setEnabled(false);
    scheduleOnce(&PlayArea2::EnableKeyBack, 1.0f);
}

// Every item made here calls ActionOnMainPanel, which tells them apart by tag alone. The same
// picture serves for the normal and the pressed look.
engine::MenuItem* PlayArea2::createPanelItem(int tag, const char* file, Vec2 position,
                                             float rotation) {
    engine::PictureItem* item = engine::PictureItem::create(
        file, file, [this](engine::MenuItem* sender) { ActionOnMainPanel(sender); });
    item->setScale(S());
    item->setRotation(rotation);
    item->setTag(tag);
    item->setPosition(position);
    return item;
}

// Phase 1 starts in place at x 0; the other rows wait one screen width to the right, at 768. A
// phase without table entries, such as 3, still gets a row with an empty menu.
engine::Layer* PlayArea2::createPhaseRow(int phase) {
    engine::Layer* row = engine::Layer::create();
    row->setPosition(phase == 1 ? 0 : 768, 0);
    addChild(row, 10);
    std::vector<engine::MenuItem*> items;
    for (const facepaint::PanelItem& entry : facepaint::panelItems()) {
        if (entry.phase == phase) {
            items.push_back(
                createPanelItem(entry.tag, entry.picture, entry.position, entry.rotation));
        }
    }
    engine::Menu* menu = engine::Menu::create(items);
    menu->setPosition(0, 200 * SY() - static_cast<float>(I5_Height));
    row->addChild(menu);
    // Kept because panelItem searches these menus by tag.
    phaseMenus[phase] = menu;
    return row;
}

void PlayArea2::CreatePanel() {
    bottomPanel = engine::Sprite::create("FP_panel.png");
    if (bottomPanel) {
        bottomPanel->setAnchorPoint(Vec2(0.5f, 0));
        bottomPanel->setPosition(384, 0 - static_cast<float>(I5_Height));
        bottomPanel->setScale(SX(), SY());
        addChild(bottomPanel, 10);
    }
    selectedPhase = 1;
    // Phases count from 1, so slot 0 is not filled by this loop.
    for (int phase = 1; phase <= kPhaseCount; ++phase) {
        phaseLayers[phase] = createPhaseRow(phase);
    }
    // The previous arrow is the next picture turned by 180 degrees. It starts dimmed because there
    // is no phase before 1.
    prevItem = createPanelItem(551, "nextBtn.png", Vec2(), 180);
    prevItem->setOpacity(kDimmed);
    nextItem = createPanelItem(552, "nextBtn.png", Vec2(), 0);
    prevNextMenu = engine::Menu::create({prevItem, nextItem});
    prevNextMenu->alignItemsHorizontallyWithPadding(580);
    prevNextMenu->setPosition(384, 284 * SY() - static_cast<float>(I5_Height));
    addChild(prevNextMenu, 20);
    clearAllItem = createPanelItem(553, "ClearAll.png", Vec2(160, 1074), 0);
    clearAllMenu = engine::Menu::create({clearAllItem});
    clearAllMenu->setPosition(0, 0);
    addChild(clearAllMenu, 10);
    // The pulse repeats every second (0.6 + 0.2 + 0.2) and counts as one running action, which
    // clearAll relies on.
    clearAllItem->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::Delay::create(0.6f), engine::ScaleTo::create(0.2f, 1.2f * SX(), 1.2f * SY()),
         engine::ScaleTo::create(0.2f, SX(), SY())})));
}

// Searches only the phase rows, so the pager and clear-all items (551 to 553) are not found.
// Returns null for an unknown tag.
engine::MenuItem* PlayArea2::panelItem(int tag) const {
    for (engine::Menu* menu : phaseMenus) {
        if (!menu) {
            continue;
        }
        for (engine::Node* child : menu->children()) {
            if (child->tag() == tag) {
                return static_cast<engine::MenuItem*>(child);
            }
        }
    }
    return nullptr;
}

void PlayArea2::EnableTouch(float /*dt*/) {
    dispatcher().setEnabled(true);
}

// Unlike EnableTouch, this also clears touchBusy, so a touch cut off by the pause does not leave
// it set.
void PlayArea2::Touch_On(float /*dt*/) {
    dispatcher().setEnabled(true);
    touchBusy = 0;
}

void PlayArea2::EnableKeyBack(float /*dt*/) {
    keySubscription->setEnabled(true);
}

void PlayArea2::ShowPanel(float /*dt*/) {
    prevNextMenu->setVisible(true);
}

void PlayArea2::inputOffFor(float seconds) {
    dispatcher().setEnabled(false);
    scheduleOnce(&PlayArea2::Touch_On, seconds);
}

// Removes the drawing layer's pending TouchOn, which would otherwise end a pause of this scene
// early.
void PlayArea2::cancelLayerTouchOn() {
    if (freeHand) {
        freeHand->unschedule(&FloodFillDrawing2::TouchOn);
    }
}

void PlayArea2::drawingOff() {
    if (freeHand) {
        freeHand->isStencilEnabled(false);
        freeHand->setEnabledDrawing(false);
    }
}

void PlayArea2::purgeTextures(bool withFrames) {
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().removeUnused();
    if (withFrames) {
        engine::FrameCache::instance().removeUnusedSpriteFrames();
    }
}

void PlayArea2::playToolVoice(int tag) {
    // Tags 501 to 505 map to 0 to 4 and 514 to 5. A book tag such as 511 gives 10 and is turned
    // away before the array is read. The two erasers have separate flags, so their shared line can
    // be heard once for each.
    const int index = tag == 514 ? 5 : tag - 501;
    if (index < 0 || index > 5 || toolVoicePlayed[index]) {
        return;
    }
    toolVoicePlayed[index] = 1;
    audio().stopAllEffects();
    audio().playEffect(facepaint::toolVoice(tag));
}

// Does not stop sounds that are already playing; enterPhase does that before calling. The flag is
// set even when the phase has no line.
void PlayArea2::playPhaseVoice(int phase) {
    if (phaseVoicePlayed[phase]) {
        return;
    }
    phaseVoicePlayed[phase] = 1;
    if (const char* voice = facepaint::phaseVoice(phase)) {
        audio().playEffect(voice);
    }
}

// Filters a press in stages: photo or lock first, then a moving book popup, then the pager and
// clear-all, and last a moving row. Only a press that passes all of them reaches routeToolPress.
void PlayArea2::ActionOnMainPanel(engine::MenuItem* sender) {
    if (photoShown || panelLocked) {
        return;
    }
    // The release is started before the lock is set further down, so a tool press holds the lock
    // for at most 2.5 s, even if its handler does nothing.
    runAction(engine::Sequence::create(
        {engine::Delay::create(2.5f), engine::Call::create([this] { panelLocked = 0; })}));
    engine::TextureCache::instance().removeUnused();
    engine::TextureCache::instance().removeAll();
    // Stops leftover animation on the phase 1 and 2 tools. Clear-all is not in this list, as
    // stopping its pulse would make clearAll refuse every press.
    for (int tag : {501, 502, 503, 504, 505, 514}) {
        if (engine::MenuItem* item = panelItem(tag)) {
            item->stopAllActions();
        }
    }
    if (bookPopup && bookPopup->runningActionCount() > 0) {
        return;
    }
    // Any other press ends erasing, so the eraser does not stay active under the next tool.
    if (eraserMode == 1) {
        drawingOff();
        eraserMode = 0;
    }
    const int tag = sender->tag();
    // The pager and clear-all are handled before the lock is taken, since they guard themselves by
    // opacity and running actions.
    if (tag == 551 || tag == 552) {
        stepPhase(sender, tag == 552);
        return;
    }
    if (tag == 553) {
        clearAll();
        return;
    }
    engine::Layer* row = phaseLayers[selectedPhase];
    // A row that is still sliding takes no presses.
    if (row && row->runningActionCount() > 0) {
        return;
    }
    panelLocked = 1;
    routeToolPress(sender);
}

// Paired tags share a handler, and the flag says which of the two was pressed. Book tags become
// book numbers: 511 to 513 give 1 to 3.
void PlayArea2::routeToolPress(engine::MenuItem* item) {
    switch (item->tag()) {
        case 501:
        case 502:
            pressBrushList(item, item->tag() == 502);
            break;
        case 503:
        case 504:
            pressStickerList(item, item->tag() == 504);
            break;
        case 505:
            pressEraser(item);
            break;
        case 511:
        case 512:
        case 513:
            pressBook(item, item->tag() - 510);
            break;
        case 514:
            pressPhase2Eraser(item);
            break;
        case 531:
        case 541:
            pressCamera(item, item->tag() == 541);
            break;
        case 532:
            pressCap(item);
            break;
        case 533:
            pressHair(item);
            break;
        case 542:
            pressNextBackdrop(item);
            break;
        case 543:
            pressCameraReturn();
            break;
        default:
            break;
    }
}

// Moves one phase on or back. A dimmed arrow is refused here, and that is the only thing that
// keeps the step within the phases, because the arithmetic below has no end check.
void PlayArea2::stepPhase(engine::MenuItem* item, bool forward) {
    if (item->opacity() != kActive || item->runningActionCount() > 0) {
        return;
    }
    dispatcher().setEnabled(false);
    scheduleOnce(&PlayArea2::EnableTouch, 1.0f);
    // This delay does nothing visible: it keeps the arrow's action count above zero for 1.5 s, so
    // quick repeated presses are refused.
    item->runAction(engine::Delay::create(1.5f));
    drawingOff();
    designVoicePending = 1;
    JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
    const int p = selectedPhase;
    int q = 0;
    if (forward) {
        // Phase 3 is skipped both ways: forward runs 1, 2, 4, 5 and back runs 5, 4, 2, 1.
        q = p == 2 ? 4 : p + 1;
    } else {
        q = p == 4 ? 2 : p - 1;
    }
    // Going forward leaves the old row at -768, and going back returns it to 768. Passed rows
    // therefore wait on the left and coming ones on the right, so the new row enters from the
    // correct side.
    phaseLayers[p]->runAction(engine::MoveTo::create(0.5f, Vec2(forward ? -768 : 768, 0)));
    selectedPhase = q;
    phaseLayers[q]->runAction(engine::MoveTo::create(0.5f, Vec2(0, 0)));
    if (forward) {
        ph1_close_All_panel();
    }
    enterPhase(q, forward);
    // Clear-all belongs to the painting phases 1 and 2. It is disabled as well as hidden
    // elsewhere.
    const bool clearAllShown = q == 1 || q == 2;
    clearAllMenu->setVisible(clearAllShown);
    clearAllMenu->setEnabled(clearAllShown);
    if (designOutline) {
        designOutline->setVisible(false);
    }
    Exit_Phase2_brushPanel();
    if (!forward) {
        ph1_close_All_panel();
    }
    ph4_All_Scroll_Hide();
    capListOpen = 0;
    hairPanelOpen = 0;
    // The pause matches the 0.5 s slide of the rows.
    inputOffFor(0.5f);
    audio().playEffect("Tap Button.mp3");
    purgeTextures(true);
}

// Sets voice, touch mode, arrows and backdrop for phase q. Effects are stopped before a phase line
// so the two do not overlap, and a line already heard leaves silence.
void PlayArea2::enterPhase(int q, bool forward) {
    if (forward && q == 5) {
        audio().stopAllEffects();
        nextItem->setOpacity(kDimmed);
        if (backdropLayer) {
            backdropLayer->setVisible(true);
        }
        playPhaseVoice(5);
    } else if (q == 2) {
        audio().stopAllEffects();
        playPhaseVoice(2);
    } else if (q == 4 && forward) {
        demoClass::setMultiTouchOn(true);
        audio().stopAllEffects();
        playPhaseVoice(4);
    } else if (q == 4) {
        audio().stopAllEffects();
        playPhaseVoice(4);
        demoClass::setMultiTouchOn(true);
    }
    // Any step back leaves a later phase to return to, so the next arrow becomes usable and the
    // backdrop, shown only on reaching 5, is hidden. Arriving at 1 dims the previous arrow.
    if (!forward) {
        nextItem->setOpacity(kActive);
        if (backdropLayer) {
            backdropLayer->setVisible(false);
        }
        if (q == 1) {
            audio().stopAllEffects();
            prevItem->setOpacity(kDimmed);
        }
    } else if (q == 2 || q == 4) {
        prevItem->setOpacity(kActive);
    }
}

void PlayArea2::clearAll() {
    // At rest the item has exactly one action, its endless pulse. A higher count means another
    // animation is still running on it, so the press is ignored.
    if (clearAllItem->opacity() != kActive || clearAllItem->runningActionCount() != 1) {
        return;
    }
    drawingOff();
    audio().playEffect("play button.mp3");
    JellyEffects::ShakingJelly_menu(clearAllItem, 0.2f, 0);
    if (freeHand) {
        freeHand->ClearAll("FreeHandBackground_1.png");
    }
    if (stickerCanvas) {
        stickerCanvas->clear({0, 0, 0, 0});
    }
    if (designOutline) {
        designOutline->setVisible(false);
    }
    Exit_Phase2_brushPanel();
    ph1_close_All_panel();
    purgeTextures(true);
    inputOffFor(0.5f);
    // Has to follow the drawing layer's ClearAll, so that a TouchOn left pending there cannot end
    // the 0.5 s pause early.
    cancelLayerTouchOn();
}
