/*
 * Builds the piercing scene for the chosen kind and routes touches into it. init creates the
 * pictures in a fixed order and attaches the touch handlers last. A touch on the lit tray icon
 * starts a drag, moves carry the tool above the finger and hand it to the step methods, and the
 * lift puts it back. currentTool_, draggedTool_ and touchPoint_ carry the state between those
 * handlers. Once decorationMode_ is set, a touch goes to the decoration choice instead, while the
 * four scene buttons still answer the lift.
 */
#include "activities/tattoo_piercing/Playarea.h"

#include <utility>

#include "activities/tattoo_piercing/Peircing_Selection.h"
#include "activities/tattoo_piercing/PlayareaTables.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/VekGestureSprite.h"

using engine::Vec2;
using piercing::kToolCount;

namespace {

// Opacity doubles as the tray's lock: onTouchBegan picks up an icon when its opacity equals
// kBright exactly, so a half-faded icon counts as locked.
constexpr uint8_t kDimmed = 127;
constexpr uint8_t kBright = 255;

engine::Size window() {
    return engine::Director::instance().windowSize();
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// XY stretches the two axes separately to follow the screen, which can distort a picture; Uniform
// uses one factor for both and keeps its proportions.
void applyScaling(engine::Node* node, piercing::Scaling scaling) {
    switch (scaling) {
        case piercing::Scaling::One:
            node->setScale(1);
            break;
        case piercing::Scaling::XY:
            node->setScale(SX(), SY());
            break;
        case piercing::Scaling::Uniform:
            node->setScale(S());
            break;
    }
}

// A sprite of the picture (an empty sprite for an empty name), placed, scaled and added; null
// when the picture cannot be loaded.
engine::Sprite* addSprite(engine::Node* parent, const char* file, Vec2 at,
                          piercing::Scaling scaling, int z) {
    // The first character is read before anything is loaded, so file must not be null. An empty
    // name is valid and is how buildTray makes its slot markers.
    engine::Sprite* sprite = *file ? engine::Sprite::create(file) : engine::Sprite::create();
    if (sprite) {
        applyScaling(sprite, scaling);
        sprite->setPosition(at);
        parent->addChild(sprite, z);
    }
    return sprite;
}

// The node is in the scene from the start with its place and scale set, so a later step has just
// to make it visible.
engine::Sprite* addHidden(engine::Node* parent, const char* file, Vec2 at, int z) {
    engine::Sprite* sprite = addSprite(parent, file, at, piercing::Scaling::Uniform, z);
    if (sprite) {
        sprite->setVisible(false);
    }
    return sprite;
}

// A bar that grows upwards over the picture, hidden.
engine::ProgressBar* addRisingBar(engine::Node* parent, const char* file, Vec2 at, float percent) {
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) {
        return nullptr;
    }
    engine::ProgressBar* bar = engine::ProgressBar::create(picture);
    bar->setType(engine::ProgressBar::Type::Bar);
    // Midpoint (0.5, 0) pins the bar to its bottom edge and change rate (0, 1) lets the percentage
    // act on height alone. At 43 percent the full width of the lowest 43 percent of the picture
    // shows.
    bar->setMidpoint(Vec2(0.5f, 0));
    bar->setBarChangeRate(Vec2(0, 1));
    bar->setScale(SX(), SY());
    bar->setPosition(at);
    bar->setPercentage(percent);
    // This takes the anchor out of positioning, so the coordinates passed in are not
    // interchangeable with those of a sprite showing the same picture.
    bar->setIgnoreAnchorForPosition(true);
    bar->setVisible(false);
    parent->addChild(bar, 4);
    return bar;
}

// This and the next two helpers accept null because a picture that fails to load leaves its
// pointer null, and the scene has to carry on without it.
void setShown(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void setAlpha(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

void placeAt(engine::Node* node, Vec2 at) {
    if (node) {
        node->setPosition(at);
    }
}

// A missing node yields a sentinel point instead of a crash, so the opening hint can be placed
// even when the marker icon did not load.
engine::Vec2 positionOf(const engine::Node* node) {
    return node ? node->position() : engine::Node::kUnreachablePoint;
}

}  // namespace

engine::Scene* Playarea::scene() {
    return createSceneWithLayer<Playarea>();
}

// The order matters. kind_ must be settled before the build methods look up its layout, buildKind
// sets bloodSpot_ before the blood is placed there, and the tray must exist before the hint asks
// for the marker's position. Touches are connected at the end, so the handlers find the scene
// already built.
bool Playarea::init() {
    if (!Layer::init()) {
        return false;
    }
    celebration_ = ParticleSetup::addTo(this, 100);
    PrenextCount = 1;
    keyListener_ = listenForKeys(this, &Playarea::onKeyReleased);
    // The key listener starts switched off and EnableKeyBack turns it on one second later.
    keyListener_->setEnabled(false);
    scheduleOnce(&Playarea::EnableKeyBack, 1.0f);
    GoogleAnalytics::sendScreen(ScreenNames::Playarea);
    demoClass::VekPromotion_HideMoreButton();

    kind_ = PHASE_NO;
    if (!piercing::isKnownKind(kind_)) {
        // A scene without the kind's pictures would leave no way out.
        engine::log("Playarea: piercing kind %d is not 1, 2 or 3; building the body piercing",
                    PHASE_NO);
        // The fallback changes the layer's copy and leaves PHASE_NO alone. The initial PHASE_NO of
        // 0 also ends up here.
        kind_ = piercing::kBody;
    }
    const engine::Size w = window();
    background_ = addSprite(this, "ppsPlayareaBG.png", Vec2(w.width / 2, w.height / 2),
                            piercing::Scaling::One, 0);
    if (background_) {
        background_->setScale(SX(), isIphone5 ? 1.25f : 1.0f);
    }
    buildKind();
    blood_ = addSprite(this, "blood.png", bloodSpot_, piercing::Scaling::One, 5);
    if (blood_) {
        // Scale 0 keeps the blood in the scene and formally visible while nothing of it shows.
        blood_->setScale(0);
    }
    buildTray();
    buildButtons();
    bowl_ =
        addSprite(this, "bowl.png", Vec2(135 * SX(), 370 * SY()), piercing::Scaling::Uniform, 0);
    buildSwipe();
    hintArrow_ = addSprite(this, "hint_arrow.png", Vec2(), piercing::Scaling::Uniform, 0);
    Show_Hint(positionOf(toolIcon(kMarker)));
    buildSpots();
    buildParticles();
    squeezeForTallLayout(this, background_, 1.25f);

    touchListener_ = listenForTouches(this, &Playarea::onTouchBegan, &Playarea::onTouchMoved,
                                      &Playarea::onTouchEnded);
    return true;
}

// Build

void Playarea::buildKind() {
    // The layout is looked up by kind_, so positions, draw order and pictures differ by table row
    // and the code below stays the same for the three kinds.
    const piercing::KindLayout& layout = piercing::kindLayout(kind_);
    for (const piercing::FigurePicture& p : layout.figure) {
        engine::Sprite* sprite = addSprite(this, p.file, p.at.value(), p.scaling, p.z);
        if (sprite && p.hangs) {
            // With the anchor at the middle of the top edge, the position already set now names
            // that edge, and later scaling stretches the picture downwards from it.
            sprite->setAnchorPoint(Vec2(0.5f, 1));
        }
    }
    if (kind_ == piercing::kBody) {
        buildSkin();
    }
    buildGun();
    holeBar_ = addRisingBar(this, piercing::kHole, layout.holeBar.value(), layout.holePercent);
    // The dot and both rings share this one point; buildSpots and buildParticles read the same
    // layout entry, so moving the dot there moves them together.
    const Vec2 dotAt = layout.dot.value();
    dot_ = addHidden(this, "Black_Dot.png", dotAt, 5);
    targetRing_ = addHidden(this, "hint round.png", dotAt, 3);
    cottonRing_ = addHidden(this, "hint_round2.png", dotAt, layout.cottonRingZ);
    cotton_ = addHidden(this, "USE_TOOL_COTTON.png", layout.cotton.value(), 6);
    bloodSpot_ = layout.bloodSpot.value();
}

// The stretched skin hangs flat from its top edge until the clamp pulls it, with its bar.
void Playarea::buildSkin() {
    const float extra = static_cast<float>(I5_Width);
    stretchedSkin_ = addSprite(this, "stretch-skin.png", Vec2(375 * SX(), 520 * SY() + extra),
                               piercing::Scaling::One, 0);
    if (stretchedSkin_) {
        stretchedSkin_->setAnchorPoint(Vec2(0.5f, 1));
        stretchedSkin_->setScale(SX(), 0);
    }
    skinBar_ = addRisingBar(this, "stretch-skin.png", Vec2(333 * SX(), 470 * SY() + extra), 43);
}

void Playarea::buildGun() {
    const piercing::KindLayout& layout = piercing::kindLayout(kind_);
    // A kind without a gun has a null name here. Both gun pointers then stay null, and code that
    // uses them has to allow for that.
    if (!layout.gunPart1) {
        return;
    }
    // For the ear both parts share z 6; for another kind the first part goes to z 0, behind the
    // second.
    const int firstZ = kind_ == piercing::kEar ? 6 : 0;
    gunPart1_ = addSprite(this, layout.gunPart1, parkingPoint_, piercing::Scaling::Uniform, firstZ);
    gunPart2_ = addSprite(this, layout.gunPart2, parkingPoint_, piercing::Scaling::Uniform, 6);
}

// Slots are 105 design units apart: tool 0 sits at x = 70, tool 1 at 175 and tool 6 at 700, each
// times SX(). Picture files are numbered from 1, hence i + 1. The in-hand pictures wait at
// parkingPoint_ and are not hidden, so moving one is enough to show it.
void Playarea::buildTray() {
    const float y = 200 * SY() - static_cast<float>(I5_Height);
    for (int i = 0; i < kToolCount; ++i) {
        const Vec2 slot((70 + 105.0f * static_cast<float>(i)) * SX(), y);
        slotMarkers_[i] = addSprite(this, "", slot, piercing::Scaling::Uniform, 0);
        icons_[i] = addSprite(this, getFormatedString(piercing::kToolIcon, i + 1), slot,
                              piercing::Scaling::Uniform, 0);
        setAlpha(icons_[i], kDimmed);
        inHand_[i] = addSprite(this, getFormatedString(piercing::kToolInHand, i + 1), parkingPoint_,
                               piercing::Scaling::Uniform, 6);
    }
    // The marker is the one tool lit at the start, matching the initial value of currentTool_.
    // Both must agree, since a pick needs the current tool's icon to be bright.
    setAlpha(icons_[kMarker], kBright);
    if (inHand_[kNeedle]) {
        inHand_[kNeedle]->setRotation(12);
    }
}

void Playarea::buildButtons() {
    const float h = static_cast<float>(I5_Height);
    // The four buttons form one column at x = 50, 100 design units apart, at z 100 so that they
    // stay above the body and the tools.
    auto button = [this, h](const char* file, float y) {
        return addSprite(this, file, Vec2(50 * SX(), y * SY() + h), piercing::Scaling::Uniform,
                         100);
    };
    previousButton_ = button("previousButton.png", 770);
    levelButton_ = button("levelBtn.png", 970);
    nextButton_ = button("nextButton.png", 870);
    replayButton_ = button("replay.png", 670);
}

// The swipe arrow, mirrored on both axes, and the green bar that fills along it.
void Playarea::buildSwipe() {
    const piercing::KindLayout& layout = piercing::kindLayout(kind_);
    const Vec2 at = layout.swipeArrow.value();
    swipeArrow_ = addSprite(this, "Arrow_Swipe.png", at, piercing::Scaling::Uniform, layout.swipeZ);
    if (!swipeArrow_) {
        return;
    }
    swipeArrow_->setScale(-S());
    swipeArrow_->setVisible(false);
    // The bar reuses the arrow's texture, and with the same place and scale the green copy covers
    // the arrow exactly.
    engine::Sprite* picture = engine::Sprite::createWithTexture(swipeArrow_->texture());
    if (!picture) {
        return;
    }
    picture->setColor(engine::Rgb{0, 255, 0});
    swipeBar_ = engine::ProgressBar::create(picture);
    swipeBar_->setType(engine::ProgressBar::Type::Bar);
    // The bar grows from its own left edge, but the negative scale mirrors it, so on screen the
    // green advances from right to left.
    swipeBar_->setMidpoint(Vec2(0, 0.5f));
    swipeBar_->setBarChangeRate(Vec2(1, 0));
    swipeBar_->setScale(-S());
    swipeBar_->setPosition(at);
    swipeBar_->setPercentage(50);
    swipeBar_->setVisible(false);
    addChild(swipeBar_, 4);
}

// Invisible but hit-testable, round the dot.
void Playarea::buildSpots() {
    // Left, above, right and below, in unscaled units: a dot at (400, 500) gives spots at (370,
    // 500), (400, 530), (430, 500) and (400, 470). The array order fixes the spot numbers 1 to 4
    // used by cottonSpot.
    constexpr Vec2 kOffsets[4] = {{-30, 0}, {0, 30}, {30, 0}, {0, -30}};
    const Vec2 dotAt = piercing::kindLayout(kind_).dot.value();
    for (int i = 0; i < 4; ++i) {
        spotSprites_[i] =
            addSprite(this, "hint round.png", dotAt + kOffsets[i], piercing::Scaling::Uniform, 0);
        // Opacity 0 is used instead of setVisible(false), so isVisible() still answers true for
        // these sprites.
        setAlpha(spotSprites_[i], 0);
    }
}

void Playarea::buildParticles() {
    const engine::Size w = window();
    const Vec2 dotAt = piercing::kindLayout(kind_).dot.value();
    auto stopped = [this](const char* file, Vec2 at, int z) {
        engine::ParticleSystem* system = AddParticle(this, file, at, true, false, z);
        if (system) {
            system->setScale(SX(), SY());
        }
        return system;
    };
    // The heart burst is centred on the window, not on the dot, and z 700 puts it above the
    // buttons at 100.
    heartBurst_ = stopped("ToolCompleteHeartParticle.plist", Vec2(w.width / 2, w.height / 2), 700);
    cottonSparkle_ = stopped("CottonParticle.plist", dotAt, 0);
    decorationSparkle_ = stopped("Decorate_Particle.plist", dotAt, 10);
}

// The hint arrow

void Playarea::Show_Hint(Vec2 point) {
    if (!hintArrow_) {
        return;
    }
    // The loop has no end, so the old one must be stopped before a new one starts; otherwise both
    // would move the arrow at once.
    hintArrow_->stopAllActions();
    hintArrow_->setPosition(point.x, point.y + 100 * SY());
    // With SY() at 1 and a target at y = 200, the arrow starts at 300, slides to 250 in half a
    // second, hides, jumps back to 300, waits 0.2 s and shows again. The two moves cancel out, so
    // it does not drift over repeated rounds.
    hintArrow_->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::MoveBy::create(0.5f, Vec2(0, -50 * SY())), engine::Hide::create(),
         engine::MoveBy::create(0, Vec2(0, 50 * SY())), engine::Delay::create(0.2f),
         engine::Show::create()})));
}

// Touches fade the arrow by opacity because the loop in Show_Hint controls its visibility; a
// setVisible(false) would be undone by the next Show.
void Playarea::Reset_Hint() {
    setAlpha(hintArrow_, kBright);
}

void Playarea::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

// Touches

Vec2 Playarea::layerPoint(const engine::Touch* touch) const {
    return toNodeSpace(touch->location());
}

bool Playarea::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = layerPoint(touch);
    touchDownPoint_ = touchPoint_;
    // The decoration stage takes the touch here, before any tool or swipe state is changed.
    if (decorationMode_) {
        chooseDecoration();
        return true;
    }
    setAlpha(hintArrow_, 0);
    cottonFinished_ = 0;
    const engine::Sprite* icon = toolIcon(currentTool_);
    // The tool is tested first, so where icon and swipe arrow overlap, the tool wins and no swipe
    // starts.
    if (icon && icon->isVisible() && icon->opacity() == kBright && hits(icon, touchPoint_)) {
        pickTool();
    } else if (hits(swipeArrow_, touchPoint_)) {
        swipeStarted_ = true;
    }
    return true;
}

void Playarea::pickTool() {
    TapButtonSound();
    setButtonsVisible(false);
    placeAt(toolInHand(currentTool_), touchPoint_);
    setShown(toolIcon(currentTool_), false);
    dragging_ = true;
    // The drag keeps its own copy of the index. If a step advances currentTool_ while the finger
    // is down, the lift still puts back the tool that was picked up.
    draggedTool_ = currentTool_;
    pickUp(draggedTool_);
}

void Playarea::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = layerPoint(touch);
    previousPoint_ = touch->previousLocation();
    if (decorationMode_) {
        return;
    }
    if (dragging_) {
        // The tool is held above the finger, where it can be seen.
        touchPoint_.y += 70;
        placeAt(toolInHand(draggedTool_), touchPoint_);
        moveTool(draggedTool_);
    }
    // Runs with or without a tool in hand. During a drag it sees the raised point, not the finger.
    swipeTest();
}

void Playarea::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    // The point is read afresh without the 70 unit lift, so the button tests and releaseTool work
    // with the finger's real position.
    touchPoint_ = layerPoint(touch);
    engine::log("tte :: %f, %f", touchPoint_.x, touchPoint_.y);
    // Comes before the decoration check, so that the buttons also work in the decoration stage.
    tryButtons();
    if (decorationMode_) {
        return;
    }
    if (dragging_) {
        putToolBack();
    }
    if (allIconsVisible()) {
        setAlpha(hintArrow_, kBright);
    }
}

void Playarea::putToolBack() {
    setButtonsVisible(true);
    placeAt(toolInHand(draggedTool_), parkingPoint_);
    setShown(toolIcon(draggedTool_), true);
    // releaseTool runs while dragging_ and draggedTool_ still describe the drag; clearing them
    // first would hand it -1.
    releaseTool(draggedTool_);
    dragging_ = false;
    draggedTool_ = -1;
}

bool Playarea::allIconsVisible() const {
    for (const engine::Sprite* icon : icons_) {
        // An icon that failed to load is null and is skipped, so it cannot keep the hint dark for
        // good.
        if (icon && !icon->isVisible()) {
            return false;
        }
    }
    return true;
}

void Playarea::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Buttons act on the lift, hidden or not. Each stops the layer's own pending steps first, so
// nothing of this scene (the decoration stage above all) runs while it is being left.
void Playarea::tryButtons() {
    auto pressed = [this](const engine::Sprite* button) {
        // Both the point where the finger went down and the point where it lifted go into the
        // test. The else-if chain lets one lift trigger at most one button.
        return button &&
               piercing::buttonPressed(button->boundingBox(), touchDownPoint_, touchPoint_);
    };
    if (pressed(previousButton_)) {
        leaveByRoundFade(previousButton_, Activity::Tattoo);
    } else if (pressed(nextButton_)) {
        leaveByRoundFade(nextButton_, Activity::Shoes);
    } else if (pressed(levelButton_)) {
        stopAllActions();
        // Effects are stopped before TapSound, which would otherwise be cut off together with the
        // rest.
        engine::AudioEngine::instance().stopAllEffects();
        TapSound();
        TapEffect(levelButton_);
        demoClass::ShowFullScreenAd();
        replaceWithFade(0.1f, Activity::LevelScreen);
        inputOffForLeaving();
    } else if (pressed(replayButton_)) {
        stopAllActions();
        TapSound();
        TapEffect(replayButton_);
        replaceWithRoundFade(0.5f, Peircing_Selection::createScene());
        inputOffForLeaving();
    }
}

void Playarea::leaveByRoundFade(engine::Sprite* button, Activity target) {
    // Checked before anything is stopped: when the target is not ready, the scene keeps its
    // pending steps and its input and play goes on.
    if (!ActivityList::ready(target, "Playarea", kOtherButtonSound)) {
        return;
    }
    stopAllActions();
    engine::AudioEngine::instance().stopAllEffects();
    TapSound();
    TapEffect(button);
    inputOffForLeaving();
    PrenextCount = 1;
    replaceWithRoundFade(0.5f, target);
}

void Playarea::setButtonsVisible(bool visible) {
    for (engine::Sprite* button : {previousButton_, levelButton_, nextButton_, replayButton_}) {
        setShown(button, visible);
    }
}

// Helpers nothing in the game calls

void Playarea::Lang_Button_Action() {
    engine::AudioEngine::instance().playEffect(piercing::kUnusedButtonSound);
}

void Playarea::Minigame_Button_Action() {
    engine::AudioEngine::instance().playEffect(piercing::kUnusedButtonSound);
    demoClass::VekPromotion_HideMoreButton();
}

void Playarea::TouchOff() {
    // This is the director's dispatcher, not this layer's listener, so the switch reaches beyond
    // the scene and lasts until it is turned on again.
    dispatcher().setEnabled(false);
}

void Playarea::TouchOn() {
    dispatcher().setEnabled(true);
}

void Playarea::SettingShow() {
    setButtonsVisible(true);
}

void Playarea::SettingHide() {
    setButtonsVisible(false);
}

void Playarea::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

// Accessors

engine::Sprite* Playarea::toolIcon(int tool) const {
    // The range check matters in normal play, since draggedTool_ is -1 when nothing is held; the
    // result is then null, which setShown and placeAt ignore.
    return tool >= 0 && tool < kToolCount ? icons_[tool] : nullptr;
}

engine::Sprite* Playarea::toolInHand(int tool) const {
    return tool >= 0 && tool < kToolCount ? inHand_[tool] : nullptr;
}

engine::Sprite* Playarea::slotMarker(int tool) const {
    return tool >= 0 && tool < kToolCount ? slotMarkers_[tool] : nullptr;
}

engine::Sprite* Playarea::cottonSpot(int spot) const {
    // Spots count from 1 but the array from 0: spot 4 reads entry 3, while 0 and 5 give null.
    return spot >= 1 && spot <= 4 ? spotSprites_[spot - 1] : nullptr;
}

engine::Sprite* Playarea::ringThumbnail(int k) const {
    // A number in range can still give null, because the entries start out null. The three
    // accessors below behave the same way.
    return k >= 1 && k <= kDecorationCount ? ringThumbnails_[k - 1] : nullptr;
}

engine::Sprite* Playarea::tattooThumbnail(int k) const {
    return k >= 1 && k <= kDecorationCount ? tattooThumbnails_[k - 1] : nullptr;
}

engine::Sprite* Playarea::ringPicture(int k) const {
    return k >= 1 && k <= kDecorationCount ? ringPictures_[k - 1] : nullptr;
}

VekGestureSprite* Playarea::tattooSticker(int k) const {
    return k >= 1 && k <= kDecorationCount ? tattooStickers_[k - 1] : nullptr;
}
