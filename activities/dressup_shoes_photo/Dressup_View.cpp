#include "activities/dressup_shoes_photo/Dressup_View.h"

#include <array>
#include <string>

#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/LookPieces.h"
#include "common/MakeoverLook.h"
#include "common/NodePicture.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Place.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/SpriteWithHue.h"

using engine::Vec2;

ParticleSetup* Particledressup = nullptr;
int WhichPanel = 1;
int Counter = 0;

namespace {

// What each category dresses, in category order (hair first).
struct Category {
    const char* thumbFile;
    // The worn pictures, and the one shown while nothing is worn (none: hidden then).
    const LookPiece* piece;
    const char* firstWearLine;
    int* item;
    float* hue;
    int* memory;
    Vec2 wornPosition;
    int z;
    // The slider stays shown while the item is untinted or taken off.
    bool keepsSlider;
    // Shown, stored and on the slider when an item is put on.
    float wearHue;
    std::array<float, 5> thumbSlots;
    // Vertical scale of items 1 to 5 and of items 6 to 10 when their page is shown.
    float firstPageScaleY;
    float secondPageScaleY;
    // The remembered thumbnail sways at build when the memory field is above this.
    int swayAbove;
};

constexpr int kHair = 1;
constexpr int kDress = 5;
constexpr std::array<float, 5> kSlotsA = {642, 519, 386, 264, 159};
constexpr std::array<float, 5> kSlotsB = {639, 510, 390, 275, 159};

const Category& category(int c) {
    static const Category table[Dressup_View::kCategoryCount] = {
        {.thumbFile = "dressup_Hair_Th%d.png",
         .piece = &look::hair,
         .firstWearLine = "GOOD HAIR STYLE .mp3",
         .item = &hairNoSet,
         .hue = &SetHairColor,
         .memory = &WhichHair,
         .wornPosition = {393, 777},
         .z = 7,
         .keepsSlider = true,
         .wearHue = 0.0f,
         .thumbSlots = kSlotsA,
         .firstPageScaleY = 1.0f,
         .secondPageScaleY = 1.0f,
         .swayAbove = 0},
        {.thumbFile = "dressup_Earing_Th%d.png",
         .piece = &look::earrings,
         .firstWearLine = "GREAT EAR RINGS.mp3",
         .item = &earingNoSet,
         .hue = &SetEaringColor,
         .memory = &WhichEyering,
         .wornPosition = {392, 801},
         .z = 7,
         .keepsSlider = false,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsA,
         .firstPageScaleY = 1.0f,
         .secondPageScaleY = 1.0f,
         .swayAbove = 0},
        {.thumbFile = "dressup_Neckless_Th%d.png",
         .piece = &look::necklace,
         .firstWearLine = "PERFECT NECKLESS.mp3",
         .item = &SetNeckless,
         .hue = &SetnecklashColor,
         .memory = &WhichNecles,
         .wornPosition = {394, 742},
         .z = 6,
         .keepsSlider = false,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsA,
         .firstPageScaleY = 1.0f,
         .secondPageScaleY = 1.0f,
         .swayAbove = 0},
        {.thumbFile = "dressup_Bracelet_Th%d.png",
         .piece = &look::bracelet,
         .firstWearLine = nullptr,
         .item = &SetBreslet,
         .hue = &SetBracelateColor,
         .memory = &WhichBreslet,
         .wornPosition = {523, 584},
         .z = 5,
         .keepsSlider = false,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsA,
         .firstPageScaleY = 1.0f,
         .secondPageScaleY = 1.0f,
         .swayAbove = 0},
        {.thumbFile = "dressup_Dress _Th%d.png",
         .piece = &look::dress,
         .firstWearLine = "LOVELY DRESS .mp3",
         .item = &SetDress,
         .hue = &SetDressColor,
         .memory = &WhichDress,
         .wornPosition = {395, 499},
         .z = 6,
         .keepsSlider = true,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsB,
         .firstPageScaleY = 0.9f,
         .secondPageScaleY = 0.9f,
         .swayAbove = 1},
        {.thumbFile = "dressup_Soks _Th%d.png",
         .piece = &look::socks,
         .firstWearLine = nullptr,
         .item = &SetSoks,
         .hue = &SetSocksColor,
         .memory = &WhichSoks,
         .wornPosition = {389, 299},
         .z = 5,
         .keepsSlider = false,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsB,
         .firstPageScaleY = 0.9f,
         .secondPageScaleY = 0.8f,
         .swayAbove = 0},
        {.thumbFile = "dressup_Shoe_Th%d.png",
         .piece = &look::shoes,
         .firstWearLine = "STYLISH FOOT WARE .mp3",
         .item = &SetShoes,
         .hue = &SetshoesColor,
         .memory = &WhichShoes,
         .wornPosition = {388, 300},
         .z = 5,
         .keepsSlider = false,
         .wearHue = 0.2f,
         .thumbSlots = kSlotsA,
         .firstPageScaleY = 1.0f,
         .secondPageScaleY = 1.0f,
         .swayAbove = 0},
    };
    return table[c - 1];
}

// The figure's pairs are built in this order, so it is also their draw order at equal z.
constexpr int kPairOrder[Dressup_View::kCategoryCount] = {kDress, 1, 2, 3, 4, 6, 7};

constexpr const char* kAppreciationLines[17] = {
    "SO STYLISH .mp3", "GORGEOUS .mp3",    "LOVELY .mp3",  "LOVE THIS 1.mp3",  "SUPERB .mp3",
    "VERY CUTE .mp3",  "TOO GOOD .mp3",    "STYLISH .mp3", "FUNKY .mp3",       "COOL .mp3",
    "BEAUTIFUL .mp3",  "GREAT STYLE .mp3", "PERFECT .mp3", "GOOD CHOICE .mp3", "I LOVE IT .mp3",
    "VERY NICE .mp3",  "WONDERFUL .mp3",
};

constexpr const char* kIntroLine = "TIME TO GET READY FOR THE FROSTFEAST PARTY.mp3";
constexpr const char* kReadyLine = "HEY I AM COMPLETELY READY FOR THE FROSTFEAST PARTY .mp3";
constexpr const char* kSharedPicture = "Image_Save.png";
constexpr float kParkX = 1050;
constexpr float kPanelX = 688;
constexpr float kArrowX = 707;
constexpr float kCategoryButtonX = 73;
// Marks the thumbnails' page scaling, so a page that is hidden again stops growing.
constexpr int kPageScaleTag = 5101;

engine::Size window() {
    return engine::Director::instance().windowSize();
}

Vec2 scaled(float x, float y) {
    return Vec2(x * SX(), y * SY());
}

bool isCategory(int c) {
    return c >= 1 && c <= Dressup_View::kCategoryCount;
}

void playLine(const char* file) {
    engine::AudioEngine::instance().playEffect(file, false, 1, 0, 1);
}

template <class S>
S* addTo(engine::Node* parent, S* sprite, Vec2 position, int z, float sx, float sy) {
    if (sprite) {
        sprite->setPosition(position);
        sprite->setScale(sx, sy);
        parent->addChild(sprite, z);
    }
    return sprite;
}

void showNode(engine::Node* node, bool visible) {
    if (node) {
        node->setVisible(visible);
    }
}

void fadeNode(engine::Node* node, uint8_t opacity) {
    if (node) {
        node->setOpacity(opacity);
    }
}

void placeAfter(engine::Node* node, float delay, Vec2 position) {
    if (node) {
        node->runAction(engine::Sequence::create(
            {engine::Delay::create(delay), engine::Place::create(position)}));
    }
}

// The scene's tap pulse: an eased grow to 1.1 times the scale and back.
void tapPulse(engine::Node* node, float sx, float sy) {
    if (node) {
        node->runAction(engine::Ease::create(
            engine::EaseKind::BackInOut,
            engine::Sequence::create({engine::ScaleTo::create(0.25f, 1.1f * sx, 1.1f * sy),
                                      engine::ScaleTo::create(0.25f, sx, sy)})));
    }
}

Vec2 categoryButtonPosition(int c) {
    return scaled(kCategoryButtonX, 900.0f - 100.0f * c);
}

Vec2 dressPosition(int dress) {
    return dress == 7 || dress == 9 ? scaled(393, 499) : Vec2(395 * SX(), 499 * SY() + 5);
}

}  // namespace

engine::Scene* Dressup_View::scene() {
    return createSceneWithLayer<Dressup_View>();
}

bool Dressup_View::init() {
    if (!Layer::init()) {
        return false;
    }
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    scheduleOnce(&Dressup_View::setKeyPadTouch, 2.0f);
    GoogleAnalytics::sendScreen(ScreenNames::Dressup_View);
    PrenextCount = 2;
    ParticleSetup::addTo(this, 10000, &Particledressup);
    setKeypadEnabled(false);
    setTouchEnabled(false);
    scheduleOnce(&Dressup_View::StartingVocal, 1.0f);
    WhichPanel = kHair;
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
    float y = 986 * SY() + I5_Height;
    next_ = addTo(this, engine::Sprite::create("nextButton.png"), Vec2(247 * SX(), y), 0, 1, 1);
    previous_ =
        addTo(this, engine::Sprite::create("previousButton.png"), Vec2(147 * SX(), y), 0, 1, 1);
    home_ = addTo(this, engine::Sprite::create("levelBtn.png"), Vec2(47 * SX(), y), 0, 1, 1);
}

void Dressup_View::addSlider() {
    slider_ =
        engine::Slider::create("hue_slider.png", "hue_slider.png", "hue_slider_scroll_btn_sel.png");
    if (!slider_) {
        return;
    }
    slider_->setAnchorPoint(Vec2(0.5f, 1));
    slider_->setMinimumValue(0);
    slider_->setMaximumValue(6.8f);
    slider_->setValue(0.2f);
    slider_->setMinimumAllowedValue(0.2f);
    slider_->setMaximumAllowedValue(6.5f);
    slider_->setPosition(scaled(220, 591));
    slider_->setRotation(90);
    slider_->setScale(SX(), SY());
    slider_->setValueChangedTarget([this](engine::Slider* sender) { valueChanged(sender); });
    addChild(slider_, 90);
}

void Dressup_View::addCategoryButtons() {
    leftPanel_ =
        addTo(this, engine::Sprite::create("dressup_rightpanel.png"), scaled(81, 500), 0, 1, 1.2f);
    if (leftPanel_) {
        leftPanel_->setFlippedX(true);
    }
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
    Vec2 parked(kParkX * SX(), window().height / 2);
    for (Outfit& o : outfits_) {
        o.panel =
            addTo(this, engine::Sprite::create("dressup_rightpanel.png"), parked, 0, SX(), SY());
    }
    upArrow_ = addTo(this, engine::Sprite::create("dressup_Up_Button.png"), scaled(kParkX, 841), 1,
                     SX(), SY());
    fadeNode(upArrow_, 150);
    downArrow_ = addTo(this, engine::Sprite::create("dressup_Down_Button.png"), scaled(kParkX, 182),
                       1, SX(), SY());
    float y = 965 * SY() + I5_Height;
    done_ = addTo(this, engine::Sprite::create("Setting_done-button.png"), Vec2(620 * SX(), y), 1,
                  S(), S());
    share_ =
        addTo(this, engine::Sprite::create("Setting_share.png"), Vec2(712 * SX(), y), 1, S(), S());
    showNode(share_, false);
}

void Dressup_View::PanelEntryEffect() {
    for (int c = 2; c <= kCategoryCount; ++c) {
        if (engine::Sprite* button = categoryButton(c)) {
            float d = 0.1f * c;
            button->runAction(engine::Sequence::create(
                {engine::Delay::create(d), engine::MoveTo::create(d, categoryButtonPosition(c))}));
        }
    }
    placeAfter(panel(kHair), 0.7f, Vec2(kPanelX * SX(), window().height / 2 + 30));
    placeAfter(upArrow_, 0.7f, scaled(kArrowX, 910));
    placeAfter(downArrow_, 0.7f, scaled(kArrowX, 220));
}

void Dressup_View::createThumb() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        const Category& cat = category(c);
        Outfit& o = outfit(c);
        if (!o.panel) {
            continue;
        }
        for (int n = 1; n <= kItemCount; ++n) {
            float y = cat.thumbSlots[(n - 1) % 5];
            engine::Sprite* t =
                createSprite(o.panel, getFormatedString(cat.thumbFile, n), Vec2(96, y));
            if (t) {
                n > 5 ? t->setScale(0, 1) : t->setScale(1, cat.firstPageScaleY);
            }
            o.thumbs[n - 1] = t;
        }
    }
}

void Dressup_View::addFigure() {
    figure_ = engine::Layer::create();
    if (!figure_) {
        return;
    }
    addChild(figure_, 1);
    addFace();
    for (int c : kPairOrder) {
        addPair(c);
    }
    if (Outfit& dress = outfit(kDress); dress.worn) {
        dress.worn->setPosition(dressPosition(SetDress));
    }
    for (int c : {kHair, kDress}) {
        if (SpriteWithHue* copy = flyingCopy(c)) {
            copy->setScale(S() * 0.5f);
        }
    }
    showNode(flyingCopy(kDress), false);
    dressFromLook();
    addHeadwear();
}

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
    const Vec2 rests[2] = {scaled(375, 846), scaled(412, 846)};
    for (int i = 0; i < 2; ++i) {
        lenses_[i] =
            addTo(figure_, engine::Sprite::create("dressup_EyeLence1.png"), rests[i], 4, S(), S());
        dressLookPiece(lenses_[i], look::lens);
    }
}

void Dressup_View::addPair(int c) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    std::string first =
        cat.piece->bare ? cat.piece->bare : getFormatedString(cat.piece->pattern, 1);
    Vec2 parked(100000, 100000);
    o.worn = addTo(figure_, SpriteWithHue::create(first), parked, cat.z, SX(), SY());
    o.flying = addTo(figure_, SpriteWithHue::create(first), parked, cat.z, SX(), SY());
    if (o.worn) {
        o.worn->setPosition(scaled(cat.wornPosition.x, cat.wornPosition.y));
    }
}

void Dressup_View::dressFromLook() {
    for (int c : kPairOrder) {
        const Category& cat = category(c);
        Outfit& o = outfit(c);
        if (*cat.item != 0) {
            o.currentItem = *cat.item;
            o.wearFlag = 0;
        }
        dressLookPiece(o.worn, *cat.piece);
    }
    WhichHair = hairNoSet;
    WhichEyering = earingNoSet;
    if (SetHairColor != 0) {
        if (SpriteWithHue* hair = worn(kHair)) {
            hair->setHue(SetHairColor);
        }
        if (slider_) {
            slider_->setValue(SetHairColor);
        }
    }
    for (int c = 2; c <= kCategoryCount; ++c) {
        float hue = *category(c).hue;
        if (hue != 0 && worn(c)) {
            worn(c)->setHue(hue);
        }
    }
}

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
        if (remembered > category(c).swayAbove) {
            sway(c, remembered);
        }
    }
}

void Dressup_View::listenToInput() {
    listenForKeys(this, &Dressup_View::onKeyReleased);
    listenForTouches(this, &Dressup_View::onTouchBegan, &Dressup_View::onTouchMoved,
                     &Dressup_View::onTouchEnded);
    engine::Director::instance().eventDispatcher().setEnabled(true);
}

void Dressup_View::setKeyPadTouch(float /*dt*/) {
    setKeypadEnabled(true);
}

void Dressup_View::StartingVocal(float /*dt*/) {
    playLine(kIntroLine);
    scheduleOnce(&Dressup_View::TouchEnable, 2.1f);
}

void Dressup_View::TouchEnable(float /*dt*/) {
    setTouchEnabled(true);
}

void Dressup_View::ShareEnable(float /*dt*/) {
    shareLock_ = false;
}

void Dressup_View::stopMultiClickOnSharing(float /*dt*/) {
    shareGuard_ = false;
}

void Dressup_View::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// Touches

bool Dressup_View::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // While the scene's touch switch is off (start, category switch, done) nothing is claimed.
    if (!isTouchEnabled()) {
        return false;
    }
    refreshTouchPoints(touch);
    navigate();
    switchCategory();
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

void Dressup_View::refreshTouchPoints(engine::Touch* touch) {
    Vec2 location = touch->location();
    touchPoint_ = toNodeSpace(location);
    for (int c = 1; c <= kCategoryCount; ++c) {
        const engine::Sprite* p = panel(c);
        panelPoints_[c - 1] = p ? p->toNodeSpace(location) : engine::Node::kUnreachablePoint;
    }
}

void Dressup_View::followWithLenses() {
    const Vec2 rests[2] = {scaled(375, 846), scaled(412, 846)};
    for (int i = 0; i < 2; ++i) {
        if (lenses_[i]) {
            lenses_[i]->setPosition(rests[i] + (touchPoint_ - rests[i]) * 0.004f);
        }
    }
}

void Dressup_View::resetLenses() {
    const Vec2 rests[2] = {scaled(375, 846), scaled(412, 846)};
    for (int i = 0; i < 2; ++i) {
        if (lenses_[i]) {
            lenses_[i]->setPosition(rests[i]);
        }
    }
}

// Navigation

void Dressup_View::navigate() {
    if (hits(next_, touchPoint_)) {
        goNext();
    } else if (hits(previous_, touchPoint_)) {
        goPrevious();
    } else if (hits(home_, touchPoint_)) {
        goHome();
    }
}

void Dressup_View::goNext() {
    leaveSteps(next_);
    inputOffForLeaving();
    PrenextCount = 3;
    replaceWithRoundFade(0.6f, Activity::Photoshoot);
}

void Dressup_View::goPrevious() {
    leaveSteps(previous_);
    inputOffForLeaving();
    PrenextCount = 2;
    replaceWithRoundFade(0.6f, Activity::MakeUp);
}

void Dressup_View::goHome() {
    leaveSteps(home_);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    inputOffForLeaving();
}

// What every way out does before the scene is replaced.
void Dressup_View::leaveSteps(engine::Sprite* button) {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(button);
}

// Categories and pages

bool Dressup_View::switchCategory() {
    // Final mode: the category buttons are hidden and do nothing.
    if (doneFlag_) {
        return false;
    }
    for (int k = 1; k <= kCategoryCount; ++k) {
        const engine::Sprite* p = panel(k);
        if (k == WhichPanel || !hits(categoryButton(k), touchPoint_) ||
            (p && p->runningActionCount() > 0)) {
            continue;
        }
        TapButtonSound();
        setTouchEnabled(false);
        scheduleOnce(&Dressup_View::TouchEnable, 0.72f);
        WhichPanel = k;
        LeftPanelTap();
        Counter = 0;
        fadeNode(upArrow_, 150);
        fadeNode(downArrow_, 255);
        setSliderForCategory(k);
        return true;
    }
    return false;
}

void Dressup_View::setSliderForCategory(int k) {
    const Category& cat = category(k);
    float hue = *cat.hue;
    if (hue != 0 && worn(k)) {
        worn(k)->setHue(hue);
    }
    if (slider_) {
        slider_->setScale(hue != 0 || cat.keepsSlider ? 1.0f : 0.0f);
        slider_->setValue(hue);
    }
}

void Dressup_View::LeftPanelTap() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        if (engine::Sprite* button = categoryButton(c)) {
            button->setTexture(getFormatedString("dressup_leftpanel_th%d.png", c));
        }
    }
    if (engine::Sprite* button = categoryButton(WhichPanel)) {
        button->setTexture(getFormatedString("dressup_leftpanel_th_On%d.png", WhichPanel));
        tapPulse(button, SX(), SY());
    }
    float middle = window().height / 2;
    for (Outfit& o : outfits_) {
        placeAfter(o.panel, 0.2f, Vec2(kParkX * SX(), middle));
    }
    placeAfter(upArrow_, 0.2f, scaled(kParkX, 841));
    placeAfter(downArrow_, 0.2f, scaled(kParkX, 182));
    placeAfter(panel(WhichPanel), 0.7f, Vec2(kPanelX * SX(), middle));
    placeAfter(upArrow_, 0.7f, scaled(kArrowX, 841));
    placeAfter(downArrow_, 0.7f, scaled(kArrowX, 182));
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (engine::Sprite* t = thumb(c, n)) {
                t->stopActionByTag(kPageScaleTag);
                t->setScaleX(n <= 5 ? 1.0f : 0.0f);
            }
        }
    }
}

bool Dressup_View::arrowUsable(const engine::Sprite* arrow) const {
    return arrow && arrow->opacity() > 150 && !doneFlag_ && arrow->runningActionCount() == 0;
}

bool Dressup_View::pageArrows() {
    if (arrowUsable(upArrow_) && hits(upArrow_, touchPoint_)) {
        tapPulse(upArrow_, S(), S());
        TapSound();
        UpBtnWork();
        return true;
    }
    if (arrowUsable(downArrow_) && hits(downArrow_, touchPoint_)) {
        downArrow_->runAction(engine::Delay::create(2.0f));
        tapPulse(downArrow_, S(), S());
        TapSound();
        DownBtnWork();
        return true;
    }
    return false;
}

void Dressup_View::UpBtnWork() {
    appreciationLock_ = true;
    scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    fadeNode(upArrow_, 150);
    fadeNode(downArrow_, 255);
    showPage(1, true);
    --Counter;
}

void Dressup_View::DownBtnWork() {
    appreciationLock_ = true;
    scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    fadeNode(upArrow_, 255);
    fadeNode(downArrow_, 150);
    showPage(6, false);
    ++Counter;
}

// Hides every page of every category, then grows items first..first+4 of the current one.
void Dressup_View::showPage(int first, bool firstPage) {
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (engine::Sprite* t = thumb(c, n)) {
                t->stopActionByTag(kPageScaleTag);
                t->setScaleX(0);
            }
        }
    }
    if (!isCategory(WhichPanel)) {
        return;
    }
    const Category& cat = category(WhichPanel);
    float scaleY = firstPage ? cat.firstPageScaleY : cat.secondPageScaleY;
    for (int n = first; n < first + 5; ++n) {
        if (engine::Sprite* t = thumb(WhichPanel, n)) {
            engine::Action* grow = engine::ScaleTo::create(0.5f, 1, scaleY);
            grow->setTag(kPageScaleTag);
            t->runAction(grow);
        }
    }
}

// Done and share

void Dressup_View::doneOrShare() {
    if (!doneFlag_ && !shareLock_ && hits(done_, touchPoint_)) {
        finishDressing();
    } else if (doneFlag_ && hits(share_, touchPoint_)) {
        share();
    }
}

void Dressup_View::finishDressing() {
    shareLock_ = true;
    scheduleOnce(&Dressup_View::ShareEnable, 4.0f);
    doneFlag_ = true;
    done_->stopAllActions();
    done_->setScale(S());
    tapPulse(done_, S(), S());
    TapSound();
    setTouchEnabled(false);
    scheduleOnce(&Dressup_View::TouchEnable, 3.0f);
    // Hidden as well as shrunk, so neither the tap pulse nor a late completion pulse brings it
    // back.
    done_->setScale(0);
    done_->setVisible(false);
    if (slider_) {
        slider_->setScale(0);
    }
    showNode(share_, true);
    for (engine::Node* node : std::array<engine::Node*, 3>{upArrow_, downArrow_, leftPanel_}) {
        showNode(node, false);
    }
    for (Outfit& o : outfits_) {
        showNode(o.button, false);
        showNode(o.panel, false);
    }
    playLine(kReadyLine);
    if (Particledressup) {
        Particledressup->ResetParticle(true, Vec2(0, 0), 2.0f, true);
    }
}

void Dressup_View::share() {
    if (shareGuard_) {
        return;
    }
    shareGuard_ = true;
    scheduleOnce(&Dressup_View::stopMultiClickOnSharing, 2.0f);
    TapSound();
    tapPulse(share_, S(), S());
    capturePicture();
    setVisible(true);
    demoClass::Open_Share_Sheet();
}

// The dressed girl alone: the layer unscaled, without the buttons, saved as an RGB picture.
void Dressup_View::capturePicture() {
    engine::Node* buttons[] = {share_, next_, previous_, home_};
    for (engine::Node* button : buttons) {
        showNode(button, false);
    }
    float keptX = scaleX();
    float keptY = scaleY();
    setScale(1, 1);
    engine::Scene* running = engine::Director::instance().runningScene();
    float keptSceneY = running ? running->scaleY() : 1.0f;
    if (running) {
        running->setScaleY(1);
    }
    engine::Size w = window();
    saveNodePicture(this, static_cast<int>(w.width), static_cast<int>(w.height),
                    engine::Files::instance().writablePath() + kSharedPicture);
    if (running) {
        running->setScaleY(keptSceneY);
    }
    setScale(keptX, keptY);
    for (engine::Node* button : buttons) {
        showNode(button, true);
    }
}

// Thumbnails and items

void Dressup_View::tapThumbnails() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (thumbnailTaken(c, n)) {
                *category(c).memory = n;
                categoryAction(c);
            }
        }
    }
}

bool Dressup_View::thumbnailTaken(int c, int n) {
    const engine::Sprite* t = thumb(c, n);
    if (doneFlag_ || !t || t->scaleX() <= 0 || !hits(t, panelPoints_[c - 1])) {
        return false;
    }
    // One fly-in at a time: the hair's own copy, the background's delay for the others.
    if (c == kHair) {
        const SpriteWithHue* copy = flyingCopy(kHair);
        return !copy || copy->runningActionCount() == 0;
    }
    if (!background_) {
        return true;
    }
    if (background_->runningActionCount() > 0) {
        return false;
    }
    background_->runAction(engine::Delay::create(0.5f));
    return true;
}

void Dressup_View::HairAction() {
    categoryAction(1);
}

void Dressup_View::EyeringAction() {
    categoryAction(2);
}

void Dressup_View::NeclessAction() {
    categoryAction(3);
}

void Dressup_View::BresletAction() {
    categoryAction(4);
}

void Dressup_View::DressAction() {
    categoryAction(5);
}

void Dressup_View::SoksAction() {
    categoryAction(6);
}

void Dressup_View::ShoesAction() {
    categoryAction(7);
}

void Dressup_View::categoryAction(int c) {
    Outfit& o = outfit(c);
    int chosen = *category(c).memory;
    if (o.currentItem != chosen) {
        o.wearFlag = 1;
        o.currentItem = chosen;
    }
    if (o.wearFlag == 1) {
        wear(c, chosen);
    } else {
        takeOff(c);
    }
}

void Dressup_View::wear(int c, int item) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    if (!o.firstWear) {
        o.firstWear = true;
        ++firstWearCount_;
        scheduleOnce(&Dressup_View::LevelDone, 1.0f);
        if (cat.firstWearLine) {
            playLine(cat.firstWearLine);
            appreciationLock_ = true;
            scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
        }
    }
    if (!appreciationLock_) {
        appreciationLock_ = true;
        RandomApprecition();
        scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    }
    for (int n = 1; n <= kItemCount; ++n) {
        stillThumb(c, n);
    }
    if (slider_) {
        slider_->setScale(1);
    }
    if (o.flying) {
        o.flying->setLocalZOrder(100);
        o.flying->setPosition(touchPoint_);
        o.flying->setTexture(getFormatedString(cat.piece->pattern, item));
    }
    o.wearFlag = 0;
    // Shown, stored and on the slider: one value.
    if (slider_) {
        slider_->setValue(cat.wearHue);
    }
    sway(c, item);
    if (o.worn) {
        o.worn->setHue(cat.wearHue);
    }
    *cat.hue = cat.wearHue;
    fly(c);
    changeCategory_ = c;
    scheduleOnce(&Dressup_View::ChangeAllObject, 0.5f);
    TapButtonSound();
    *cat.item = item;
}

void Dressup_View::takeOff(int c) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    stillThumb(c, *cat.item);
    *cat.item = 0;
    o.wearFlag = 1;
    if (slider_) {
        slider_->setScale(cat.keepsSlider ? 1.0f : 0.0f);
        slider_->setValue(0.2f);
    }
    if (o.worn) {
        o.worn->setHue(0);
    }
    *cat.hue = 0;
    dressLookPiece(o.worn, *cat.piece);
    TapButtonSound();
}

void Dressup_View::sway(int c, int item) {
    if (engine::Sprite* t = thumb(c, item)) {
        t->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::RotateBy::create(0.5f, 10), engine::RotateBy::create(0.5f, -10)})));
    }
}

void Dressup_View::stillThumb(int c, int item) {
    if (engine::Sprite* t = thumb(c, item)) {
        t->stopAllActions();
        t->setRotation(0);
    }
}

void Dressup_View::fly(int c) {
    SpriteWithHue* copy = flyingCopy(c);
    const SpriteWithHue* target = worn(c);
    if (!copy || !target) {
        return;
    }
    copy->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::MoveTo::create(0.5f, target->position()),
         engine::ScaleTo::create(0, SX(), SY()), engine::Hide::create(),
         engine::ScaleTo::create(0, S() * 0.5f)}));
}

void Dressup_View::ChangeAllObject(float /*dt*/) {
    int c = changeCategory_;
    if (!isCategory(c)) {
        return;
    }
    SpriteWithHue* target = worn(c);
    if (target) {
        target->setTexture(getFormatedString(category(c).piece->pattern, *category(c).memory));
        target->setVisible(true);
        if (c == kDress) {
            target->setPosition(dressPosition(WhichDress));
        }
    }
    if (SpriteWithHue* copy = flyingCopy(c)) {
        copy->stopAllActions();
    }
    if (Particledressup && target) {
        Particledressup->ResetParticle(false, target->position(), 0, true);
    }
}

void Dressup_View::valueChanged(engine::Slider* sender) {
    if (!sender || !isCategory(WhichPanel)) {
        return;
    }
    float hue = sender->value();
    if (SpriteWithHue* target = worn(WhichPanel)) {
        target->setHue(hue);
    }
    *category(WhichPanel).hue = hue;
}

void Dressup_View::LevelDone(float /*dt*/) {
    scheduleOnce(&Dressup_View::RandomEnable, 1.0f);
    if (firstWearCount_ > 6 && done_) {
        ScaleInOutEffect(done_);
    }
}

void Dressup_View::RandomApprecition() {
    playLine(kAppreciationLines[engine::Random::game().arc4random() % 17]);
}

void Dressup_View::RandomEnable(float /*dt*/) {
    appreciationLock_ = false;
}

// Lookups

engine::Sprite* Dressup_View::categoryButton(int c) const {
    return isCategory(c) ? outfit(c).button : nullptr;
}

engine::Sprite* Dressup_View::panel(int c) const {
    return isCategory(c) ? outfit(c).panel : nullptr;
}

engine::Sprite* Dressup_View::thumb(int c, int item) const {
    return isCategory(c) && item >= 1 && item <= kItemCount ? outfit(c).thumbs[item - 1] : nullptr;
}

SpriteWithHue* Dressup_View::worn(int c) const {
    return isCategory(c) ? outfit(c).worn : nullptr;
}

SpriteWithHue* Dressup_View::flyingCopy(int c) const {
    return isCategory(c) ? outfit(c).flying : nullptr;
}

std::vector<engine::Node*> Dressup_View::shareHiddenNodes() const {
    std::vector<engine::Node*> nodes = {done_, shareButton(), next_,       previous_,
                                        home_, upArrow(),     downArrow(), slider()};
    for (int c = 1; c <= kCategoryCount; ++c) {
        nodes.push_back(categoryButton(c));
        nodes.push_back(panel(c));
    }
    return nodes;
}

engine::Node* Dressup_View::settingPanelMovingNode() const {
    return done_;
}
