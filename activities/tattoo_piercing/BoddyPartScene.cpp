/*
 * Builds the layer on which one of four body parts is picked, and carries the pick to later scenes
 * in the global myflag. init lays out the widgets and then calls tapGirlBtn, which moves
 * pictureSet_ to 2; the part buttons rely on that value to work out the number they store. All
 * four part callbacks meet in tapBodyBtn, which stores the number, plays the burst and changes
 * scene a second later. The level and previous buttons are plain sprites instead, so onTouchBegan
 * tests them by hand and cancels a pending change before it leaves.
 */
#include "activities/tattoo_piercing/BoddyPartScene.h"

#include "activities/tattoo_piercing/SkingPartScene.h"
#include "activities/tattoo_piercing/TattooDrawScene.h"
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
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/PictureItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;

// A global rather than a member, so that the choice lasts after this layer is gone; FinalViewScene
// picks its body picture from it.
int myflag = 0;

namespace {

// Entry i belongs to body part i + 1. tapBodyBtn also falls back on these places for its burst, so
// the order must match the tap callbacks in addWidgets.
constexpr Vec2 kPartPlaces[BoddyPartScene::kBodyPartCount] = {
    {226, 317}, {530, 736}, {540, 317}, {223, 735}};
// What the buttons would write before the pictures are set; the build always sets them first.
constexpr int kUnsetValues[BoddyPartScene::kBodyPartCount] = {1, 3, 2, 5};
constexpr const char* kBackPicture = "Setting_prev.png";

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// Picture numbers start at 1, so loops over parts_ pass i + 1.
const char* partPicture(int i) {
    return getFormatedString("girl_part%d.png", i);
}

}  // namespace

// If the layer cannot be built, the result is an empty scene rather than null; null comes back
// only when the scene itself could not be made.
engine::Scene* BoddyPartScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (BoddyPartScene* layer = create(); layer && scene) {
        scene->addChild(layer);
    }
    return scene;
}

BoddyPartScene* BoddyPartScene::create() {
    return createLayer<BoddyPartScene>();
}

bool BoddyPartScene::init() {
    if (!Layer::init()) {
        return false;
    }
    GoogleAnalytics::sendScreen(ScreenNames::BoddyPartScene);
    engine::log("body part scene init...");
    demoClass::VekPromotion_ShowHomeScreenPopup(false);
    keyListener_ = listenForKeys(this, &BoddyPartScene::onKeyReleased);
    // The listener stays off for the first second, until the scheduled EnableKeyBack turns it on.
    keyListener_->setEnabled(false);
    scheduleOnce(&BoddyPartScene::EnableKeyBack, 1.0f);
    PrenextCount = 1;
    pictureSet_ = 1;
    setUpPending_ = 1;
    // Unused textures and cached data are dropped before addWidgets loads this scene's own
    // pictures.
    engine::TextureCache::instance().removeUnused();
    engine::Director::instance().purgeCachedData();
    window_ = engine::Director::instance().windowSize();
    // Layout factors against a 768 x 1024 design: a window 1536 wide gives sx_ = 2. They must be
    // set before addWidgets, which scales the background with sx_.
    sx_ = window_.width / 768.0f;
    sy_ = window_.height / 1024.0f;
    addWidgets();
    // Has to follow addWidgets, because it sets pictures on the buttons in parts_.
    tapGirlBtn();
    listenForTouches(this, &BoddyPartScene::onTouchBegan, &BoddyPartScene::onTouchMoved,
                     &BoddyPartScene::onTouchEnded);
    // The switch belongs to the shared dispatcher, not to this layer, and scenes turn it off when
    // they leave; without this line the new scene could stay deaf to touches.
    dispatcher().setEnabled(true);
    if (isIphone5) {
        setScaleY(0.8f);
    }
    return true;
}

void BoddyPartScene::addWidgets() {
    const float top = static_cast<float>(I5_Height);
    level_ = tattoo::addSprite(this, "levelBtn.png", Vec2(47 * SX(), 986 * SY() + top), 100);
    previous_ =
        tattoo::addSprite(this, "previousButton.png", Vec2(47 * SX(), 886 * SY() + top), 100);
    background_ = tattoo::addSprite(this, "Bodypartselection_BG.png",
                                    Vec2(window_.width / 2, window_.height / 2), 0);
    if (background_) {
        // On isIphone5 init shrinks the whole layer to 0.8 of its height; 1.3 * 0.8 = 1.04, so the
        // background still fills the height.
        background_->setScale(sx_, isIphone5 ? 1.3f : 1.0f);
    }
    void (BoddyPartScene::*taps[kBodyPartCount])() = {
        &BoddyPartScene::tapBodyBtn1, &BoddyPartScene::tapBodyBtn2, &BoddyPartScene::tapBodyBtn3,
        &BoddyPartScene::tapBodyBtn4};
    for (int i = 0; i < kBodyPartCount; ++i) {
        // Copied for the lambda to capture by value, since the taps table is local and gone by the
        // time a button is pressed.
        auto tap = taps[i];
        parts_[i] = tattoo::addButton(
            this, partPicture(i + 1), [this, tap](auto*) { (this->*tap)(); }, kPartPlaces[i]);
    }
    back_ = tattoo::addButton(
        this, kBackPicture, [this](auto*) { tapBackImage(); }, Vec2(50, 970 + top));
    setNodeVisible(back_, true);
    tattoo::addSprite(this, "ChooseAnyBodyPart.png", Vec2(405 * SX(), 975 * SY()), 0);
    // Never tappable: its callback runs once, from the build.
    if (engine::PictureItem* hidden = tattoo::addButton(
            this, kBackPicture, [this](auto*) { tapGirlBtn(); }, Vec2(100000, 100000))) {
        hidden->setScale(0);
    }
}

engine::PictureItem* BoddyPartScene::bodyPart(int i) const {
    return i >= 1 && i <= kBodyPartCount ? parts_[i - 1] : nullptr;
}

void BoddyPartScene::tapGirlBtn() {
    // Lets the body run once per build: setUpPending_ goes from 1 to 2 here, and only init puts it
    // back to 1.
    if (setUpPending_ != 1) {
        return;
    }
    setUpPending_ = 2;
    pictureSet_ = 2;
    for (int i = 0; i < kBodyPartCount; ++i) {
        if (parts_[i]) {
            parts_[i]->setNormalImage(partPicture(i + 1));
            parts_[i]->setSelectedImage(partPicture(i + 1));
        }
    }
}

void BoddyPartScene::tapBodyBtn1() {
    tapBodyBtn(1);
}

void BoddyPartScene::tapBodyBtn2() {
    tapBodyBtn(2);
}

void BoddyPartScene::tapBodyBtn3() {
    tapBodyBtn(3);
}

void BoddyPartScene::tapBodyBtn4() {
    tapBodyBtn(4);
}

// Takes i from 1 to 4 and does not check it, although it indexes two tables with i - 1.
void BoddyPartScene::tapBodyBtn(int i) {
    // The delay started at the end of this method counts as a running action, and so does any
    // other action on the layer.
    if (runningActionCount() > 0) {
        return;
    }
    // With the pictures set, part 3 stores 5 + 3 = 8, and the final view then loads
    // "8_GIRL_BACK.png".
    myflag = pictureSet_ == 2 ? 5 + i : kUnsetValues[i - 1];
    playSoundFile("particleSound.mp3");
    engine::PictureItem* part = parts_[i - 1];
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create("eventPartical1.plist")) {
        burst->setScale(sx_, sy_);
        addChild(burst, 100);
        // The burst takes the position of the button's parent, not of the button itself; the table
        // serves when the button is missing or has no parent.
        burst->setPosition(part && part->parent() ? part->parent()->position()
                                                  : kPartPlaces[i - 1]);
    }
    // The next scene is built inside the callback, so a choice cancelled within the second builds
    // nothing.
    tattoo::runAfter(this, 1.0f, [] { replaceWithRoundFade(1.0f, SkingPartScene::scene()); });
    // Busy for 2 s: a second choice is ignored.
    runAction(engine::Delay::create(2.0f));
}

void BoddyPartScene::tapBackImage() {
    playSoundFile(kOtherButtonSound);
    engine::Director::instance().replaceScene(TattooDrawScene::scene());
}

bool BoddyPartScene::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // Touches arrive in window coordinates; converting them to layer space keeps the hit tests
    // right when the layer is scaled.
    touchPoint_ = toNodeSpace(touch->location());
    if (hits(previous_, touchPoint_)) {
        // The studio's build switches input on, so it comes before input goes off.
        engine::Scene* studio = TattooDrawScene::scene();
        // A body part's pending change must not follow this one.
        stopAllActions();
        engine::AudioEngine::instance().stopAllEffects();
        TapSound();
        TapEffect(previous_);
        inputOffForLeaving();
        replaceWithRoundFade(0.6f, studio);
    } else if (hits(level_, touchPoint_)) {
        stopAllActions();
        engine::AudioEngine::instance().stopAllEffects();
        TapSound();
        TapEffect(level_);
        demoClass::ShowFullScreenAd();
        replaceWithFade(0.1f, Activity::LevelScreen);
        // Input goes off as the last step, so none of the steps above can leave it switched on.
        inputOffForLeaving();
    }
    return true;
}

void BoddyPartScene::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void BoddyPartScene::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    engine::log("location of x is:: %f and location of y is :: %f", touchPoint_.x, touchPoint_.y);
}

// Empty on purpose of the interface: a released key leaves the scene as it is, even once the
// listener is on.
void BoddyPartScene::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void BoddyPartScene::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void BoddyPartScene::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

void BoddyPartScene::TouchOn() {
    // Acts on the shared dispatcher, so it affects input for every listener, not just this
    // layer's.
    dispatcher().setEnabled(true);
}

void BoddyPartScene::TouchOff() {
    dispatcher().setEnabled(false);
}
