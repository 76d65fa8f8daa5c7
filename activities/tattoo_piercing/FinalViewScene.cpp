/*
 * Shows the chosen body part with the captured tattoo on it and lets the fingers place, turn and
 * resize that tattoo. init sets the scale limits and the drag mode, adds the pictures, and starts
 * listening for touches last. A touch that begins on a button goes to leave, which changes scene
 * after a short delay; moves go to the tattoo instead. dragMode_ links the touch handlers:
 * kDragReady allows a one-finger drag, the first two-finger move switches to kTwoFingers, and the
 * end of a touch switches back.
 */
#include "activities/tattoo_piercing/FinalViewScene.h"

#include <string>

#include "activities/tattoo_piercing/BoddyPartScene.h"
#include "activities/tattoo_piercing/TattooDrawSceneTables.h"
#include "activities/tattoo_piercing/TattooRules.h"
#include "activities/tattoo_piercing/TattooWidgets.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Delay.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/KeyListener.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

// As long as the scene itself can be made it is returned, even without a layer in it, so a
// non-null result does not prove that the layer was built.
engine::Scene* FinalViewScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (FinalViewScene* layer = create(); layer && scene) {
        scene->addChild(layer);
    }
    return scene;
}

FinalViewScene* FinalViewScene::create() {
    return createLayer<FinalViewScene>();
}

bool FinalViewScene::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen(ScreenNames::FinalViewScene);
    engine::log("final view scene");
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    PrenextCount = 1;
    keyListener_ = listenForKeys(this, &FinalViewScene::onKeyReleased);
    keyListener_->setEnabled(false);
    scheduleOnce(&FinalViewScene::EnableKeyBack, 1.0f);
    demoClass::setMultiTouchOn(true);
    // Limits for the two-finger resize, relative to the screen's scale: where S() is 1 they are
    // 0.8 and 1.3. turnAndResize hands both to finalViewScale.
    maxScale_ = S() * 1.3f;
    minScale_ = S() * 0.8f;
    celebration_ = ParticleSetup::addTo(this, 100);
    window_ = engine::Director::instance().windowSize();
    const float buttonY = window_.height - 58 + static_cast<float>(I5_Height);
    level_ = tattoo::addSprite(this, "levelBtn.png", Vec2(60, buttonY), 100);
    next_ = tattoo::addSprite(this, "nextButton.png", Vec2(650, buttonY), 100);
    previous_ = tattoo::addSprite(this, "previousButton.png", Vec2(160, buttonY), 100);
    // The member starts at 0, which matches neither mode; a drag would then be ignored and the
    // first turn would be measured from a stale angle.
    dragMode_ = kDragReady;
    engine::log("My Flag = %d", myflag);
    // Set before addPictures, which scales the tattoo with them.
    sx_ = window_.width / 768.0f;
    sy_ = window_.height / 1024.0f;
    addPictures();
    for (const char* file : {"Setting_Home.png", "Setting_menu.png"}) {
        tattoo::addButton(
            this, file, [this](auto*) { home(); }, Vec2(100000, 100000), 10);
    }
    if (celebration_) {
        celebration_->ResetParticle(true, Vec2(384, 512), 0, false);
    }
    if (next_) {
        ScaleInOutEffect(next_);
    }
    // Comes last, so that the handlers find the buttons and pictures already in place.
    listenToInput();
    return true;
}

void FinalViewScene::addPictures() {
    const Vec2 centre(window_.width / 2, window_.height / 2);
    engine::Sprite* background = createSprite(this, "DRAW_TATTOO_BG.png", centre, 0);
    if (isIphone5) {
        setScaleY(0.8f);
        if (background) {
            // Makes up for the layer's own shrinking: 0.8 * 1.3 = 1.04 of the normal height.
            background->setScaleY(1.3f);
        }
    }
    // Both patterns take one number, so a single call below serves either. A myflag of 7 gives
    // "7_GIRL_BACK.png"; 3 gives "BODY_PART_3.png", and so would any value up to 5 follow that
    // pattern.
    const char* format = myflag <= 5 ? "BODY_PART_%d.png" : "%d_GIRL_BACK.png";
    body_ = createSprite(this, getFormatedString(format, myflag), centre, 0);
    // The studio's capture; without it the scene shows the body part alone.
    const std::string path = engine::Files::instance().writablePath() + tattoo::kTattooPictureFile;
    tattoo_ = engine::Sprite::create(path);
    if (tattoo_) {
        // In a 768 x 1024 window this is x = 768 / 1024 * 550 + 40 = 452.5 and y = 1024 / 768 *
        // 300 = 400.
        tattoo_->setPosition(window_.width / 1024 * 550 + 40, window_.height / 768 * 300);
        tattoo_->setScale(sx_, sy_);
        tattoo_->setScale(S() * 0.7f);
        addChild(tattoo_, 10);
    }
}

void FinalViewScene::listenToInput() {
    listenForAllTouches(this, &FinalViewScene::onTouchesBegan, &FinalViewScene::onTouchesMoved,
                        &FinalViewScene::onTouchesEnded);
}

void FinalViewScene::onTouchesBegan(const std::vector<engine::Touch*>& touches,
                                    engine::Event* /*event*/) {
    if (touches.empty()) {
        return;
    }
    // Only the first touch of the event is tested against the buttons and the tattoo.
    const Vec2 point = toNodeSpace(touches.front()->location());
    // leave puts a two-second delay on the button, so a second press in that time finds a running
    // action and is ignored.
    if (level_ && level_->runningActionCount() == 0 && hits(level_, point)) {
        leave(level_, Activity::LevelScreen);
    }
    // The next button pulses for ever, so it has no busy guard.
    if (hits(next_, point) &&
        ActivityList::ready(Activity::Piercing, "FinalViewScene", kOtherButtonSound)) {
        leave(next_, Activity::Piercing);
    }
    // ready comes last in the condition, so it is asked only about a touch that really hit an idle
    // button.
    if (previous_ && previous_->runningActionCount() == 0 && hits(previous_, point) &&
        ActivityList::ready(Activity::FacePainting, "FinalViewScene", kOtherButtonSound)) {
        leave(previous_, Activity::FacePainting);
    }
    // Opacity doubles as a flag: 254 looks the same as 255 but marks the tattoo as just touched,
    // so the sound is not repeated for half a second.
    if (tattoo_ && hits(tattoo_, point) && tattoo_->opacity() == 255) {
        tattoo_->setOpacity(254);
        TapButtonSound();
        dragMode_ = kDragReady;
        engine::Sprite* tattoo = tattoo_;
        tattoo::runAfter(tattoo_, 0.5f, [tattoo] { tattoo->setOpacity(255); });
    }
}

void FinalViewScene::leave(engine::Sprite* button, Activity target) {
    button->runAction(engine::Delay::create(2.0f));
    quietSceneForLeaving(this);
    // Must come before the delayed change is started on this layer below, or it would cancel that
    // change too.
    stopAllActions();
    TapSound();
    if (target != Activity::LevelScreen) {
        PrenextCount = 1;
    }
    tattoo::pressOnce(button, 0.9f, 1.0f, 0.2f);
    inputOffForLeaving();
    // The callback holds a copy of target and nothing of the layer. The full-screen ad is
    // requested only on the way to the level screen.
    tattoo::runAfter(this, 0.3f, [target] {
        if (target == Activity::LevelScreen) {
            demoClass::ShowFullScreenAd();
            replaceWithFade(0.1f, Activity::LevelScreen);
        } else {
            replaceWithRoundFade(1.0f, target);
        }
    });
}

void FinalViewScene::onTouchesMoved(const std::vector<engine::Touch*>& touches,
                                    engine::Event* /*event*/) {
    engine::log("MOVE");
    if (touches.empty() || !tattoo_) {
        return;
    }
    const Vec2 point = toNodeSpace(touches.front()->location());
    // A drag needs the finger on the tattoo and no two-finger gesture under way; kTwoFingers shuts
    // this branch, so the tattoo does not jump to one finger while it is being turned.
    if (dragMode_ == kDragReady && hits(tattoo_, point)) {
        // Outside the allowed area the tattoo stays where it was, but the buttons are still
        // hidden. Inside it the tattoo moves to the finger's own point, with no offset kept from
        // where it was grabbed.
        if (TattooRules::inFinalDragArea(point)) {
            tattoo_->setPosition(point);
        }
        setButtonsShown(false);
    }
    // Needs exactly two touches in the event; one or three leave the angle and size alone.
    if (touches.size() == 2) {
        turnAndResize(touches);
    }
}

// Two fingers, in window coordinates: the tattoo turns by the change of the angle of the line
// between them (not on a gesture's first move) and resizes by the change of their distance.
void FinalViewScene::turnAndResize(const std::vector<engine::Touch*>& touches) {
    const Vec2 a = touches[0]->location();
    const Vec2 b = touches[1]->location();
    const Vec2 previousA = touches[0]->previousLocation();
    const Vec2 previousB = touches[1]->previousLocation();
    currentAngle_ = TattooRules::fingerAngle(a, b);
    // The first move only records a reference, so the turn is 0. If the angle is 30 then and 42 on
    // the next move, the tattoo turns by 12.
    if (dragMode_ == kDragReady) {
        previousAngle_ = currentAngle_;
        dragMode_ = kTwoFingers;
    }
    tattoo_->setRotation(tattoo_->rotation() + (currentAngle_ - previousAngle_));
    previousAngle_ = currentAngle_;
    // Fingers that were 200 apart and are now 220 apart give 1.1. The ratio covers one move only,
    // so it is applied to the present scale, not to the starting one.
    const float ratio = a.distance(b) / previousA.distance(previousB);
    tattoo_->setScale(TattooRules::finalViewScale(tattoo_->scaleX(), ratio, minScale_, maxScale_));
}

void FinalViewScene::onTouchesEnded(const std::vector<engine::Touch*>& /*touches*/,
                                    engine::Event* /*event*/) {
    // The next two-finger move then takes a fresh reference angle, and a finger still down can
    // drag again.
    if (dragMode_ == kTwoFingers) {
        dragMode_ = kDragReady;
    }
    // Undoes the hiding done by a drag, and does so even when another finger is still on the
    // screen.
    setButtonsShown(true);
}

void FinalViewScene::setButtonsShown(bool shown) {
    setNodeVisible(level_, shown);
    setNodeVisible(next_, shown);
    setNodeVisible(previous_, shown);
}

void FinalViewScene::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void FinalViewScene::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void FinalViewScene::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

void FinalViewScene::home() {
    TapSound();
}
