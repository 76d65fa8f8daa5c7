/*
 * Builds the title screen and turns taps on it into actions. init creates the parts, gives the
 * moving ones timed entrances and schedules the voice line, the Back key, the music and the idle
 * motions. From then on onTouchBegan picks the first part under the finger and calls its handler.
 * Busy states are kept on the nodes themselves: a running action on the background, a tag on the
 * title, an opacity of 254 on the character. The music and effects switches are globals shared
 * with SettingPanel. Play locks input and leaves for LevelScreen.
 */
#include "app/MainScreen.h"

#include "app/LevelScreen.h"
#include "app/MoreAppBTNCommon.h"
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
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/SettingsStore.h"
#include "engine/scene/Label.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "platform/BuildSettings.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/TagChange.h"

using engine::Vec2;

namespace {

constexpr int kTitleBusyTag = 10;
constexpr int kTitleIdleTag = 1;
constexpr const char* kVoiceLine = "Glimmerwick.mp3";

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// 0.15 to 0.55 s, drawn from the game's random stream.
float idleDuration() {
    return static_cast<float>(0.15 + 0.4 * (engine::Random::game().arc4random() / 4294967295.0));
}

// To 0.95 and back to `rest`, at a random pace.
void idlePulse(engine::Node* node, float rest) {
    if (!node) {
        return;
    }
    // Each half takes at most 0.55 s, so a pulse lasts 1.1 s at the longest and is over before
    // IdleEffect's next round 2 s later. The 0.95 is absolute: a switch resting at 1.2 shrinks
    // much further than the title resting at 1.
    float down = idleDuration();
    float up = idleDuration();
    node->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(down, 0.95f), engine::ScaleTo::create(up, rest)}));
}

// The delay and the 0.7 s slide add up: with 1.9 the node is in place after 2.6 s, before the
// background's 3.75 s busy delay ends.
engine::Action* slideInAfter(float delay, Vec2 to) {
    return engine::Sequence::create({engine::Delay::create(delay),
                                     engine::Ease::create(engine::EaseKind::ElasticOut,
                                                          engine::MoveTo::create(0.7f, to), 1.0f)});
}

}  // namespace

engine::Scene* MainScreen::createScene() {
    return createSceneWithLayer<MainScreen>();
}

bool MainScreen::init() {
    if (!Layer::init()) {
        return false;
    }
    reportScreenAndHidePopup(ScreenNames::MainScreen);
    demoClass::VekPromotion_HideMoreButton();
    // LevelScreen picks its page by this counter, so passing through the title screen sends the
    // player back to page one.
    PrenextCount = 1;
    resetLookAtTitle();

    celebration_ = ParticleSetup::addTo(this, 100);
    addBackground();
    addCharacter();
    addTitle();
    addPlayButton();
    addSwitches();
    if (character_) {
        character_->setAnimation(1, "Idle", false);
    }
    // Each name stands twice, so a random index picks each with a chance of about one in three.
    // Repeating a name makes it come up more often.
    animationNames_ = {"Idle", "Idle_EB", "Idle_EB", "Idle", "Happy", "Happy"};
    schedule(&MainScreen::randomAnimation);
    scheduleOnce(&MainScreen::Start_Vocal, 1.0f);
    scheduleOnce(&MainScreen::EnabledKeyBack, 1.0f);
    listenToTouches();
    schedule(&MainScreen::IdleEffect, 2.0f, 155, 5.0f);
    scheduleOnce(&MainScreen::ShowPopup, 1.0f);
    squeezeForTallLayout(this, background_, 1.25f);
    // Touch_Enable must follow, since the dispatcher is shared and would otherwise stay off on
    // this screen and later ones.
    Touch_Disable();
    scheduleOnce(&MainScreen::Touch_Enable, 4.0f);
    squeezeSplashOnce();
    addMoreAppsAndPrivacy();
    return true;
}

void MainScreen::addBackground() {
    engine::Size window = engine::Director::instance().windowSize();
    background_ = engine::Sprite::create("MS_bg.png");
    if (background_) {
        background_->setPosition(window.width / 2, window.height / 2);
        background_->setScale(SX(), SY());
        addChild(background_, 0);
    }
    for (const char* file : {"newSnowPartical.plist", "SkyParticle.plist"}) {
        if (engine::ParticleSystem* particles = engine::ParticleSystem::create(file)) {
            particles->setPosition(window.width, window.height);
            addChild(particles, 0);
        }
    }
    // The busy marker: no touch counts while it runs.
    if (background_) {
        // onTouchBegan counts this sprite's running actions, so another action on the background
        // would block taps too, and an endless one would block them for good.
        background_->runAction(engine::Delay::create(3.75f));
    }
}

void MainScreen::addCharacter() {
    character_ = createSkeletonAnimation(this, "Chratures copy.json", "Chratures copy.atlas", 1.0f,
                                         Vec2(I5_Width + 1052.0f, 0), 0);
    if (!character_) {
        return;
    }
    character_->setAnchorPoint(Vec2(0.5f, 1.0f));
    character_->runAction(slideInAfter(1.9f, Vec2(SX() * 252, -static_cast<float>(I5_Height))));
}

void MainScreen::addTitle() {
    title_ = createSprite(this, "MS_title.png", SX() * 370, SY() * 850 + I5_Height, 0);
    if (!title_) {
        return;
    }
    title_->setScale(0);
    title_->stopAllActions();
    title_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f),
         engine::Ease::create(engine::EaseKind::BackInOut, engine::ScaleTo::create(1.0f, 1, 1))}));
    // Runs beside the action above. That one ends at 0.5 + 1.0 = 1.5 s and this loop first waits
    // 2.0 s, so the two do not set the scale together. The turns of 5, -10 and 5 degrees add up to
    // zero, so the title does not drift from one 4.6 s round to the next.
    title_->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::Delay::create(2.0f), engine::RotateBy::create(0.5f, 5),
         engine::RotateBy::create(1.0f, -10), engine::RotateBy::create(0.5f, 5),
         engine::ScaleTo::create(0.3f, 1.1f), engine::ScaleTo::create(0.2f, 0.95f),
         engine::ScaleTo::create(0.1f, 1.0f)})));
}

void MainScreen::addPlayButton() {
    play_ = createSprite(this, "MS_Playbutton.png", SX() * 543 - 700, SY() * 367, 0);
    if (!play_) {
        return;
    }
    play_->setAnchorPoint(Vec2(0.5f, 0.1f));
    play_->runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f),
         engine::MoveTo::create(0.5f, Vec2(SX() * 543, SY() * 367 - I5_Height))}));
}

void MainScreen::addSwitches() {
    musicSwitch_ = createSprite(this, "Setting_soundon.png", SX() * -300, SY() * 929, 1);
    voiceSwitch_ = createSprite(this, "Setting_vocal-on.png", SX() * -300, SY() * 809, 1);
    if (musicSwitch_) {
        // idlePulse returns to the scale that IdleEffect passes in, so this 1.2 and the one there
        // must stay equal.
        musicSwitch_->setScale(1.2f);
        musicSwitch_->runAction(slideInAfter(1.9f, Vec2(SX() * 55, SY() * 929 + I5_Height)));
        if (music == 0) {
            musicSwitch_->setTexture("Setting_soundof.png");
        }
    }
    if (voiceSwitch_) {
        voiceSwitch_->setScale(1.2f);
        voiceSwitch_->runAction(slideInAfter(1.9f, Vec2(SX() * 55, SY() * 809 + I5_Height)));
        if (effects == 0) {
            voiceSwitch_->setTexture("Setting_vocal-off.png");
        }
    }
    // Built outside the window, where it stays.
    share_ = createSprite(this, "Setting_share.png", SX() * -300, SY() * 689, 1);
    if (share_) {
        share_->setScale(1.2f);
    }
}

void MainScreen::listenToTouches() {
    listenForTouches(this, &MainScreen::onTouchBegan, &MainScreen::onTouchMoved,
                     &MainScreen::onTouchEnded);
}

void MainScreen::squeezeSplashOnce() {
    engine::Scene* running = engine::Director::instance().runningScene();
    // The scene on show here is the one before the title, since init runs before its own scene is
    // handed back. With none running the flag stays unset, and a later title screen can still do
    // this.
    if (!running || viewscaleonce) {
        return;
    }
    viewscaleonce = true;
    running->setScaleY(0.91f);
    engine::SettingsStore& store = engine::SettingsStore::instance();
    store.setFloat("Scale_Ratio", 0.91f);
    store.flush();
}

void MainScreen::addMoreAppsAndPrivacy() {
    engine::Size window = engine::Director::instance().windowSize();
    if (auto* moreApps = createLayer<MoreAppBTNCommon>()) {
        addChild(moreApps, 100);
        moreApps->button()->setPosition(window.width - 70, -10);
    }
    privacy_ = createLabelSystem(this, "Privacy Policy", "Arial Rounded MT Bold", 10, -60, 40,
                                 engine::Rgb{0, 0, 0}, 1);
    if (privacy_) {
        privacy_->setAnchorPoint(Vec2(0, 0));
        privacy_->enableBold();
        privacy_->setTextColor(engine::Rgba{255, 255, 255, 255});
    }
}

void MainScreen::randomAnimation(float /*dt*/) {
    // Waits while a clip is queued, so that clips do not pile up call after call, and while the
    // opacity is below 255, which means the tap reaction is still playing.
    if (!character_ || animationNames_.empty() || character_->opacity() != 255 ||
        character_->hasQueuedAnimation(1)) {
        return;
    }
    const std::string& pick =
        animationNames_[engine::Random::game().arc4random() % animationNames_.size()];
    // The pick is followed by two fixed clips: drawing Happy queues Happy, Idle, Idle_EB, so two
    // Happy clips never come back to back.
    character_->addAnimation(1, pick, false, 0);
    character_->addAnimation(1, "Idle", false, 0);
    character_->addAnimation(1, "Idle_EB", false, 0);
}

void MainScreen::Start_Vocal(float /*dt*/) {
    audio().playEffect(kVoiceLine);
}

void MainScreen::EnabledKeyBack(float /*dt*/) {
    listenForKeys(this, &MainScreen::onKeyReleased);
}

void MainScreen::ShowPopup(float /*dt*/) {
    demoClass::VekPromotion_ShowHomeScreenPopup(true);
    demoClass::VekPromotion_ShowMoreButton();
    // The track is started even when music is off, with the volume left as it is. toggleMusic can
    // then bring it in by raising the volume alone.
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("Main Screen.mp3", true);
    if (music == 1) {
        audio().setBackgroundMusicVolume(1);
    }
}

void MainScreen::IdleEffect(float /*dt*/) {
    idlePulse(play_, 1.0f);
    idlePulse(title_, 1.0f);
    idlePulse(voiceSwitch_, 1.2f);
    idlePulse(share_, 1.2f);
    idlePulse(musicSwitch_, 1.2f);
}

void MainScreen::Touch_Enable(float /*dt*/) {
    dispatcher().setEnabled(true);
}

void MainScreen::Touch_Disable() {
    // Switches off the whole dispatcher, not just this layer's listeners, so each caller must see
    // to it that input comes back, through Touch_Enable or a scene transition.
    dispatcher().setEnabled(false);
}

void MainScreen::show_more(float /*dt*/) {}

void MainScreen::Tap_Sound() {
    audio().playEffect("Other button.mp3");
}

void MainScreen::Entry_Sound() {
    audio().playEffect("");
}

bool MainScreen::hits(const engine::Node* node) const {
    return ::hits(node, touchPoint_);
}

bool MainScreen::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if ((background_ && background_->runningActionCount() > 0) || isVekPromotionExist) {
        return true;
    }
    if (hits(privacy_)) {
        if (engine::Application* app = engine::Application::instance()) {
            app->openURL(std::string(BuildSettings::privacyPolicyUrl));
        }
    }
    // Only the first match acts, so the order decides where boxes overlap. A busy title counts as
    // no match, and the tap goes on to Play and then the character.
    if (hits(share_)) {
        shareTitle();
    } else if (hits(voiceSwitch_)) {
        toggleVoice();
    } else if (hits(musicSwitch_)) {
        toggleMusic();
    } else if (hits(title_) && title_->tag() != kTitleBusyTag) {
        reactOnTitle();
    } else if (hits(play_)) {
        play();
    } else if (hits(character_) && character_->opacity() == 255) {
        tickleCharacter();
    }
    return true;
}

void MainScreen::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void MainScreen::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    engine::log("MainScreen touch ended at %f,%f", touchPoint_.x, touchPoint_.y);
}

void MainScreen::onKeyReleased(engine::KeyCode key, engine::Event* /*event*/) {
    if (key == engine::KeyCode::Back) {
        demoClass::getInstance();
    }
}

// Half a second without input keeps a quick second tap from flipping the switch straight back.
void MainScreen::lockInputBriefly() {
    Touch_Disable();
    scheduleOnce(&MainScreen::Touch_Enable, 0.5f);
}

void MainScreen::toggleVoice() {
    TapEffect(voiceSwitch_);
    lockInputBriefly();
    if (effects == 1) {
        effects = 0;
        voiceSwitch_->setTexture("Setting_vocal-off.png");
        audio().setEffectsVolume(0);
    } else {
        effects = 1;
        voiceSwitch_->setTexture("Setting_vocal-on.png");
        // Volume first, so that the tap sound after it can be heard; switching off plays none.
        audio().setEffectsVolume(1);
        TapSound();
    }
}

void MainScreen::toggleMusic() {
    TapEffect(musicSwitch_);
    lockInputBriefly();
    if (music == 1) {
        music = 0;
        // Muting only lowers the volume and the track runs on, so switching back does not restart
        // it. Effects have their own volume, which is why the tap sound still plays.
        audio().setBackgroundMusicVolume(0);
        audio().playEffect("Other button.mp3");
        musicSwitch_->setTexture("Setting_soundof.png");
    } else {
        music = 1;
        TapSound();
        audio().setBackgroundMusicVolume(1);
        musicSwitch_->setTexture("Setting_soundon.png");
    }
}

void MainScreen::reactOnTitle() {
    audio().playEffect(kVoiceLine);
    // Unlocks the title after 3.74 s. The squash below lasts 0.5 + 0.4 + 0.3 + 0.2 + 0.1 = 1.5 s,
    // so it has long ended when another tap counts.
    title_->runAction(
        engine::Sequence::create({engine::Delay::create(3.74f), TagChange::create(kTitleIdleTag)}));
    title_->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 0.5f, 0.5f), engine::ScaleTo::create(0.4f, 1.0f, 0.5f),
         engine::ScaleTo::create(0.3f, 0.75f, 1.0f), engine::ScaleTo::create(0.2f, 1.0f, 0.75f),
         engine::ScaleTo::create(0.1f, 1.0f, 1.0f)}));
    // Set at once, while TagChange still waits behind its delay, so further taps on the title are
    // ignored from here on.
    title_->setTag(kTitleBusyTag);
}

void MainScreen::play() {
    isMainScreen = true;
    audio().stopAllEffects();
    audio().stopBackgroundMusic();
    audio().playBackgroundMusic("level  screen.mp3", true);
    if (celebration_) {
        celebration_->ResetParticle(false, Vec2(play_->positionX(), play_->positionY() + 70), 0,
                                    true);
    }
    demoClass::VekPromotion_HideMoreButton();
    // No Touch_Enable is scheduled here: input stays off through the 0.5 s wait and into the
    // transition, so a second tap cannot start Play again.
    Touch_Disable();
    runAction(engine::Sequence::create(
        {engine::Delay::create(0.5f), engine::Call::create([this] { goToLevelScreen(); })}));
}

void MainScreen::goToLevelScreen() {
    // The transition switches input back on when it ends.
    if (isshowFullAdAtLevelScreenFromService) {
        demoClass::ShowFullScreenAd();
        replaceWithFade(0.1f, LevelScreen::createScene());
    } else {
        replaceWithRoundFade(0.6f, LevelScreen::createScene());
    }
}

void MainScreen::tickleCharacter() {
    // 254 looks like full opacity but marks the character as busy: both onTouchBegan and
    // randomAnimation ask for exactly 255.
    character_->setOpacity(254);
    character_->setAnimation(1, "Tap", false);
    audio().playEffect("laugh.mp3");
    // Once the length of the Tap clip has passed, the zero-length fade sets 255 again. Without it
    // the character would neither idle nor react to another tap.
    character_->runAction(
        engine::Sequence::create({engine::Delay::create(GetAnimationDuration(character_, "Tap")),
                                  engine::FadeTo::create(0, 255)}));
}

void MainScreen::shareTitle() {
    // Hidden only for the length of the call, so whatever it captures before returning shows the
    // screen without these controls. Entries can be null when a sprite could not be made.
    std::vector<engine::Node*> buttons = {musicSwitch_, voiceSwitch_, share_, play_};
    for (engine::Node* button : buttons) {
        if (button) {
            button->setVisible(false);
        }
    }
    demoClass::Open_Share_Sheet();
    for (engine::Node* button : buttons) {
        if (button) {
            button->setVisible(true);
        }
    }
}
