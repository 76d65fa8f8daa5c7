/*
 * Builds the spa scene and routes touches through it: the background, the face in its own layer, a
 * sideways tray of tool icons, and the navigation buttons. A touch picks a tool by setting an
 * in-hand flag; moves and the release are then passed to the handlers of the flagged tools.
 * Turning the tray's page rolls back unfinished work. The step flags are watched every frame, and
 * the finale plays once when they are all ready. Icon opacity doubles as state, deciding whether a
 * towel or an arrow responds.
 */
#include "activities/spa_makeup/SpaView.h"

#include "activities/spa_makeup/SpaNodes.h"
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
#include "engine/actions/FadeTo.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/HintAnimation.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"

// Its address goes to ParticleSetup::addTo in init. Code that uses it tests for null first.
ParticleSetup* partObj = nullptr;

using engine::Vec2;
using namespace spa;

namespace {

constexpr int kLeftArrowTag = 1000;
constexpr int kRightArrowTag = 1001;
// These are states as well as looks: a towel icon or a tray arrow responds at kFull and is
// inactive at kDim.
constexpr uint8_t kDim = 150;
constexpr uint8_t kFull = 255;
// How many times the hand glides from the soap to the face before it rests.
constexpr int kHintRepeats = 3;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

engine::Size window() {
    return engine::Director::instance().windowSize();
}

float i5() {
    return static_cast<float>(I5_Height);
}

// A design position with `I5_Height` taken off y.
Vec2 lowered(float x, float y) {
    return {x, y - i5()};
}

// A fade of no length, so that an opacity change can stand as a step in a sequence.
engine::Action* opacityAtOnce(uint8_t opacity) {
    return engine::FadeTo::create(0, opacity);
}

}  // namespace

engine::Scene* SpaView::scene() {
    return createSceneWithLayer<SpaView>();
}

bool SpaView::init() {
    if (!Layer::init()) {
        return false;
    }
    // The keypad is switched off below and comes back after 2 s.
    scheduleOnce(&SpaView::keyPadTouchOnOff, 2.0f);
    reportScreenAndHidePopup(ScreenNames::SpaView);
    PrenextCount = 2;
    resetLookAtSpa();
    _steamCNT = 0;
    setKeypadEnabled(false);
    setTouchEnabled(true);

    ParticleSetup::addTo(this, 100, &partObj);
    hint_ = HintAnimation::create();
    if (hint_) {
        addChild(hint_, 200);
    }
    // The eyes must exist before setEyeBlink animates them, and hint_ before StartingIndication
    // uses it.
    buildCharacter();
    setEyeBlink();
    StartingIndication();
    setBottomPanel();
    setAllDirt();
    setMovableTools();
    buildButtons();

    scheduleOnce(&SpaView::StartingVocal, 1.6f);
    scheduleUpdate();
    listenToInput();
    // Leaving a station switches input off for the whole game, so a new scene has to switch it on
    // again.
    engine::Director::instance().eventDispatcher().setEnabled(true);
    return true;
}

void SpaView::buildCharacter() {
    const engine::Size w = window();
    background_ = engine::Sprite::create(kBackground);
    if (background_) {
        background_->setPosition(w.width / 2, w.height / 2);
        background_->setScale(SX(), SY());
        addChild(background_);
    }
    if (engine::Sprite* panel = engine::Sprite::create(kBottomPanel)) {
        panel->setPosition(lowered(384, 100));
        panel->setScale(SX(), SY());
        addChild(panel, 52);
    }
    // The face has its own layer, shifted down by 80. Points compared with its sprites must first
    // be converted to this layer's space, as onTouchMoved does for touchOnCharacter_.
    characterLayer_ = engine::Layer::create();
    characterLayer_->setPosition(0, -80);
    addChild(characterLayer_);
    squeezeForTallLayout(this, background_, 1.25f);

    const FaceSprites& f = face();
    auto add = [this](const Placed& p, int z) {
        return addSprite(characterLayer_, p.picture, lowered(p.x, p.y), z);
    };
    eyeWhite_ = add(f.eyeWhite, 31);
    eyeball_ = add(f.eyeball, 31);
    faceBody_ = add(f.face, 31);
    add(f.towel, 35);
    openEyes_ = add(f.openEyes, 35);
    closedEyes_ = add(f.closedEyes, 35);
    add(f.eyebrows, 35);
    add(f.lips, 35);
    add(f.dress, 35);

    for (int i = 0; i < kHairsPerSide; ++i) {
        // Positions are indexed from 0, while the picture numbers start at 1.
        const Vec2 l = leftHairPositions()[i];
        const Vec2 r = rightHairPositions()[i];
        leftHairs_[i] =
            addSprite(characterLayer_, getFormatedString(kLeftHair, i + 1), lowered(l.x, l.y), 50);
        rightHairs_[i] =
            addSprite(characterLayer_, getFormatedString(kRightHair, i + 1), lowered(r.x, r.y), 50);
    }
}

void SpaView::buildButtons() {
    // The others are placed relative to home: next at x 715 (55 + 660) and previous at x 155 (55 +
    // 100).
    const Vec2 homeAt(55, 976 + i5());
    auto add = [this](const char* file, Vec2 at) {
        engine::Sprite* button = engine::Sprite::create(file);
        if (button) {
            button->setPosition(at);
            addChild(button);
        }
        return button;
    };
    home_ = add(kHomeButton, homeAt);
    next_ = add(kNextButton, homeAt + Vec2(660, 0));
    previous_ = add(kPreviousButton, homeAt + Vec2(100, 0));
}

void SpaView::listenToInput() {
    listenForKeys(this, &SpaView::onKeyReleased);
    listenForTouches(this, &SpaView::onTouchBegan, &SpaView::onTouchMoved, &SpaView::onTouchEnded);
}

// Tray pages lie side by side, one window width apart. In a window 768 wide, an icon of page 3
// stands 2304 to the right of its place on page 0, and comes into view when the tray layer is at
// -2304.
engine::Sprite* SpaView::addTrayIconAt(const char* picture, int page, Vec2 at) {
    return addSprite(trayLayer_, picture, at + Vec2(window().width * static_cast<float>(page), 0));
}

engine::Sprite* SpaView::addTrayIcon(const TrayIcon& icon) {
    return addTrayIconAt(icon.picture, icon.page, lowered(icon.x, icon.y));
}

void SpaView::setBottomPanel() {
    trayLayer_ = engine::Layer::create();
    addChild(trayLayer_, 53);
    // The tray opens at whatever page trayPage holds.
    trayLayer_->setPosition(-window().width * static_cast<float>(trayPage), 0);

    auto arrow = [this](const char* file, int tag) {
        engine::PictureItem* item = engine::PictureItem::create(
            file, file, [this](engine::MenuItem* sender) { onClickNextPrevious(sender); });
        if (item) {
            item->setScale(SX(), SY());
            item->setTag(tag);
        }
        return item;
    };
    leftArrow_ = arrow(kLeftArrow, kLeftArrowTag);
    rightArrow_ = arrow(kRightArrow, kRightArrowTag);
    if (engine::Menu* menu = engine::Menu::create({leftArrow_, rightArrow_})) {
        menu->alignItemsHorizontallyWithPadding(650 * SX());
        menu->setPosition(window().width / 2, 250 * SY() - i5());
        addChild(menu, 53);
    }
    setOpacityOf(leftArrow_, kDim);

    const TrayIcons& t = trayIcons();
    for (int i = 0; i < 3; ++i) {
        soapIcons_[i] = addTrayIcon(t.soap[i]);
    }
    if (soapIcons_[1]) {
        soapIcons_[1]->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, 1.1f * S()), engine::ScaleTo::create(0.5f, S())})));
    }
    for (int i = 0; i < kShowerCount; ++i) {
        showerIcons_[i] = addTrayIcon(t.showers[i]);
    }
    for (int i = 0; i < kTowelCount; ++i) {
        towelIcons_[i] = addTrayIcon(t.towels[i]);
    }
    // Dimmed towels cannot be picked; they must be raised to full opacity first.
    setTowelIcons(kDim);
    for (int i = 0; i < 2; ++i) {
        blueCreamIcons_[i] = addTrayIcon(t.blueCream[i]);
        greenCreamIcons_[i] = addTrayIcon(t.greenCream[i]);
        powderIcons_[i] = addTrayIcon(t.powder[i]);
    }
    removerIcon_ = addTrayIconAt(kRemoverIcon, 3, removerIconPosition());
    tweezersIcon_ = addTrayIconAt(t.tweezers.picture, 3, tweezersIconPosition());
    for (int i = 0; i < 3; ++i) {
        plates_[i] = addTrayIcon(t.plates[i]);
    }
    steamerIcon_ = addTrayIcon(t.steamer);
}

// Shuts the eyes for 0.4 s, opens them, and calls itself again 5 s later. The open and closed
// pictures always swap together.
void SpaView::setEyeBlink() {
    stopActions(openEyes_);
    stopActions(closedEyes_);
    if (openEyes_) {
        openEyes_->runAction(engine::Sequence::create(
            {opacityAtOnce(0), engine::Delay::create(0.4f), opacityAtOnce(kFull)}));
    }
    if (closedEyes_) {
        closedEyes_->runAction(engine::Sequence::create(
            {opacityAtOnce(kFull), engine::Delay::create(0.4f), opacityAtOnce(0)}));
    }
    // The 5 s timer runs on this layer, so stopping its actions keeps a second call from starting
    // a second timer. It also cancels any other action run on the layer itself.
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::Delay::create(5.0f), engine::Call::create([this] { setEyeBlink(); })}));
}

// Closes the eyes and pauses the blink until the next setEyeBlink.
void SpaView::stopEyeBlink() {
    stopActions(openEyes_);
    stopActions(closedEyes_);
    setOpacityOf(openEyes_, 0);
    setOpacityOf(closedEyes_, kFull);
    stopAllActions();
}

// The form the scheduler can call, with a time argument.
void SpaView::blinkAgain(float /*dt*/) {
    setEyeBlink();
}

void SpaView::StartingIndication() {
    if (hint_) {
        // The hand's path goes from the soap in the tray up to the face. Only the start is lowered
        // by I5_Height.
        hint_->OneWayHintAnimation(1.0f, 165 * SX(), 159 * SY() - i5(), 333 * SX(), 533 * SY(),
                                   kHintRepeats, 1);
    }
}

void SpaView::StartingVocal(float /*dt*/) {
    audio().playEffect(kIntroVoice);
}

void SpaView::keyPadTouchOnOff(float /*dt*/) {
    setKeypadEnabled(true);
}

void SpaView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

bool SpaView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = toNodeSpace(touch->location());
    // The icons are children of the tray layer, which moves with the page, so they are tested in
    // its space. The buttons are tested in this layer's space.
    const Vec2 trayPoint = trayLayer_->toNodeSpace(touch->location());
    navigate(touchPoint);
    pickToolAt(trayPoint);
    return true;
}

// A hit on next or previous counts as handled even when that activity is not ready.
bool SpaView::navigate(Vec2 point) {
    if (hits(home_, point)) {
        goHome();
        return true;
    }
    if (hits(next_, point)) {
        if (ActivityList::ready(Activity::MakeUp, "SpaView", kOtherButtonSound)) {
            leaveFor(next_, Activity::MakeUp);
        }
        return true;
    }
    if (hits(previous_, point)) {
        if (ActivityList::ready(Activity::HairSalon, "SpaView", kOtherButtonSound)) {
            leaveFor(previous_, Activity::HairSalon);
        }
        return true;
    }
    return false;
}

void SpaView::goHome() {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(home_);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    inputOffForLeaving();
}

void SpaView::leaveFor(engine::Sprite* button, Activity next) {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(button);
    PrenextCount = 2;
    // The next scene is built first, and the fade at the end is given the finished scene.
    engine::Scene* scene = ActivityList::createScene(next);
    // After the next scene's build, which switches input on again: the rest of this frame's
    // touches must not reach a scene that is being left.
    inputOffForLeaving();
    replaceWithRoundFade(0.6f, scene);
}

// The first match wins, so a touch takes at most one tool. The current page is not tested, because
// icons of other pages stand whole window widths away.
void SpaView::pickToolAt(Vec2 p) {
    auto full = [](const engine::Node* icon) { return opacityOf(icon) == kFull; };
    auto take = [](auto&& pick) {
        TapButtonSound();
        pick();
    };
    // Opacity 0 marks the soap icon as absent. A missing sprite also reads as 0.
    if ((hits(soapIcons_[1], p) && opacityOf(soapIcons_[1]) != 0) || hits(soapIcons_[2], p)) {
        take([this] { pickSoap(); });
        return;
    }
    // Index 0 to 2 selects a shower, a towel and their tool numbers together; the creams are
    // tested only at index 1 and 2.
    for (int page = 0; page < 3; ++page) {
        if (page == 1 && hits(blueCreamIcons_[1], p)) {
            take([this] { pickCream(true); });
            return;
        }
        if (page == 2 && hits(greenCreamIcons_[1], p)) {
            take([this] { pickCream(false); });
            return;
        }
        if (hits(showerIcons_[page], p)) {
            take([this, page] { pickShower(kShowerTools[page], page); });
            return;
        }
        // Towels answer only at full opacity, so setTowelIcons(kDim) locks them.
        if (hits(towelIcons_[page], p) && full(towelIcons_[page])) {
            take([this, page] { pickTowel(kTowelTools[page], page); });
            return;
        }
    }
    if (hits(removerIcon_, p) && opacityOf(removerIcon_) != 0) {
        take([this] { pickRemover(); });
    } else if (hits(tweezersIcon_, p)) {
        take([this] { pickTweezers(); });
    } else if (pickSlice(p)) {
        // pickSlice has done both the test and the pick-up by now, so it does not go through take.
        return;
    } else if (hits(showerIcons_[3], p)) {
        take([this] { pickShower(kShowerTools[3], 3); });
    } else if (hits(towelIcons_[3], p) && full(towelIcons_[3])) {
        take([this] { pickTowel(kTowelTools[3], 3); });
    } else if (hits(steamerIcon_, p)) {
        take([this] { pickSteamer(); });
    } else if (hits(towelIcons_[4], p) && full(towelIcons_[4])) {
        take([this] { pickTowel(kTowelTools[4], 4); });
    } else if (hits(powderIcons_[1], p)) {
        take([this] { pickPowder(); });
    }
}

// A new tool's flag belongs here too, or the navigation buttons will stay on screen during its
// drag.
bool SpaView::anyToolInHand() const {
    return soapInHand || showerInHand || towelInHand || blueCreamInHand || greenCreamInHand ||
           removerInHand || tweezersInHand || cucumberInHand || steamerInHand || powderInHand;
}

void SpaView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint = toNodeSpace(touch->location());
    touchOnCharacter_ = characterLayer_->toNodeSpace(touch->location());
    // setEyeBlink starts with the eyes shut, so calling it on every move keeps them shut while
    // moves come less than 0.4 s apart. They open 0.4 s after the last one.
    if (SpaTool == 2 || SpaTool == 3) {
        setEyeBlink();
    }
    if (anyToolInHand()) {
        // The buttons shrink to nothing during a drag; onTouchEnded brings them back.
        setNavigationScale(0);
    }
    if (soapInHand) {
        moveSoap();
    }
    if (showerInHand) {
        moveShower();
    }
    if (towelInHand) {
        moveTowel();
    }
    if (blueCreamInHand) {
        moveCream(touch);
    }
    if (greenCreamInHand) {
        moveCream(touch);
    }
    if (removerInHand) {
        moveRemover(touchOnCharacter_);
    }
    if (tweezersInHand) {
        moveTweezers();
    }
    if (cucumberInHand) {
        moveSlice();
    }
    if (steamerInHand) {
        moveSteamer();
    }
    if (powderInHand) {
        movePowder();
    }
}

// Ends the drag: the buttons return, the drag sounds stop, and each tool still flagged as in hand
// is released.
void SpaView::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    setNavigationScale(1);
    audio().stopEffect(sfxId);
    // Cleared here so that the next drag can start its sound at once, without waiting for
    // setIsSFX.
    sfxBusy = false;
    audio().stopEffect(sfxId);
    audio().stopEffect(showerSoundId);
    audio().stopEffect(steamSoundId);
    engine::log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchPoint.x, touchPoint.y);
    if (soapInHand) {
        releaseSoap();
    }
    if (showerInHand) {
        releaseShower();
    }
    if (towelInHand) {
        releaseTowel();
    }
    if (blueCreamInHand) {
        releaseCream(true);
    }
    if (greenCreamInHand) {
        releaseCream(false);
    }
    if (removerInHand) {
        releaseRemover();
    }
    if (tweezersInHand) {
        releaseTweezers();
    }
    if (cucumberInHand) {
        releaseSlice();
    }
    if (steamerInHand) {
        releaseSteamer();
    }
    if (powderInHand) {
        releasePowder();
    }
}

void SpaView::setNavigationScale(float scale) {
    // The buttons are created without a design scale, so 1 is their built size.
    setScaleOf(home_, scale);
    setScaleOf(next_, scale);
    setScaleOf(previous_, scale);
}

void SpaView::ShowUI() {
    setNavigationScale(1);
}

void SpaView::HideUI() {
    setNavigationScale(0);
}

void SpaView::TouchOn() {
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

void SpaView::TouchOff() {
    // This turns off the shared dispatcher, not just this layer's listeners, so it needs a
    // matching TouchOn.
    engine::Director::instance().eventDispatcher().setEnabled(false);
}

void SpaView::setTowelIcons(uint8_t opacity) {
    for (engine::Sprite* icon : towelIcons_) {
        setOpacityOf(icon, opacity);
    }
}

// Changes only the look: pickToolAt does not test a shower's opacity.
void SpaView::setShowerIcons(uint8_t opacity) {
    for (engine::Sprite* icon : showerIcons_) {
        setOpacityOf(icon, opacity);
    }
}

void SpaView::pressArrow(engine::Node* arrow) {
    // Two dips, 0.8 s in all, ending at the scale setBottomPanel gave the arrow.
    arrow->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 0.8f * SX(), 0.8f * SY()),
         engine::ScaleTo::create(0.2f, SX(), SY()),
         engine::ScaleTo::create(0.2f, 0.9f * SX(), 0.9f * SY()),
         engine::Ease::create(engine::EaseKind::BackOut,
                              engine::ScaleTo::create(0.2f, SX(), SY()))}));
}

void SpaView::onClickNextPrevious(engine::MenuItem* sender) {
    // Taps are ignored during the 0.5 s slide, so one page change finishes before the next begins.
    if (!sender || isMoving(trayLayer_)) {
        return;
    }
    // A dimmed arrow leaves trayPage alone, and the tray then moves to where it already stands.
    const bool active = sender->opacity() == kFull;
    if (active && sender->tag() == kLeftArrowTag) {
        TapSound();
        pressArrow(sender);
        washFinished = false;
        --trayPage;
    } else if (active && sender->tag() == kRightArrowTag) {
        rightArrowUsed = true;
        TapSound();
        pressArrow(sender);
        if (hint_) {
            hint_->HideHint();
        }
        washFinished = false;
        ++trayPage;
    }
    // Must come before the arrows are updated below, because it reads the left arrow's opacity as
    // it was at the tap.
    rollBackWork();
    trayLayer_->runAction(
        engine::MoveTo::create(0.5f, Vec2(-window().width * static_cast<float>(trayPage), 0)));
    // Going left from page 1 gives 0: the left arrow dims to 150 and the right one keeps its
    // opacity. Going right from page 5 gives 6 and dims the right arrow instead.
    const TrayPage landed = clampTrayPage(trayPage);
    trayPage = landed.page;
    if (landed.onFirstPage) {
        // Back on the first page, the hint plays again until the soap has been applied.
        if (!soapApplied) {
            StartingIndication();
        }
        rightArrowUsed = false;
    }
    // The test has to precede the cast, since kUnchanged (-1) as a byte would be 255, an active
    // arrow.
    if (landed.leftOpacity != TrayPage::kUnchanged) {
        setOpacityOf(leftArrow_, static_cast<uint8_t>(landed.leftOpacity));
    }
    if (landed.rightOpacity != TrayPage::kUnchanged) {
        setOpacityOf(rightArrow_, static_cast<uint8_t>(landed.rightOpacity));
    }
}

// What a page change undoes of the work in progress.
void SpaView::rollBackWork() {
    steamDoneInDrag = false;
    stopActions(sprayProbe_);
    // A mask that was put on but whose wash was not celebrated starts over from stage 0. These
    // tests read the applied flags, so they must come before the line that clears them.
    if (blueMaskApplied && !celebrated(Celebration::BlueWashed)) {
        blueMaskStage = 0;
    }
    if (greenMaskApplied && !celebrated(Celebration::GreenWashed)) {
        greenMaskStage = 0;
    }
    blueMaskApplied = greenMaskApplied = false;
    slicesWashed = false;
    leftSlicePlaced = rightSlicePlaced = false;
    plate2Taken = plate3Taken = false;
    const bool leftActive = opacityOf(leftArrow_) == kFull;
    // On the way from page 0 to page 1 the left arrow is still dim at this point; rightArrowUsed
    // makes that first step clear the foam and drops as well.
    if (leftActive || rightArrowUsed) {
        hideDrops();
        setTowelIcons(kDim);
        setOpacityOf(foam_, 0);
        foamFull = false;
    }
    if (leftActive) {
        setTowelIcons(kDim);
    }
    for (engine::Sprite* slice : {leftSlice_, rightSlice_}) {
        if (slice) {
            // Sends the slices 1200 design units down within 1 s.
            slice->runAction(engine::MoveBy::create(1.0f, Vec2(0, -1200 * SY())));
        }
    }
    setShown(plates_[1], true);
    setShown(plates_[2], true);
    clearRenderTexture();
    masksBehindFace(-6);
    if (soapBurstLatch_ && soapStage != 2) {
        soapBurstLatch_ = false;
        soapStage = 0;
    }
    // Clearing these marks lets celebrateOnce play again when a mask is put on anew. A working
    // arrow has just reset washFinished.
    if (!washFinished) {
        celebrated_[static_cast<size_t>(Celebration::BlueApplied)] = false;
        celebrated_[static_cast<size_t>(Celebration::GreenApplied)] = false;
    }
    // stopEyeBlink leaves the layer without actions, so a count of 0 means the blink is paused and
    // must be restarted.
    if (runningActionCount() == 0) {
        setEyeBlink();
    }
}

void SpaView::update(float /*dt*/) {
    // finaleShown is set before the effects start, so later frames stop here.
    if (finaleShown || !finaleReady(steps)) {
        return;
    }
    finaleShown = true;
    if (partObj) {
        partObj->ResetParticle(true, Vec2(window().width / 2, window().height / 2), 1.0f, true);
    }
    audio().playEffect(kFinaleVoice);
    if (next_) {
        ScaleInOutEffect(next_);
    }
}

bool SpaView::celebrated(Celebration which) const {
    return celebrated_[static_cast<size_t>(which)];
}

void SpaView::burst(Celebration which) {
    const CelebrationSpec& spec = celebration(which);
    const engine::Size w = window();
    // The default spot, 200 above the window's centre, serves any setting other than the three
    // tested below.
    Vec2 at(w.width / 2, w.height / 2 + 200);
    if (spec.where == CelebrationSpec::BlueMask) {
        at = lowered(kBlueMaskAt.x, kBlueMaskAt.y);
    } else if (spec.where == CelebrationSpec::GreenMask) {
        at = lowered(kGreenMaskAt.x, kGreenMaskAt.y);
    } else if (spec.where == CelebrationSpec::Centre) {
        at = Vec2(w.width / 2, w.height / 2);
    }
    if (partObj) {
        partObj->ResetParticle(false, at, spec.delay, true);
    }
}

void SpaView::say(Celebration which) {
    if (const char* voice = celebration(which).voice) {
        playVoice(voice);
    }
}

void SpaView::sayOnce(Celebration which) {
    // voiced_ is separate from celebrated_: a page change can make a mask's celebration playable
    // again but does not touch this mark.
    bool& said = voiced_[static_cast<size_t>(which)];
    if (!said) {
        said = true;
        say(which);
    }
}

void SpaView::celebrateOnce(Celebration which) {
    bool& played = celebrated_[static_cast<size_t>(which)];
    if (played) {
        return;
    }
    // From here on celebrated() answers true, which rollBackWork relies on to leave a finished
    // mask's stage alone.
    played = true;
    burst(which);
    say(which);
}

void SpaView::playVoice(const char* file) {
    // The id is kept so that randomAppretiation can cut this voice. The intro and finale lines are
    // played directly and are not stopped that way.
    voiceId = audio().playEffect(file);
}

void SpaView::playSfxOnce(const char* file, float release) {
    // Lets a handler ask for the sound on every move without stacking copies. After `release`
    // seconds setIsSFX stops the effect, and the next request starts it again.
    if (sfxBusy) {
        return;
    }
    sfxBusy = true;
    sfxId = audio().playEffect(file);
    scheduleOnce(&SpaView::setIsSFX, release);
}

void SpaView::setIsSFX(float /*dt*/) {
    audio().stopEffect(sfxId);
    sfxBusy = false;
}

void SpaView::randomAppretiation() {
    audio().stopEffect(voiceId);
    const uint32_t r = engine::Random::game().arc4random();
    // The remainder runs from 0 to 11, so the table must hold at least twelve lines.
    playVoice(appreciationLines()[r % 12]);
}

std::vector<engine::Node*> SpaView::shareHiddenNodes() const {
    // An entry is null if that button's picture could not be loaded.
    return {home_, next_, previous_};
}
