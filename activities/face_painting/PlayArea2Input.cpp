/*
 * Routes touches and the Back key to the photo, the navigation buttons, the pickers and the tools.
 * A press is offered to them in a fixed order, and an open photo takes it before anything else.
 * selectedPhase separates cap handling in phase 4 from the painting tools, while popupOpen,
 * popupPending and photoShown decide what Back does. Several locks are built from opacity values
 * and from delay actions run on background.
 */
#include "activities/face_painting/PlayArea2.h"

#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Hide.h"
#include "engine/actions/Place.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/Touch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

namespace {

constexpr uint8_t kOpen = 255;
// One step below full opacity: the eye cannot tell, but the code can see that the button was
// tapped a moment ago.
constexpr uint8_t kTapped = 254;
const Vec2 kParked(100000, 100000);

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

// Only the first touch is used for positions, and the list must not be empty. Both touchPoint and
// facePoint are stored for the tool methods called later.
void PlayArea2::onTouchesBegan(const std::vector<engine::Touch*>& touches,
                               engine::Event* /*event*/) {
    const Vec2 world = touches.front()->location();
    touchPoint = toNodeSpace(world);
    facePoint = faceLayer ? faceLayer->toNodeSpace(world) : touchPoint;
    if (photoShown) {
        // The close button is tested in the frame's coordinates. While the photo is up, any other
        // touch is swallowed.
        if (photoFrame && photoClose && hits(photoClose, photoFrame->toNodeSpace(world))) {
            closePhotoByTouch();
        }
        return;
    }
    if (hits(nextActivityButton, touchPoint)) {
        leaveForTattoo();
    }
    if (hits(homeButton, touchPoint)) {
        leaveForLevelScreen();
    }
    eyesToward(touchPoint);
    const Vec2 hairPoint = hairPanel ? hairPanel->toNodeSpace(world) : Vec2();
    if (hairPanel) {
        pageHairPanel(hairPoint);
        // A touch that picks hair ends here, so it cannot also grab a cap lying under the finger.
        if (tapHairThumb(hairPoint)) {
            return;
        }
    }
    if (hits(homeButton, touchPoint) && !homeTapped) {
        homeExtraPulse();
    }
    if (selectedPhase != 4 && toolTestsDown(world)) {
        return;
    }
    // moveCap acts only after this grab, so turning and scaling also need one finger to have
    // landed on the cap first.
    if (touches.size() == 1 && capSprite && capSprite->isVisible() && hits(capSprite, touchPoint)) {
        capGrabbed = 1;
    }
}

// The tools of phases 1, 2 and 5 under a finger going down; true ends the handler.
bool PlayArea2::toolTestsDown(Vec2 world) {
    tapSwatch(touchPoint);
    pickPhase2Brushes(touchPoint);
    stickerListDown(false, world);
    if (tapStamp()) {
        return true;
    }
    stickerListDown(true, world);
    pickBrushSize(world);
    return false;
}

void PlayArea2::onTouchesMoved(const std::vector<engine::Touch*>& touches,
                               engine::Event* /*event*/) {
    const Vec2 world = touches.front()->location();
    touchPoint = toNodeSpace(world);
    facePoint = faceLayer ? faceLayer->toNodeSpace(world) : touchPoint;
    if (!onPanelBackground(world)) {
        eyesToward(touchPoint);
    }
    if (selectedPhase != 4) {
        eraseStickers(touches.front());
        glitterTrail();
    }
    if (selectedPhase == 4 && capGrabbed) {
        moveCap(touches);
    }
}

void PlayArea2::onTouchesEnded(const std::vector<engine::Touch*>& touches,
                               engine::Event* /*event*/) {
    touchPoint = toNodeSpace(touches.front()->location());
    releaseCap(touches);
    fun_eyeRotateStop();
}

// The 254 rule: the button's tap sound plays at most once in 0.5 s.
void PlayArea2::keepButtonGate(engine::Sprite* button) {
    button->setOpacity(kTapped);
    // The delay runs on this node, not on the button, so stopping this node's actions would leave
    // the button at 254.
    runAction(engine::Sequence::create({engine::Delay::create(0.5f), engine::Call::create([button] {
                                            button->setOpacity(kOpen);
                                        })}));
}

void PlayArea2::leaveForTattoo() {
    // Read before keepButtonGate changes the opacity, since the answer is needed again further
    // down.
    const bool gateOpen = nextActivityButton->opacity() == kOpen;
    if (!ActivityList::ready(Activity::Tattoo, "PlayArea2",
                             gateOpen ? kOtherButtonSound : nullptr)) {
        if (gateOpen) {
            keepButtonGate(nextActivityButton);
        }
        return;
    }
    quietSceneForLeaving(this);
    if (gateOpen) {
        keepButtonGate(nextActivityButton);
        audio().playEffect(kOtherButtonSound);
    }
    TapEffect(nextActivityButton);
    replaceWithRoundFade(0.5f, Activity::Tattoo);
    inputOffForLeaving();
}

void PlayArea2::leaveForLevelScreen() {
    quietSceneForLeaving(this);
    audio().stopEffect(introVoiceId);
    // Has to come before keepButtonGate, whose pending reopening would be stopped along with the
    // rest.
    stopAllActions();
    if (homeButton->opacity() == kOpen) {
        audio().playEffect(kOtherButtonSound);
        keepButtonGate(homeButton);
    }
    TapEffect(homeButton);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    inputOffForLeaving();
}

// homeTapped keeps this from running twice. The later stopAllEffects also cuts the tap sound
// leaveForLevelScreen may have just started, which is why it is played again.
void PlayArea2::homeExtraPulse() {
    homeTapped = 1;
    audio().stopAllEffects();
    dispatcher().setEnabled(false);
    audio().playEffect(kOtherButtonSound);
    homeButton->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 0.9f * S()), engine::ScaleTo::create(0.5f, S())}));
}

// The first matching case wins: close the book, close the photo, wait for a popup still pending,
// and last of all leave for the level screen.
void PlayArea2::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
    if (key != engine::KeyCode::Back) {
        return;
    }
    if (popupOpen) {
        closeBookByBack();
    } else if (photoShown && popupPending) {
        closePhotoByBack();
    } else if (!photoShown && popupPending) {
        // Nothing to close yet, so the press is used up without leaving the scene.
        scheduleOnce(&PlayArea2::EnableKeyBack, 2.5f);
    } else if (!background || background->runningActionCount() == 0) {
        // Actions on background serve as a timer: Back leaves the scene only while none is
        // running, and this delay holds off a repeat for 2.0 s.
        if (background) {
            background->runAction(engine::Delay::create(2.0f));
        }
        keySubscription->setEnabled(false);
        demoClass::ShowFullScreenAd();
        replaceWithFade(0.1f, Activity::LevelScreen);
        scheduleOnce(&PlayArea2::EnableKeyBack, 2.5f);
    }
}

// Touch is off for 0.3 s, which covers the 0.2 s until the popup is parked. The 3.0 s delay on
// background outlasts the 2.5 s set for EnableKeyBack, so a Back press between the two does not
// leave the scene.
void PlayArea2::closeBookByBack() {
    dispatcher().setEnabled(false);
    scheduleOnce(&PlayArea2::EnableTouch, 0.3f);
    if (background) {
        background->stopAllActions();
        background->runAction(engine::Delay::create(3.0f));
    }
    prevNextMenu->setVisible(true);
    popupOpen = 0;
    parkBookPopup();
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f), engine::Call::create([this] { popupPending = 0; })}));
    keySubscription->setEnabled(false);
    scheduleOnce(&PlayArea2::EnableKeyBack, 2.5f);
}

// The popup leaves after 0.2 s; its design menus take no tap from now on.
void PlayArea2::parkBookPopup() {
    // The popup and its menus share the 0.2 s delay so that they disappear together.
    bookPopup->runAction(
        engine::Sequence::create({engine::Delay::create(0.2f), engine::Place::create(kParked)}));
    for (engine::Menu* menu : bookMenus) {
        menu->setEnabled(false);
        menu->runAction(
            engine::Sequence::create({engine::Delay::create(0.2f), engine::Hide::create()}));
    }
}

// Expects photoFrame to exist, which holds for a photo on screen. The frame is shrunk before
// dropPhotoFrame is called, while the pointer is still good.
void PlayArea2::closePhotoByBack() {
    if (background) {
        background->stopAllActions();
        background->runAction(engine::Delay::create(3.0f));
    }
    if (photoClose) {
        photoClose->setOpacity(kOpen);
    }
    photoShown = 0;
    photoFrame->setScale(0);
    if (photoBlackout) {
        photoBlackout->setScale(0);
    }
    dropPhotoFrame();
    // popupPending outlives photoShown by 0.1 s, and in that gap onKeyReleased treats Back as
    // waiting instead of leaving.
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.1f), engine::Call::create([this] { popupPending = 0; })}));
    keySubscription->setEnabled(false);
    scheduleOnce(&PlayArea2::EnableKeyBack, 2.5f);
}
