/*
 * Builds a full-window exit question as a layer: init stacks a background, a content layer with
 * the panel, buttons and question, and then the input listeners. A tap goes from onTouchBegan,
 * which switches touch off, through a short delay to respond, which carries out the choice and
 * switches touch on again. PauseMethod and ResumeMethod freeze and release the nodes around the
 * popup by walking down from its grandparent, or from its parent when there is none. Both need the
 * popup to be attached, so pausing comes after it is added and resuming before it is removed.
 * PauseMethod also creates the more-apps button, and until then update does nothing.
 */
#include "app/ExitPopup.h"

#include "app/LevelScreen.h"
#include "app/MoreAppBTNCommon.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "platform/BuildSettings.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"

namespace {

using engine::Vec2;

// Global draw order shared by the popup's sprites and styled labels, so that they sort together
// whatever their place in the node tree.
constexpr float kDrawOrder = 500;
constexpr const char* kFont = "arialbd_0.ttf";
constexpr const char* kButtonPicture = "Exit_PopupBtn.png";
constexpr const char* kBackgroundPicture = "Complete_PopupBg.png";

engine::Size window() {
    return engine::Director::instance().windowSize();
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// Scales a design position to the window, each axis by its own factor: with SX() at 0.5 and SY()
// at 1, (884, 576) becomes (442, 576).
Vec2 designPoint(float x, float y) {
    return Vec2(x * SX(), y * SY());
}

// White text with a black outline of 2, centred in its box when it has one.
void styleLabel(engine::Label* label, engine::Size box) {
    // Accepts null so that callers can pass on the result of createLabel unchecked.
    if (!label) {
        return;
    }
    label->enableOutline(engine::Rgba{0, 0, 0, 255}, 2);
    // An empty box has width 0 and leaves the label at its natural size; Yes and No rely on this
    // by passing {}.
    if (box.width > 0) {
        label->setDimensions(box);
        label->setAlignment(engine::TextAlignment::Center);
        label->setVerticalAlignment(engine::VerticalTextAlignment::Center);
    }
    label->setGlobalZOrder(kDrawOrder);
}

}  // namespace

engine::Scene* ExitPopup::createScene() {
    return createSceneWithLayer<ExitPopup>();
}

bool ExitPopup::init() {
    if (!Layer::init()) {
        return false;
    }
    reportScreenAndHidePopup(ScreenNames::ExitPopup);
    demoClass::VekPromotion_HideMoreButton();
    demoClass::Show_Small_Ad();
    demoClass::Hide_Banner();
    addBackground();
    addContent();
    listenToInput();
    // Needed for update to be called each frame, which keeps the buttons in place once PauseMethod
    // has run.
    scheduleUpdate();
    return true;
}

void ExitPopup::addBackground() {
    const engine::Size w = window();
    background_ = engine::Sprite::create(kBackgroundPicture);
    // Without the picture the popup still works: background_ stays null, and addContent and
    // onTouchBegan both check for it.
    if (!background_) {
        return;
    }
    background_->setPosition(w.width / 2, w.height / 2);
    addChild(background_);
    background_->setGlobalZOrder(kDrawOrder);
    const engine::Size size = background_->contentSize();
    // Lays four more copies exactly over the first, centred in its own space. Where the picture is
    // partly transparent the layers add up: at an opacity of one half, five layers would hide
    // about 97 percent of what lies beneath.
    for (int i = 0; i < 4; ++i) {
        createSprite(background_, kBackgroundPicture, size.width / 2, size.height / 2, 1);
    }
}

void ExitPopup::addContent() {
    content_ = engine::Layer::create();
    content_->setPosition(0, -20);
    addChild(content_);
    const engine::Size w = window();
    // Portrait replaces the offset set above. The button places reach x 1020 in design units,
    // beyond a window 768 wide, so the whole content layer is moved left and down and enlarged
    // instead of changing each place.
    if (w.width < w.height) {
        content_->setPosition(-600, -270);
        content_->setScale(1.2f);
        if (background_) {
            background_->setPosition(w.width / 2, w.height / 2 + 40);
        }
    }
    panel_ = engine::Sprite::create("Exit_Popup.png");
    if (panel_) {
        panel_->setPosition(designPoint(884, 576));
        content_->addChild(panel_);
        panel_->setGlobalZOrder(kDrawOrder);
    }
    yes_ = addButton("Yes", 40, {}, designPoint(745, 520));
    no_ = addButton("No", 40, {}, designPoint(887, 520));
    moreAds_ = addButton("Free More Ads", 18, {60, 100}, designPoint(1020, 520));
    if (moreAds_) {
        // Parked far outside the window, which leaves its place at (1020, 520) free for the
        // more-apps button that PauseMethod puts there. It stays a full member of the touch check
        // in onTouchBegan.
        moreAds_->setPosition(100000, 100000);
    }
    addQuestion();
}

// Needs content_ to exist already, and returns null when the picture is missing; the users of
// yes_, no_ and moreAds_ check for that. The label is a child of the button, so it follows when
// the button is moved.
engine::Sprite* ExitPopup::addButton(const char* text, float fontSize, engine::Size box, Vec2 at) {
    engine::Sprite* button = engine::Sprite::create(kButtonPicture);
    if (!button) {
        return nullptr;
    }
    button->setPosition(at);
    content_->addChild(button);
    button->setGlobalZOrder(kDrawOrder);
    const engine::Size size = button->contentSize();
    engine::Label* label = createLabel(button, text, kFont, size.width / 2, size.height / 2 + 10,
                                       fontSize, engine::Rgb{255, 255, 255}, -1);
    styleLabel(label, box);
    return button;
}

void ExitPopup::addQuestion() {
    const Vec2 at = designPoint(881, 600);
    engine::Label* question = createLabel(content_, "Are You Sure You Want To Exit?", kFont, at.x,
                                          at.y, 30, engine::Rgb{255, 255, 255}, -1);
    styleLabel(question, {400, 200});
}

void ExitPopup::listenToInput() {
    keyListener_ = listenForKeys(this, &ExitPopup::onKeyReleased);
    keyListener_->setEnabled(false);
    scheduleOnce(&ExitPopup::EnabledKeyBack, 1.0f);

    touchListener_ = listenForTouches(this, &ExitPopup::onTouchBegan, &ExitPopup::onTouchMoved,
                                      &ExitPopup::onTouchEnded);
    // Keeps touches from the listeners beneath while the question is open. respond turns this off
    // for Yes and No, but leaves it on for MoreAds, where the popup stays.
    touchListener_->setSwallowTouches(true);
    // If event dispatch was off when the popup opened, neither listener would hear anything and
    // the question could not be answered.
    dispatcher().setEnabled(true);
}

// Yes is put back on its place each frame. No depends on the more-apps button: with SX() at 1 it
// stands at x 887 while that button is visible, and at 1027 when it is hidden, closing the gap.
void ExitPopup::update(float /*dt*/) {
    if (!moreApps_) {
        return;
    }
    if (yes_) {
        yes_->setPosition(designPoint(745, 520));
    }
    if (no_) {
        const bool shown = moreApps_->button() && moreApps_->button()->isVisible();
        no_->setPosition(designPoint(887, 520) + Vec2(shown ? 0.0f : 140.0f, 0));
    }
}

// A button with an action still running does not count as hit. The world point is converted to the
// space of the button's parent, because the content layer may be shifted and scaled; the button
// must therefore have a parent.
bool ExitPopup::hits(const engine::Sprite* button, Vec2 worldPoint) const {
    return button && button->runningActionCount() == 0 &&
           ::hits(button, button->parent()->toNodeSpace(worldPoint));
}

// Returns true even when no button is hit, so the touch is claimed and, with swallowing on, goes
// no further. The buttons are tried in the order Yes, No, MoreAds, and the first hit ends the
// search.
bool ExitPopup::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    const std::pair<engine::Sprite*, Choice> buttons[] = {
        {yes_, Choice::Yes}, {no_, Choice::No}, {moreAds_, Choice::MoreAds}};
    for (const auto& [button, choice] : buttons) {
        if (!hits(button, touch->location())) {
            continue;
        }
        TapEffect(button);
        TapButtonSound();
        // Blocks a second answer during the 0.4 seconds before respond runs; respond switches
        // touch on again in all three cases.
        DisableTouch();
        // A missing background must not leave the popup without an answer.
        engine::Node* runner = background_ ? static_cast<engine::Node*>(background_) : this;
        // A lambda cannot capture a structured binding before C++20, so the choice is copied into
        // a plain variable first.
        const Choice picked = choice;
        runner->runAction(
            engine::Sequence::create({engine::Delay::create(0.4f),
                                      engine::Call::create([this, picked] { respond(picked); })}));
        break;
    }
    return true;
}

void ExitPopup::respond(Choice choice) {
    switch (choice) {
        case Choice::Yes:
            touchListener_->setSwallowTouches(false);
            EnableTouch();
            // The nodes beneath are resumed before the scene is replaced 0.1 seconds later. The
            // level screen is not built until that delay has passed.
            ResumeMethod();
            demoClass::Hide_Small_Ad();
            demoClass::Show_Banner();
            demoClass::ShowFullScreenAd();
            runAction(engine::Sequence::create(
                {engine::Delay::create(0.1f), engine::Call::create([] {
                     engine::Director::instance().replaceScene(LevelScreen::createScene());
                 })}));
            break;
        case Choice::No:
            demoClass::Hide_Small_Ad();
            demoClass::Show_Banner();
            touchListener_->setSwallowTouches(false);
            EnableTouch();
            // Has to come before removeFromParent: the walk starts from parent(), and a detached
            // popup would leave the activity beneath paused.
            ResumeMethod();
            // This runs inside one of the popup's own actions: it must outlive the call.
            retain();
            // Balances the retain when the pool is next drained, not on the spot, so the removal
            // below cannot destroy the popup in the middle of this call.
            autorelease();
            removeFromParent();
            break;
        case Choice::MoreAds:
            // The popup stays open here, so touch must come back for another choice.
            EnableTouch();
            if (engine::Application* app = engine::Application::instance()) {
                app->openURL(std::string(BuildSettings::moreAppsStoreUrl));
            }
            break;
    }
}

void ExitPopup::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (dragged_ && dragged_->parent()) {
        dragged_->setPosition(dragged_->parent()->toNodeSpace(touch->location()));
    }
}

void ExitPopup::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    const Vec2 shown = dragged_ ? dragged_->position() : touchPoint_;
    engine::log("Vec2(POSX*%.0f,POSY*%.0f)", shown.x, shown.y);
}

void ExitPopup::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void ExitPopup::EnabledKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void ExitPopup::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

void ExitPopup::EnableTouch() {
    touchListener_->setEnabled(true);
}

void ExitPopup::DisableTouch() {
    touchListener_->setEnabled(false);
}

// Visits the node first and then its children, depth first; null is accepted and ends the walk.
// Resuming does not remember who paused a node, so it also restarts nodes in the tree that were
// paused for another reason.
void ExitPopup::pauseRecursive(engine::Node* node, bool pause) {
    if (!node) {
        return;
    }
    if (pause) {
        node->pause();
    } else {
        node->resume();
    }
    for (engine::Node* child : node->children()) {
        pauseRecursive(child, pause);
    }
}

void ExitPopup::ResumeActivity(engine::Node* node) {
    pauseRecursive(node, false);
}

// The first walk already covers the parent when there is a grandparent. The second is what pauses
// the parent's tree when there is none, and it does nothing for a detached popup.
void ExitPopup::PauseAllActivity() {
    engine::Node* host = parent();
    if (host && host->parent()) {
        pauseRecursive(host->parent(), true);
    }
    pauseRecursive(host, true);
}

void ExitPopup::PauseMethod() {
    PauseAllActivity();
    if (parent()) {
        parent()->pause();
    }
    // The walks above paused the popup's own nodes too; all of it must keep answering.
    pauseRecursive(this, false);
    // Created after the walks, so the new button is not caught by the pause. A further call would
    // add another layer to content_, so call this once per popup.
    MoreAppBTNCommon* moreApps = createLayer<MoreAppBTNCommon>();
    if (!moreApps) {
        return;
    }
    // The retained reference keeps the object alive for update and moreAppsButton(), even if it
    // leaves content_. MoreBTNExit gives code outside the class the same object.
    moreApps_ = moreApps;
    MoreBTNExit = moreApps;
    content_->addChild(moreApps, 100);
    moreApps->button()->setPosition(1020, 520);
    moreApps->button()->setGlobalZOrder(kDrawOrder);
}

void ExitPopup::ResumeAllActivity() {
    engine::Node* host = parent();
    // One walk from the highest node reached is enough, since the grandparent's tree contains the
    // parent's. For a popup in a layer of a scene it starts at the scene; with no parent it gets
    // null and does nothing.
    pauseRecursive(host && host->parent() ? host->parent() : host, false);
}

void ExitPopup::ResumeMethod() {
    ResumeAllActivity();
    if (parent()) {
        parent()->resume();
    }
}

void ExitPopup::Tap_Sound() {
    TapSound();
}
