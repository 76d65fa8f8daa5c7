/*
 * Builds the hair salon scene: the face, the paged tool panel, the colour bottles and one sprite
 * per strand of hair. init() runs the build in a fixed order, because the styling calls near its
 * end work on strands made earlier. Timers then take over: the intro line starts after a second
 * and schedules the calls that open touch and free the voice. The entries of strands_ point into
 * the style and rotation arrays, so one loop over that list reads or writes front and back hair
 * alike.
 */
#include "activities/hair_salon/HairSalon.h"

#include <algorithm>

#include "activities/hair_salon/HairSalonTables.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/MakeoverLook.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "common/SoundHelpers.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "platform/ScreenNames.h"
#include "toolkit/ParticleSetup.h"

ParticleSetup* ParticleHairSalon = nullptr;

using engine::Vec2;
using namespace hairsalon;

namespace {

constexpr engine::Rgb kHairTint{236, 188, 147};
constexpr int kButtonZ = 10000;
// These z values stack the panel: the bubble and drop batches lie lowest, then tool shadows,
// tools, the hint hand and the page arrows. The panel bar shares 6009 with the shadows.
constexpr int kBatchZ = 6008;
constexpr int kShadowZ = 6009;
constexpr int kToolZ = 6010;
constexpr int kHintZ = 6011;
constexpr int kArrowZ = 6012;
constexpr int kFrontZ = 2;
constexpr int kBatchRoom = 500;
// Far outside the window, until the first reset parks the followers at their own places.
constexpr Vec2 kBuiltParking{65445552, 100};
constexpr Vec2 kBuiltParkingHigh{65445552, 1005445};
// Where the start-up blow comes from: it orders the front strands before the default style.
constexpr Vec2 kStartBlow{283, 1003};

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// Adds a particle system and scales the whole node to the screen. The result is null when
// AddParticle yields none, so callers must check before using it.
engine::ParticleSystem* addFollower(engine::Node* parent, const char* plist, Vec2 at, int z) {
    engine::ParticleSystem* system = AddParticle(parent, plist, at, false, false, z);
    if (system) {
        system->setScale(SX(), SY());
    }
    return system;
}

}  // namespace

engine::Scene* HairSalon::scene() {
    return createSceneWithLayer<HairSalon>();
}

bool HairSalon::init() {
    if (!Layer::init()) {
        return false;
    }
    PrenextCount = 2;
    resetLookAtHairSalon();
    // The scene takes touches and keys through its own listeners.
    setKeypadEnabled(false);
    setTouchEnabled(false);
    // Starts the opening timeline. The vocal begins at 1.0 s and itself schedules touch and voice
    // 3.1 s later, so both open at about 4.1 s, while the keypad opens at 2.0 s.
    scheduleOnce(&HairSalon::startingVocal, 1.0f);
    // Stays set until RandomEnable clears it after the intro line.
    voiceBusy_ = true;
    page_ = 1;
    bubbleTag_ = 5000;
    dropTag_ = 2000;
    loopSoundFlag_ = true;

    ParticleSetup::addTo(this, 10000, &ParticleHairSalon);
    createButtons();
    const engine::Size window = engine::Director::instance().windowSize();
    snow_ = addFollower(this, kSnowParticle, Vec2(window.width, window.height), 1);
    reportScreenAndHidePopup(ScreenNames::HairSalon);
    scheduleOnce(&HairSalon::setKeyPadTouch, 2.0f);
    hintFlag_ = true;

    createFace();
    createPanel();
    createBottles();
    createFollowers();
    // Must come before BlowerMethod and SetDefaultHait below, since both work on the strands
    // created here.
    createStrands();
    schedule(&HairSalon::Random_Animation, 3.0f);
    ResetAllFlag();
    // The blow also turns the strands, but SetDefaultHait overwrites those rotations further down.
    // It leaves z values alone, so the drawing order made here survives.
    BlowerMethod(Vec2(kStartBlow.x * SX(), kStartBlow.y * SY()));

    // Set after ResetAllFlag so that the reset cannot undo it: the salon opens with the shampoo
    // tool selected, wobbling and without its shadow.
    activeFlags_[ShampooFlag] = true;
    if (engine::Sprite* shampoo = tools_[0]) {
        wobble(shampoo);
        liftBy(shampoo, toolHome(0), 1 * SY());
        shampoo->setAnchorPoint(Vec2(0.5f, 0.3f));
    }
    if (toolShadows_[0]) {
        toolShadows_[0]->setVisible(false);
    }
    schedule(&HairSalon::ShowHint, 6.0f);
    // The timer first fires after 6 seconds, so this direct call gives the first hint at once.
    ShowHint(0);
    SetDefaultHait();
    squeezeForTallLayout(this, background_, 1.25f * SY());
    Check_Shadow();
    listenToInput();
    // The dispatcher belongs to the Director and is not this scene's own, so it is switched on
    // here whatever state it was left in.
    dispatcher().setEnabled(true);
    return true;
}

// Takes a point in design coordinates and scales it to the screen, so callers must not pass a
// point that is already scaled.
engine::Sprite* HairSalon::addSprite(const char* file, Vec2 designPoint, int z) {
    return createSprite(this, file, designPoint.x * SX(), designPoint.y * SY(), z);
}

void HairSalon::createButtons() {
    const Vec2 home(55 * SX(), 976 * SY() + static_cast<float>(I5_Height));
    home_ = createSprite(this, kHomePicture, home, kButtonZ);
    next_ = createSprite(this, kNextPicture, home + Vec2(660, 0), kButtonZ);
    previous_ = createSprite(this, kPreviousPicture, home + Vec2(100, 0), kButtonZ);
}

void HairSalon::createFace() {
    background_ = addSprite(kBackgroundPicture, {384, 512}, 0);
    panelBar_ = addSprite(kPanelPicture, {384, 35}, 6009);
    // The eyes are built in layers: whites at 3, eyeballs at 4, then the body, brows and lips at
    // 5, and the lids on top at 6.
    eyeWhites_ = addSprite(kEyeWhitesPicture, {370, 624}, 3);
    eyeBalls_ = addSprite(kEyeBallsPicture, {372, 628}, 4);
    body_ = addSprite(kBodyPicture, {377, 487}, 5);
    eyebrows_ = addSprite(kNormalFace.eyebrows, {365, 690}, 5);
    lips_ = addSprite(kNormalFace.lips, {365, 477}, 5);
    leftEye_ = addSprite(kLeftEyeOpen, {297, 621}, 6);
    rightEye_ = addSprite(kRightEyeOpen, {452, 621}, 6);
}

void HairSalon::createPanel() {
    dropBatch_ = engine::SpriteBatch::create(kDropPicture, kBatchRoom);
    if (dropBatch_) {
        addChild(dropBatch_, kBatchZ);
    }
    bubbleBatch_ = engine::SpriteBatch::create(kBubblePicture, kBatchRoom);
    if (bubbleBatch_) {
        addChild(bubbleBatch_, kBatchZ);
    }
    rightArrow_ = addSprite(kRightArrowPicture, {736, 150}, kArrowZ);
    leftArrow_ = addSprite(kLeftArrowPicture, {30, 150}, kArrowZ);
    if (leftArrow_) {
        leftArrow_->setVisible(false);
    }
    // One index k links a tool's sprite, its shadow and its row in tools(), so reordering the
    // table moves all three together.
    for (int k = 0; k < kToolCount; ++k) {
        toolShadows_[k] = addSprite(toolShadowPicture(k).c_str(), toolHome(k), kShadowZ);
        if (toolShadows_[k]) {
            toolShadows_[k]->setVisible(false);
        }
    }
    for (int k = 0; k < kToolCount; ++k) {
        engine::Sprite* tool = addSprite(tools()[k].picture, toolHome(k), kToolZ);
        tools_[k] = tool;
        if (!tool) {
            continue;
        }
        if (tools()[k].flag == ShowerFlag) {
            // The dragged shower in createFollowers uses the same anchor, so both pictures are
            // held by the same spot.
            tool->setAnchorPoint(Vec2(0.7f, 0.85f));
        }
        // Only tools 0, 1 and 2 show at first, which matches page_ starting at 1.
        tool->setVisible(k < 3);
    }
    // The stick is a child of tool 3, so 100, 200 is a point in that tool's own space and the
    // stick moves with it. Scale 0 keeps it unseen for now.
    if (engine::Sprite* growTool = tools_[3]) {
        growStick_ = createSprite(growTool, kGrowStickPicture, 100, 200, 2);
        if (growStick_) {
            growStick_->setScale(0);
        }
    }
    hintHand_ = addSprite(kHintHandPicture, {380, 387}, kHintZ);
    if (hintHand_) {
        hintHand_->setScale(0.7f * SX(), 0.7f * SY());
        hintHand_->setRotation(20);
        hintHand_->setVisible(false);
    }
}

void HairSalon::createBottles() {
    for (int k = 0; k < kBottleCount; ++k) {
        const Vec2 home = bottleHome(k);
        bottleShadows_[k] = addSprite(kBottleShadowPicture, home, kShadowZ);
        if (bottleShadows_[k]) {
            bottleShadows_[k]->setScale(1.1f * SX(), 1.1f * SY());
        }
        bottles_[k] = addSprite(kBottlePicture, home, kToolZ);
        if (bottles_[k]) {
            bottles_[k]->setScale(0.75f * SX(), 0.75f * SY());
            bottles_[k]->setVisible(false);
            createSprite(bottles_[k], kBottleOrnamentPicture, 59, 192, 2);
        }
        bottleCaps_[k] = addSprite(kBottleCapPicture, home, kToolZ);
        if (bottleCaps_[k]) {
            bottleCaps_[k]->setScale(0.75f * SX(), 0.75f * SY());
            bottleCaps_[k]->setVisible(false);
        }
    }
    for (int k = 0; k < kBottleCount; ++k) {
        if (bottles_[k]) {
            // Only the bottle takes its colour from the table; the cap is a separate sprite and
            // keeps its own.
            bottles_[k]->setColor(bottleColours()[k]);
        }
    }
}

void HairSalon::createFollowers() {
    // At z -1000 the probe lies beneath the background, which is at 0.
    probe_ = addSprite(kProbePicture, {650, 100}, -1000);
    shampooHand_ = createSprite(this, kShampooHandPicture, kBuiltParking, kToolZ);
    movingTowel_ = createSprite(this, kMovingTowelPicture, kBuiltParking, kToolZ);
    movingShower_ = createSprite(this, kMovingShowerPicture, kBuiltParking, kShadowZ);
    if (movingShower_) {
        movingShower_->setAnchorPoint(Vec2(0.7f, 0.85f));
    }
    showerParticle_ = AddParticle(this, kShowerParticle, kBuiltParking, false, false, kBatchZ);
    if (showerParticle_) {
        // Here the particle sizes are scaled, not the node as in addFollower. Sizes and their
        // variances take the same factor, so the spread keeps its proportion.
        showerParticle_->setStartSize(showerParticle_->startSize() * SY());
        showerParticle_->setEndSize(showerParticle_->endSize() * SY());
        showerParticle_->setStartSizeVar(showerParticle_->startSizeVar() * SY());
        showerParticle_->setEndSizeVar(showerParticle_->endSizeVar() * SY());
    }
    dryerParticle_ = addFollower(this, kDryerParticle, kBuiltParkingHigh, kToolZ);
    oilParticle_ = addFollower(this, kOilParticle, kBuiltParkingHigh, 10000);
}

// Copies the root tables, grows a sprite at each root, then lists the strands. It appends to its
// vectors, so it must run once per layer. The listed pointers lead into fixed-size member arrays,
// which never reallocate, so they hold as long as the layer does.
void HairSalon::createStrands() {
    for (const RootSpec& root : hairsalon::frontRoots()) {
        PositionsFrontHair.push_back(root.value());
    }
    for (const RootSpec& root : hairsalon::backRoots()) {
        PositionsBackHair.push_back(root.value());
    }
    const char* picture = strandPicture(1, 1);
    auto grow = [&](Vec2 root, float anchorY, int z) -> engine::Sprite* {
        engine::Sprite* strand = engine::Sprite::create(picture);
        if (!strand) {
            return nullptr;
        }
        strand->setPosition(root);
        strand->setScale(SX(), SY());
        // An anchor close to one end of the picture sits on the root, so turning a strand or
        // changing its length leaves the root in place.
        strand->setAnchorPoint(Vec2(0.5f, anchorY));
        strand->setColor(kHairTint);
        addChild(strand, z);
        return strand;
    };
    // Without the strand picture there is no hair; the engine has logged the file.
    const size_t front = std::min(PositionsFrontHair.size(), FrontHair.size());
    for (size_t i = 0; i < front; ++i) {
        FrontHair[i] = grow(PositionsFrontHair[i], 0.05f, kFrontZ);
        if (!FrontHair[i]) {
            // Leaving here keeps strands_ empty, so later loops over it simply do nothing.
            return;
        }
        isFrontHairStraight[i] = 1;
    }
    const size_t back = std::min(PositionsBackHair.size(), BackHair.size());
    for (size_t i = 0; i < back; ++i) {
        BackHair[i] = grow(PositionsBackHair[i], 0.04f, 0);
        isBackHairStraight[i] = 1;
    }
    // The listing stops at the first missing sprite, so no entry holds a null sprite. With all 69
    // front strands present, back strand 0 is strands_[69], yet its index field is 0.
    for (size_t i = 0; i < front && FrontHair[i]; ++i) {
        strands_.push_back({FrontHair[i], PositionsFrontHair[i], &isFrontHairStraight[i],
                            &savedFrontRotation_[i], true, static_cast<int>(i)});
    }
    for (size_t i = 0; i < back && BackHair[i]; ++i) {
        strands_.push_back({BackHair[i], PositionsBackHair[i], &isBackHairStraight[i],
                            &savedBackRotation_[i], false, static_cast<int>(i)});
    }
}

void HairSalon::listenToInput() {
    listenForKeys(this, &HairSalon::onKeyReleased);
    listenForTouches(this, &HairSalon::onTouchBegan, &HairSalon::onTouchMoved,
                     &HairSalon::onTouchEnded);
}

void HairSalon::startingVocal(float /*dt*/) {
    playSoundFile(kIntroLine);
    scheduleOnce(&HairSalon::TouchEnable, 3.1f);
    scheduleOnce(&HairSalon::RandomEnable, 3.1f);
}

void HairSalon::setKeyPadTouch(float /*dt*/) {
    setKeypadEnabled(true);
}

void HairSalon::TouchEnable(float /*dt*/) {
    setTouchEnabled(true);
    dispatcher().setEnabled(true);
}

// Turns off the shared dispatcher as well as the layer's own touch flag; TouchEnable restores
// both.
void HairSalon::TouchDisable() {
    setTouchEnabled(false);
    dispatcher().setEnabled(false);
}

void HairSalon::RandomEnable(float /*dt*/) {
    voiceBusy_ = false;
}

// Hides by scale, leaving the visible flag untouched. ShowUI sets the scale to exactly 1, so any
// other button scale would be lost.
void HairSalon::HideUI() {
    for (engine::Sprite* button : {home_, next_, previous_}) {
        if (button) {
            button->setScale(0);
        }
    }
}

void HairSalon::ShowUI() {
    for (engine::Sprite* button : {home_, next_, previous_}) {
        if (button) {
            button->setScale(1);
        }
    }
}

// Stores each rotation through the strand's saved pointer, which lands in the front or back array
// as fits.
void HairSalon::SetPreviousRotation() {
    for (const Strand& strand : strands_) {
        *strand.saved = strand.sprite->rotation();
    }
}

// Each strand takes its row by its index within its own front or back table, not by its place in
// strands_. A row length of 0.8 with SY() at 1.5 gives a vertical scale of 1.2. Rotations are
// saved last, so the saved values match the default style.
void HairSalon::SetDefaultHait() {
    for (const Strand& strand : strands_) {
        const StyleRow& row = strand.front ? hairsalon::frontStyle()[strand.index]
                                           : hairsalon::backStyle()[strand.index];
        strand.sprite->setRotation(row.rotation);
        strand.sprite->setScaleY(row.length * SY());
        *strand.style = row.style;
    }
    for (const Strand& strand : strands_) {
        // A style without a picture leaves the strand's current texture in place.
        if (const char* picture = strandPicture(*strand.style, 1)) {
            strand.sprite->setTexture(picture);
        }
    }
    SetPreviousRotation();
}

// Collects the navigation buttons and page arrows that exist, skipping null ones, so the caller
// gets no null entries.
std::vector<engine::Node*> HairSalon::shareHiddenNodes() const {
    std::vector<engine::Node*> hidden;
    for (engine::Node* node :
         {static_cast<engine::Node*>(home_), static_cast<engine::Node*>(next_),
          static_cast<engine::Node*>(previous_), static_cast<engine::Node*>(leftArrow_),
          static_cast<engine::Node*>(rightArrow_)}) {
        if (node) {
            hidden.push_back(node);
        }
    }
    return hidden;
}

// Swings to -10 degrees in one second and to 10 in the next, without end. The angles are absolute,
// so the swing does not drift. The node must not be null.
void HairSalon::wobble(engine::Node* node) {
    node->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::RotateTo::create(1, -10), engine::RotateTo::create(1, 10)})));
}

// The target is worked out from the given home, not from where the node is now, so repeated lifts
// do not add up.
void HairSalon::liftBy(engine::Node* node, Vec2 home, float dy) {
    node->runAction(engine::MoveTo::create(0.3f, home + Vec2(0, dy)));
}
