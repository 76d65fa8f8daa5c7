/*
 * Builds the tattoo studio and switches it between three modes: free drawing, ready-made designs
 * and text. init creates the widgets, then enterStartMode calls the same handler that a mode
 * button would. Each mode handler first asks enteringMode, which refuses the mode already active
 * and otherwise closes open panels and retints the buttons; the handler then sets mode_ and tool_
 * and shows the tools that belong to it. Touches are offered to the navigation sprites before the
 * text label, and leaving goes through one delayed scene change.
 */
#include "activities/tattoo_piercing/TattooDrawScene.h"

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
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextField.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/MenuPanel.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;
using tattoo::kActive;
using tattoo::kAvailable;
using tattoo::setTint;

// Selects the start mode when init runs: 2 for drawing, 3 for ready-made designs, 4 for text; with
// another value no mode is entered. It is a global, so it keeps its value from one scene to the
// next and must be set before the scene is created.
int game_setting_int = 2;

namespace {

constexpr Vec2 kParked{100000, 100000};
constexpr Vec2 kTextBoxShown{384, 700};

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// The tool strip's row: 225 - 2 I5_Width.
float stripY() {
    return 225.0f - 2.0f * static_cast<float>(I5_Width);
}

}  // namespace

engine::Scene* TattooDrawScene::scene() {
    return createSceneWithLayer<TattooDrawScene>();
}

// During a scene change the running scene is the transition itself, so the search goes on in its
// incoming scene. Only direct children are looked at, and null means that no studio is on screen.
TattooDrawScene* TattooDrawScene::shown() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (auto* transition = dynamic_cast<engine::Transition*>(running)) {
        running = transition->incomingScene();
    }
    if (!running) {
        return nullptr;
    }
    for (engine::Node* child : running->children()) {
        if (auto* studio = dynamic_cast<TattooDrawScene*>(child)) {
            return studio;
        }
    }
    return nullptr;
}

bool TattooDrawScene::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    PrenextCount = 1;
    GoogleAnalytics::sendScreen(ScreenNames::TattooDrawScene);
    // My Tattoos resizes with two fingers, whatever the scene before switched off.
    demoClass::setMultiTouchOn(true);
    keyListener_ = listenForKeys(this, &TattooDrawScene::onKeyReleased);
    // Keys are ignored for the first second, until EnableKeyBack runs.
    keyListener_->setEnabled(false);
    scheduleOnce(&TattooDrawScene::EnableKeyBack, 1.0f);
    setKeypadEnabled(true);
    if (game_setting_int == 3) {
        designDragState_ = kDragReady;
    }
    celebration_ = ParticleSetup::addTo(this, 100);
    addNavigation();
    rotation_ = 0;
    strokeTenths_ = TattooRules::kMinStrokeTenths;
    fontSize_ = TattooRules::kStartFontSize;
    const engine::Size w = engine::Director::instance().windowSize();
    // These factors have to be ready before addScenery, which scales the background by sx_, and
    // before the start mode sizes the brush and the swatches.
    sx_ = w.width / 768.0f;
    sy_ = w.height / 1024.0f;
    addScenery();
    addToolButtons();
    addModeButtons();
    addCanvas();
    addPalette();
    schedule(&TattooDrawScene::copyText);
    addDesignWidgets();
    addDesignPanel();
    addTextWidgets();
    addUnreachableWidgets();
    addFontPanel();
    // This comes after the add calls, because the mode handlers tint, place and show the widgets
    // made there. Input is connected only afterwards, so no touch meets a half-built studio.
    enterStartMode();
    if (isIphone5) {
        setScaleY(0.8f);
    }
    listenToInput();
    return true;
}

void TattooDrawScene::onEnter() {
    engine::log("TattooDrawScene onEnter");
    Layer::onEnter();
}

void TattooDrawScene::listenToInput() {
    touchListener_ =
        listenForAllTouches(this, &TattooDrawScene::onTouchesBegan,
                            &TattooDrawScene::onTouchesMoved, &TattooDrawScene::onTouchesEnded);
}

// Build

void TattooDrawScene::addNavigation() {
    // Only the 986 is scaled; I5_Height is added as it is.
    const float y = 986 * SY() + static_cast<float>(I5_Height);
    home_ = tattoo::addSprite(this, "levelBtn.png", Vec2(35 * SX(), y), 100);
    next_ = tattoo::addSprite(this, "nextButton.png", Vec2(721 * SX(), y), 100);
    previous_ = tattoo::addSprite(this, "previousButton.png", Vec2(112 * SX(), y), 100);
}

void TattooDrawScene::addScenery() {
    const engine::Size w = engine::Director::instance().windowSize();
    background_ = tattoo::addSprite(this, "DRAW_TATTOO_BG.png", Vec2(w.width / 2, w.height / 2), 0);
    if (background_) {
        // On the iPhone 5 the layer is squeezed to 0.8, and 0.8 * 1.25 = 1 gives the background
        // its own height back.
        background_->setScale(sx_, isIphone5 ? 1.25f : 1.0f);
    }
    frame_ = createSprite(this, "tattooPopup.png", Vec2(403.966797f * SX(), 651.770447f * SY()), 0);
    toolStrip_ = tattoo::addSprite(this, "penal.png", Vec2(384, 220 - 2.0f * I5_Width), 0);
    // The bottle starts far off screen rather than hidden.
    gumBottle_ = createSprite(this, "GUM_BOTTLE.png", Vec2(6000, 6000), 50);
}

void TattooDrawScene::addToolButtons() {
    delete_ = tattoo::addButton(
        this, "DELETE_BUTTON.png", [this](auto*) { tapDeleteBtn(); }, Vec2(700, 458));
    // Delete and the two rotate buttons start hidden; each of the three mode handlers shows delete
    // again.
    setNodeVisible(delete_, false);
    clear_ = tattoo::addButton(
        this, "UNDO_btn11.png", [this](auto*) { tap_clear(); }, Vec2(628, stripY()));
    rotateRight_ = tattoo::addButton(
        this, "ROTATE_RIGHT.png", [this](auto*) { tap_RotPlus(); }, Vec2(700, 660));
    setNodeVisible(rotateRight_, false);
    rotateLeft_ = tattoo::addButton(
        this, "ROTATE_LEFT.png", [this](auto*) { tap_RotMinus(); }, Vec2(700, 555));
    setNodeVisible(rotateLeft_, false);
}

void TattooDrawScene::addModeButtons() {
    const float top = 990.0f + static_cast<float>(I5_Height);
    myDraw_ = tattoo::addButton(
        this, "MY_DRAW_BTN.png", [this](auto*) { tapeRedrawBtn(); }, Vec2(195, top));
    myTattoos_ = tattoo::addButton(
        this, "MY_TATTOOS_BTN.png", [this](auto*) { tapeReadymadeBtn(); }, Vec2(384, top));
    myText_ = tattoo::addButton(
        this, "MY_TEXT_BTN.png", [this](auto*) { tapeTextBtn(); }, Vec2(573, top));
    pen_ = tattoo::addButton(
        this, "DRAW_BUTTON.png", [this](auto*) { tapDrawBtn(); }, Vec2(131, stripY()));
    eraser_ = tattoo::addButton(
        this, "ERASER_BUTTON.png", [this](auto*) { tapeEraserBtn(); }, Vec2(389, stripY()));
    colour_ = tattoo::addButton(
        this, "COLOR_BUTTON.png", [this](auto*) { tapeColorBtn(); }, Vec2(518, stripY()));
    done_ = tattoo::addButton(
        this, "DONE_BUTTON.png", [this](auto*) { tapeDoneBtn(); }, Vec2(700, 350));
    setNodeVisible(done_, false);
    close_ = tattoo::addButton(
        this, "Setting_close.png", [this](auto*) { tapeCloseBtn(); }, Vec2(130, 900), 60);
    setNodeVisible(close_, false);

    // The same picture serves for both states, so pressing brings no change of picture. The item
    // carries the scale and the panel around it carries the position.
    gum_ = engine::PictureItem::create(tattoo::kGumButtonPicture, tattoo::kGumButtonPicture,
                                       [this](auto*) { tapeGumBtn(); });
    gumPanel_ = MenuPanel::createWithArray({gum_});
    if (gum_ && gumPanel_) {
        gum_->setScale(0.7f);
        gumPanel_->setPosition(720, 800);
        addChild(gumPanel_);
    }
    setNodeVisible(gum_, false);
    strokePlus_ = tattoo::addButton(
        this, "PLUS_STROKE.png", [this](auto*) { zoomMenuBtn_1(); }, Vec2(700, 765));
    strokeMinus_ = tattoo::addButton(
        this, "MINUS_STROKE.png", [this](auto*) { zoomMenuBtn_2(); }, Vec2(700, 870));
}

// The handlers run here as if their button had been tapped, so starting in text mode also opens
// the keyboard.
void TattooDrawScene::enterStartMode() {
    if (game_setting_int == 4) {
        tapeTextBtn();
    } else if (game_setting_int == 3) {
        tapeReadymadeBtn();
    } else if (game_setting_int == 2) {
        tapeRedrawBtn();
    }
}

void TattooDrawScene::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void TattooDrawScene::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

// This switches the director's shared dispatcher and not just this layer's listener. A TouchOff
// therefore needs a matching TouchOn, or input stays off beyond this layer.
void TattooDrawScene::TouchOn() {
    dispatcher().setEnabled(true);
}

void TattooDrawScene::TouchOff() {
    dispatcher().setEnabled(false);
}

void TattooDrawScene::home() {}

void TattooDrawScene::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Touches

void TattooDrawScene::onTouchesBegan(const std::vector<engine::Touch*>& touches,
                                     engine::Event* /*event*/) {
    // front() on an empty list would be undefined. Only the first finger is used here for the
    // navigation and the label.
    if (touches.empty()) {
        return;
    }
    const Vec2 point = toNodeSpace(touches.front()->location());
    lastTouchDown_ = point;
    // Navigation goes first, so a touch on one of its buttons never grabs the text label as well.
    if (tapNavigation(point)) {
        return;
    }
    if (hits(label_, point)) {
        textGrab_ = true;
    }
    engine::log("x : %f y : %f", point.x, point.y);
}

bool TattooDrawScene::tapNavigation(Vec2 point) {
    // A sprite with a running action does not count as hit. The delay that leave starts thus keeps
    // a second tap from leaving again.
    auto idleHit = [point](const engine::Sprite* s) {
        return s && s->runningActionCount() == 0 && hits(s, point);
    };
    if (idleHit(home_)) {
        leave(home_, Activity::LevelScreen);
        return true;
    }
    if (idleHit(next_)) {
        // True is returned even when the activity is not ready: the touch belonged to the button
        // and must not go on to the label.
        if (ActivityList::ready(Activity::Piercing, "TattooDrawScene", kOtherButtonSound)) {
            leave(next_, Activity::Piercing);
        }
        return true;
    }
    if (idleHit(previous_)) {
        if (ActivityList::ready(Activity::FacePainting, "TattooDrawScene", kOtherButtonSound)) {
            leave(previous_, Activity::FacePainting);
        }
        return true;
    }
    return false;
}

void TattooDrawScene::leave(engine::Sprite* button, Activity target) {
    // Serves only as the running action that idleHit looks for; the scene change itself waits 0.3
    // seconds.
    button->runAction(engine::Delay::create(2.0f));
    quietSceneForLeaving(this);
    stopAllActions();
    TapSound();
    if (target != Activity::LevelScreen) {
        PrenextCount = 1;
    }
    inputOffForLeaving();
    tattoo::pressOnce(button, 0.9f, 1.0f, 0.2f);
    // target is captured by value, since the function has returned by the time this runs.
    tattoo::runAfter(this, 0.3f, [target] {
        if (target == Activity::LevelScreen) {
            demoClass::ShowFullScreenAd();
            replaceWithFade(0.1f, Activity::LevelScreen);
        } else {
            replaceWithRoundFade(0.5f, target);
        }
    });
}

void TattooDrawScene::setNavigationVisible(bool visible) {
    setNodeVisible(home_, visible);
    setNodeVisible(next_, visible);
    setNodeVisible(previous_, visible);
}

// Modes

bool TattooDrawScene::enteringMode(engine::PictureItem* own) {
    // The tint also serves as state: the active mode's button is not available, so tapping it
    // again changes nothing.
    if (!tattoo::isAvailable(own)) {
        return false;
    }
    // Despite its name, firstEntry_ is set to true once drawing mode has been entered. While it is
    // false, entering that mode skips the closing step and the click, so a studio that starts in
    // drawing mode opens without either.
    if (own != myDraw_ || firstEntry_) {
        // mode_ still holds the old mode here, because the handlers set it after this call.
        // Leaving drawing mode therefore shows the stroke buttons once more, and the new handler
        // must set them as it needs them.
        tapeCloseBtn();
        // tapeCloseBtn has just started its own sound. It is stopped at once so that only the
        // button click is heard.
        tattoo::stopEffect(closeSoundId_);
        TapButtonSound();
    }
    tintModeButtons(own);
    return true;
}

void TattooDrawScene::tintModeButtons(engine::PictureItem* active) {
    for (engine::PictureItem* b : {myDraw_, myTattoos_, myText_}) {
        setTint(b, b == active ? kActive : kAvailable);
    }
}

void TattooDrawScene::tintTools(engine::PictureItem* active, bool penActive) {
    // penActive lights the pen alongside another active tool. When active is the pen itself, the
    // flag makes no difference.
    for (engine::PictureItem* b : {pen_, eraser_, colour_, designs_, text_}) {
        setTint(b, b == active || (penActive && b == pen_) ? kActive : kAvailable);
    }
}

void TattooDrawScene::setBrushForMyDraw() {
    if (!brush_) {
        return;
    }
    // Black is applied only while the tag is 0; with another tag the brush keeps its colour.
    if (penColourTag_ == 0) {
        brush_->setColor({0, 0, 0});
    }
    // The stroke counter and the brush scale are reset together so that they start from the same
    // point. With sx_ and sy_ at 1 the scale is 0.3.
    strokeTenths_ = TattooRules::kMinStrokeTenths;
    brush_->setScale((sx_ + sy_) / 2 * 0.3f);
}

void TattooDrawScene::resetSwatches(float scale) {
    for (const auto& item : swatches_) {
        // An action still running could overwrite the scale set on the next line.
        item->stopAllActions();
        item->setScale(scale);
    }
}

// The box is moved away and not hidden, so tapeTextBtn only has to set its position to bring it
// back.
void TattooDrawScene::parkTextBox() {
    if (textBox_) {
        textBox_->setPosition(kParked);
    }
}

void TattooDrawScene::tapeRedrawBtn() {
    if (!enteringMode(myDraw_)) {
        return;
    }
    // Set after enteringMode, which has to see the old value.
    firstEntry_ = true;
    mode_ = TattooMode::MyDraw;
    tool_ = TattooTool::Pen;
    setNodeVisible(pen_, true);
    tattoo::placeButton(pen_, Vec2(131, stripY()));
    setTint(pen_, kActive);
    setNodeVisible(eraser_, true);
    setTint(eraser_, kAvailable);
    setNodeVisible(colour_, true);
    setNodeVisible(designs_, true);
    // The designs button takes the gap on the strip between the pen at 131 and the eraser at 389.
    tattoo::placeButton(designs_, Vec2(261, stripY()));
    setNodeVisible(text_, false);
    setNodeVisible(clear_, true);
    setNodeVisible(strokePlus_, true);
    setNodeVisible(strokeMinus_, true);
    setNodeVisible(delete_, true);
    parkTextBox();
    setBrushForMyDraw();
}

void TattooDrawScene::tapeReadymadeBtn() {
    if (!enteringMode(myTattoos_)) {
        return;
    }
    mode_ = TattooMode::MyTattoos;
    tool_ = TattooTool::Tattoos;
    setNodeVisible(pen_, false);
    setNodeVisible(eraser_, false);
    setNodeVisible(colour_, true);
    setNodeVisible(designs_, true);
    tattoo::placeButton(designs_, Vec2(261, stripY()));
    setNodeVisible(text_, false);
    setNodeVisible(clear_, false);
    setNodeVisible(strokePlus_, false);
    setNodeVisible(strokeMinus_, false);
    // Tools are set one by one in each handler because nothing resets them in between; a widget
    // left out here would keep the state of the former mode.
    setNodeVisible(delete_, true);
    parkTextBox();
    // The swatches use the mean of both factors, so they stay undistorted when width and height
    // scale differently.
    resetSwatches((sx_ + sy_) / 2);
    designDragState_ = kDragReady;
}

void TattooDrawScene::tapeTextBtn() {
    if (!enteringMode(myText_)) {
        return;
    }
    mode_ = TattooMode::MyText;
    tool_ = TattooTool::Text;
    setNodeVisible(pen_, false);
    // Entering the mode ran tapeCloseBtn, which lit the pen and dimmed the text button. Both tints
    // are put right here, so they must follow enteringMode.
    setTint(pen_, kAvailable);
    setNodeVisible(eraser_, false);
    setNodeVisible(colour_, true);
    setNodeVisible(designs_, false);
    setNodeVisible(text_, true);
    setTint(text_, kActive);
    setNodeVisible(clear_, false);
    setNodeVisible(strokePlus_, true);
    setNodeVisible(strokeMinus_, true);
    setNodeVisible(delete_, true);
    if (textBox_) {
        textBox_->setPosition(kTextBoxShown);
        textBox_->openKeyboard();
    }
    resetSwatches((sx_ + sy_) / 2);
}

void TattooDrawScene::tapDrawBtn() {
    if (!tattoo::isAvailable(pen_)) {
        return;
    }
    tintTools(pen_, true);
    engine::log("Draw Button Clicked");
    TapButtonSound();
    tool_ = TattooTool::Pen;
    // Unlike setBrushForMyDraw, picking the pen again leaves the stroke width alone.
    if (penColourTag_ == 0 && brush_) {
        brush_->setColor({0, 0, 0});
    }
}

// Serves the close button and also every mode change that goes through the closing step. It hides
// both panels whichever is open, so the caller need not know.
void TattooDrawScene::tapeCloseBtn() {
    tintTools(pen_, true);
    engine::log("Close Button Clicked");
    setNodeVisible(backdrop_, false);
    if (palette_) {
        palette_->setVisible(false);
        // Touches are switched off along with the visibility, so that a hidden panel does not
        // react to fingers on the canvas.
        palette_->setTouchEnabled(false);
    }
    setNodeVisible(close_, false);
    if (designPanel_) {
        designPanel_->setVisible(false);
        designPanel_->setTouchEnabled(false);
    }
    // Only drawing mode falls back to the pen; the other modes keep their tool_ and their stroke
    // buttons as they are.
    if (mode_ == TattooMode::MyDraw) {
        tool_ = TattooTool::Pen;
        setNodeVisible(strokePlus_, true);
        setNodeVisible(strokeMinus_, true);
    }
    // The id is kept so that enteringMode can cut this sound short.
    closeSoundId_ = playSoundFile(kOtherButtonSound);
}
