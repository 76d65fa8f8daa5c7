// Dressup_View: building the scene and routing its input. Wearing is in Dressup_ViewWear.cpp,
// the ways out, the category and page buttons, done and share in Dressup_ViewNavigation.cpp,
// the tables in Dressup_ViewCatalog.cpp.

#include "activities/dressup_shoes_photo/Dressup_View.h"

#include <string>

#include "activities/dressup_shoes_photo/Dressup_ViewCatalog.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/LookPieces.h"
#include "common/MakeoverLook.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"

using dressup::Category;
using dressup::category;
using dressup::categoryButtonPosition;
using dressup::dressPosition;
using dressup::isCategory;
using dressup::kDress;
using dressup::kHair;
using dressup::lensRest;
using dressup::scaled;
using engine::Vec2;

// init passes this pointer's address to ParticleSetup::addTo, and finishDressing tests it for null
// before starting the celebration.
ParticleSetup* Particledressup = nullptr;
// A global, so a value from an earlier visit would outlive the scene; init puts it back to kHair
// each time.
int WhichPanel = 1;
int Counter = 0;

namespace {

engine::Size window() {
    return engine::Director::instance().windowSize();
}

// Hands back the sprite even when it is null, so callers can store the result directly. A picture
// that could not be created simply leaves a null member, which is why later code tests these
// members before use. The template keeps the caller's type, so a SpriteWithHue stays one.
template <class S>
S* addTo(engine::Node* parent, S* sprite, Vec2 position, int z, float sx, float sy) {
    if (sprite) {
        sprite->setPosition(position);
        sprite->setScale(sx, sy);
        parent->addChild(sprite, z);
    }
    return sprite;
}

}  // namespace

engine::Scene* Dressup_View::scene() {
    return createSceneWithLayer<Dressup_View>();
}

// The order matters: the buttons, panels and arrows must exist before PanelEntryEffect moves them,
// and background_ before squeezeForTallLayout receives it.
bool Dressup_View::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    scheduleOnce(&Dressup_View::setKeyPadTouch, 2.0f);
    GoogleAnalytics::sendScreen(ScreenNames::Dressup_View);
    PrenextCount = 2;
    ParticleSetup::addTo(this, 10000, &Particledressup);
    // Keys and touches both start switched off. Keys come back after 2 s through setKeyPadTouch,
    // touches about 3.1 s in, by way of StartingVocal (1.0 s) and TouchEnable (2.1 s more).
    setKeypadEnabled(false);
    setTouchEnabled(false);
    scheduleOnce(&Dressup_View::StartingVocal, 1.0f);
    WhichPanel = kHair;
    // 1 stands for nothing worn from the look record. dressFromLook, reached through addFigure,
    // lowers it to 0 for each category whose record names an item, so this loop has to run first.
    for (Outfit& o : outfits_) {
        o.wearFlag = 1;
    }
    addBackdrop();
    addButtons();
    addSlider();
    addCategoryButtons();
    addPanelsAndArrows();
    PanelEntryEffect();
    createThumb();
    addFigure();
    startRememberedSways();
    squeezeForTallLayout(this, background_, 1.3f);
    listenToInput();
    return true;
}

void Dressup_View::addBackdrop() {
    engine::Size w = window();
    if (engine::ParticleSystem* snow = engine::ParticleSystem::create("newSnowPartical.plist")) {
        snow->setScaleX(SX());
        snow->setScaleY(SY());
        snow->setPosition(w.width, w.height);
        addChild(snow, 1);
    }
    background_ = addTo(this, engine::Sprite::create("dressup_ipadbg.png"),
                        Vec2(w.width / 2, w.height / 2), 0, SX(), SY());
    addTo(this, engine::Sprite::create("dressup_bg_carpet.png"), Vec2(384, 242), 0, 0.8f, 0.8f);
}

void Dressup_View::addButtons() {
    // I5_Height is added after the scaling, so it shifts the row by the same amount whatever SY()
    // is.
    float y = 986 * SY() + I5_Height;
    next_ = addTo(this, engine::Sprite::create("nextButton.png"), Vec2(247 * SX(), y), 0, 1, 1);
    previous_ =
        addTo(this, engine::Sprite::create("previousButton.png"), Vec2(147 * SX(), y), 0, 1, 1);
    home_ = addTo(this, engine::Sprite::create("levelBtn.png"), Vec2(47 * SX(), y), 0, 1, 1);
}

void Dressup_View::addSlider() {
    // The callback holds the bare layer pointer, so the slider must not outlive this layer.
    slider_ = createHueSlider(this, scaled(220, 591),
                              [this](engine::Slider* sender) { valueChanged(sender); });
}

void Dressup_View::addCategoryButtons() {
    leftPanel_ =
        addTo(this, engine::Sprite::create("dressup_rightpanel.png"), scaled(81, 500), 0, 1, 1.2f);
    if (leftPanel_) {
        leftPanel_->setFlippedX(true);
    }
    // Each button starts 100 unscaled units left of its slot, and PanelEntryEffect slides it in.
    // That effect begins at category 2, so the hair button is put in its slot below, already in
    // its lit picture because hair is the opening category.
    for (int c = 1; c <= kCategoryCount; ++c) {
        Vec2 slot = categoryButtonPosition(c);
        outfit(c).button =
            addTo(this, engine::Sprite::create(getFormatedString("dressup_leftpanel_th%d.png", c)),
                  Vec2(slot.x - 100, slot.y), 0, SX(), SY());
    }
    if (engine::Sprite* first = categoryButton(kHair)) {
        first->setPosition(categoryButtonPosition(kHair));
        first->setTexture("dressup_leftpanel_th_On1.png");
    }
}

void Dressup_View::addPanelsAndArrows() {
    // All seven panels wait at design x 1050 and are brought to 688 one at a time, first by
    // PanelEntryEffect and later by LeftPanelTap.
    Vec2 parked(dressup::kParkX * SX(), window().height / 2);
    for (Outfit& o : outfits_) {
        o.panel =
            addTo(this, engine::Sprite::create("dressup_rightpanel.png"), parked, 0, SX(), SY());
    }
    upArrow_ = addTo(this, engine::Sprite::create("dressup_Up_Button.png"),
                     scaled(dressup::kParkX, 841), 1, SX(), SY());
    // Opacity 150 is more than a look: arrowUsable refuses an arrow that is not above it. The
    // scene opens on the first page, so there is nothing to go up to.
    setNodeOpacity(upArrow_, 150);
    downArrow_ = addTo(this, engine::Sprite::create("dressup_Down_Button.png"),
                       scaled(dressup::kParkX, 182), 1, SX(), SY());
    float y = 965 * SY() + I5_Height;
    done_ = addTo(this, engine::Sprite::create("Setting_done-button.png"), Vec2(620 * SX(), y), 1,
                  S(), S());
    share_ =
        addTo(this, engine::Sprite::create("Setting_share.png"), Vec2(712 * SX(), y), 1, S(), S());
    // Stays hidden until finishDressing shows it.
    setNodeVisible(share_, false);
}

// Builds the girl under one layer of her own. If that layer cannot be created, the face, outfit
// and headwear members stay null and the rest of init goes on without them. dressFromLook needs
// the pairs, so it follows the loop that creates them.
void Dressup_View::addFigure() {
    figure_ = engine::Layer::create();
    if (!figure_) {
        return;
    }
    addChild(figure_, 1);
    addFace();
    for (int c : dressup::kPairOrder) {
        addPair(c);
    }
    // Overrides the catalog position addPair has just used, since where the dress stands depends
    // on which dress the record names.
    if (Outfit& dress = outfit(kDress); dress.worn) {
        dress.worn->setPosition(dressPosition(SetDress));
    }
    for (int c : {kHair, kDress}) {
        if (SpriteWithHue* copy = flyingCopy(c)) {
            copy->setScale(S() * 0.5f);
        }
    }
    setNodeVisible(flyingCopy(kDress), false);
    dressFromLook();
    addHeadwear();
}

// The z values make the eyes work: EyePart1 lies at the back at 0, the lenses move over it at 4,
// and the character picture covers them from 5. The lips share z 5 with the character, so they
// have to be added after it to show on top.
void Dressup_View::addFace() {
    addTo(figure_, engine::Sprite::create("dressup_Character.png"), scaled(392, 535), 5, SX(),
          SY());
    lips_ = addTo(figure_, engine::Sprite::create("dressup_Default_Lips.png"), scaled(393, 812), 5,
                  SX(), SY());
    dressLookPiece(lips_, look::lips);
    addTo(figure_, engine::Sprite::create("dressup_EyePart2.png"), scaled(390, 537), 6, 1, 1);
    lashes_ = addTo(figure_, engine::Sprite::create("dressup_EyeLsh1.png"),
                    Vec2(393 * SX(), 846 * SY() + 2), 6, SX(), SY());
    dressLookPiece(lashes_, look::lashes);
    addTo(figure_, engine::Sprite::create("dressup_EyePart1.png"), scaled(393, 845), 0, SX(), SY());
    for (int i = 0; i < 2; ++i) {
        lenses_[i] = addTo(figure_, engine::Sprite::create("dressup_EyeLence1.png"), lensRest(i), 4,
                           S(), S());
        dressLookPiece(lenses_[i], look::lens);
    }
}

// Creates two sprites from the same picture: the category's bare picture if it has one, otherwise
// item 1 of its pattern. Both start parked far outside the scene; only the worn one is then moved
// to its place, while the flying copy stays parked.
void Dressup_View::addPair(int c) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    std::string first =
        cat.items.worn.bare ? cat.items.worn.bare : getFormatedString(cat.items.worn.pattern, 1);
    Vec2 parked(100000, 100000);
    o.worn = addTo(figure_, SpriteWithHue::create(first), parked, cat.z, SX(), SY());
    o.flying = addTo(figure_, SpriteWithHue::create(first), parked, cat.z, SX(), SY());
    if (o.worn) {
        o.worn->setPosition(scaled(cat.wornPosition.x, cat.wornPosition.y));
    }
}

void Dressup_View::dressFromLook() {
    for (int c : dressup::kPairOrder) {
        const Category& cat = category(c);
        Outfit& o = outfit(c);
        // An item number of 0 means the record holds nothing for this category, so currentItem and
        // wearFlag keep the values init left them with.
        if (*cat.items.worn.item != 0) {
            o.currentItem = *cat.items.worn.item;
            o.wearFlag = 0;
        }
        dressLookPiece(o.worn, cat.items.worn);
    }
    // Brings the hair and earring memory into line with the saved set. startRememberedSways reads
    // both through the catalog's memory pointers later in init, so they must be settled here.
    WhichHair = hairNoSet;
    WhichEyering = earingNoSet;
    // Hair is the opening category, so its stored hue also goes on the slider. A hue of 0 means no
    // tint is stored.
    if (SetHairColor != 0) {
        if (SpriteWithHue* hair = worn(kHair)) {
            hair->setHue(SetHairColor);
        }
        if (slider_) {
            slider_->setValue(SetHairColor);
        }
    }
    // Starts at 2 because hair was tinted above; these hues go on the sprites only and leave the
    // slider showing the hair's.
    for (int c = 2; c <= kCategoryCount; ++c) {
        float hue = *category(c).items.worn.hue;
        if (hue != 0 && worn(c)) {
            worn(c)->setHue(hue);
        }
    }
}

// The hat's z of 8 puts it above every outfit category, the highest of which is 7. Blush and eye
// shadow tie with the face at 5 and rely on being added after it.
void Dressup_View::addHeadwear() {
    hat_ =
        addTo(figure_, SpriteWithHue::create("dressup_Het1.png"), scaled(384, 900), 8, SX(), SY());
    blush_ = addTo(figure_, engine::Sprite::create("dressup_blush1.png"), scaled(392, 816), 5, SX(),
                   SY());
    eyeShadow_ = addTo(figure_, engine::Sprite::create("dressup_EyeShadow1.png"), scaled(394, 849),
                       5, SX(), SY());
    dressLookPiece(hat_, look::hat);
    dressLookPiece(blush_, look::blush);
    dressLookPiece(eyeShadow_, look::eyeShadow);
    // The hat's hue is the hat's own: the slider belongs to the seven outfit categories.
    if (hat_ && SetHetColor != 0) {
        hat_->setHue(SetHetColor);
    }
}

void Dressup_View::startRememberedSways() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        int remembered = *category(c).memory;
        // With the usual threshold of 0, any remembered thumbnail sways. The dress has a threshold
        // of 1, so a remembered 1 stays still and 2 sways.
        if (remembered > category(c).swayAbove) {
            sway(c, remembered);
        }
    }
}

void Dressup_View::listenToInput() {
    listenForKeys(this, &Dressup_View::onKeyReleased);
    listenForTouches(this, &Dressup_View::onTouchBegan, &Dressup_View::onTouchMoved,
                     &Dressup_View::onTouchEnded);
    // The dispatcher belongs to the director, so this reaches beyond the layer. What still holds
    // touches back at this point is the layer's own touch switch.
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

void Dressup_View::setKeyPadTouch(float /*dt*/) {
    setKeypadEnabled(true);
}

void Dressup_View::StartingVocal(float /*dt*/) {
    playSoundFile(dressup::kIntroLine);
    scheduleOnce(&Dressup_View::TouchEnable, 2.1f);
}

// The common end of three waits: the intro line, a category switch (0.72 s) and the done button (3
// s).
void Dressup_View::TouchEnable(float /*dt*/) {
    setTouchEnabled(true);
}

void Dressup_View::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Touches

bool Dressup_View::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // While the scene's touch switch is off (start, category switch, done) nothing is claimed.
    if (!isTouchEnabled()) {
        return false;
    }
    // Must come first, because the handlers below test the stored points and not the touch itself.
    refreshTouchPoints(touch);
    navigate();
    switchCategory();
    // Only a page arrow that took the tap skips done and share; the results of the other handlers
    // do not stop the chain.
    if (!pageArrows()) {
        doneOrShare();
    }
    tapThumbnails();
    return true;
}

void Dressup_View::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    refreshTouchPoints(touch);
    followWithLenses();
}

void Dressup_View::onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) {
    engine::log("ccp(POSX*%2.0f,POSY*%2.0f)", touchPoint_.x, touchPoint_.y);
    resetLenses();
}

// Converts one touch into the layer's space and into each panel's own space. A missing panel gets
// the unreachable point, so its slot never keeps a position from an earlier touch.
void Dressup_View::refreshTouchPoints(engine::Touch* touch) {
    Vec2 location = touch->location();
    touchPoint_ = toNodeSpace(location);
    for (int c = 1; c <= kCategoryCount; ++c) {
        const engine::Sprite* p = panel(c);
        panelPoints_[c - 1] = p ? p->toNodeSpace(location) : engine::Node::kUnreachablePoint;
    }
}

void Dressup_View::followWithLenses() {
    for (int i = 0; i < 2; ++i) {
        if (lenses_[i]) {
            // Moves the lens 0.4% of the way from its rest to the finger: a touch 250 units to the
            // right shifts it by 1 unit. Measuring from the rest position and not from the current
            // one keeps repeated moves from adding up.
            lenses_[i]->setPosition(lensRest(i) + (touchPoint_ - lensRest(i)) * 0.004f);
        }
    }
}

void Dressup_View::resetLenses() {
    for (int i = 0; i < 2; ++i) {
        if (lenses_[i]) {
            lenses_[i]->setPosition(lensRest(i));
        }
    }
}

// Lookups

engine::Sprite* Dressup_View::categoryButton(int c) const {
    // outfit() subtracts 1 and indexes without a check, so category 0 would read before the array;
    // the range test here and in the lookups below prevents that.
    return isCategory(c) ? outfit(c).button : nullptr;
}

engine::Sprite* Dressup_View::panel(int c) const {
    return isCategory(c) ? outfit(c).panel : nullptr;
}

engine::Sprite* Dressup_View::thumb(int c, int item) const {
    // Items 1 to 10 map to slots 0 to 9, and both numbers are checked before either array is
    // indexed.
    return isCategory(c) && item >= 1 && item <= kItemCount ? outfit(c).thumbs[item - 1] : nullptr;
}

SpriteWithHue* Dressup_View::worn(int c) const {
    return isCategory(c) ? outfit(c).worn : nullptr;
}

SpriteWithHue* Dressup_View::flyingCopy(int c) const {
    return isCategory(c) ? outfit(c).flying : nullptr;
}
