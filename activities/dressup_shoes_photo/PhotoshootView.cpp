/*
 * Rebuilds the girl from the shared look record and turns the scene into a framed picture on disk.
 * init sets up input, controls, icons and figure, after which onTouchBegan sends a touch either to
 * the open pop-up or to the buttons, icons and camera, as popupOpen_ decides. takePhoto queues
 * timed steps that end in capture, which writes the window to the photo file; show_Photo then
 * loads that file into a frame and writes the framed result over it. Delayed steps run as actions
 * of the layer, so stopping its actions cancels them. Timer and Idle_Vocal share idleCounter_ with
 * the touch handlers to play reminders.
 */
#include "activities/dressup_shoes_photo/PhotoshootView.h"

#include <iterator>
#include <string>
#include <utility>

#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/LookPieces.h"
#include "common/NodePicture.h"
#include "common/SceneFactory.h"
#include "common/SceneInput.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/TouchListener.h"
#include "engine/io/Files.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "platform/GoogleAnalytics.h"
#include "platform/ScreenNames.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SceneChange.h"
#include "toolkit/SpriteWithHue.h"
#include "toolkit/ZorderLocal.h"

using engine::Vec2;

namespace {

// How a piece of the girl is made: through createSprite (scaled to the design space), as a hue
// sprite or as a plain sprite (both unscaled).
enum class Made { Helper, Hue, Plain };

// One row tells makePiece how to build and place a piece. Its look pointer then decides whether
// Create_PlayArea dresses and tints that piece from the record.
struct FigurePiece {
    Made made;
    const char* file;
    float x;
    float y;
    // The position is given in design units (times SX and SY) rather than unscaled.
    bool designUnits;
    // Pieces with equal z draw in table order. EyePart2 has 6 and lies over all the others, while
    // hair, earrings and hat have 2 and lie over the pieces at 1.
    int z;
    // Dressed from the look record; null for the pieces that always show their picture.
    const LookPiece* look;
};

// In the order of PhotoshootView::Piece. y is before the figure's common offset Y.
constexpr FigurePiece kFigure[] = {
    {Made::Helper, "dressup_EyePart1.png", 379, 871, false, 1, nullptr},
    {Made::Hue, "dressup_EyeLence1.png", 363, 872, true, 1, &look::lens},
    {Made::Hue, "dressup_EyeLence1.png", 399, 873, true, 1, &look::lens},
    {Made::Helper, "dressup_Character.png", 379, 561, false, 1, nullptr},
    {Made::Helper, "dressup_EyeShadow1.png", 380, 875, false, 1, &look::eyeShadow},
    {Made::Plain, "dressup_EyePart2.png", 380, 562, true, 6, nullptr},
    {Made::Hue, "dressup_EyeLsh1.png", 380, 874, true, 1, &look::lashes},
    {Made::Hue, "dressup_blush1.png", 380, 839, true, 1, &look::blush},
    {Made::Hue, "dressup_Default_Lips.png", 380, 838, true, 1, &look::lips},
    {Made::Hue, "dressup_Soks _Use1.png", 375, 325, true, 1, &look::socks},
    {Made::Hue, "dressup_Shoe_Use1.png", 376, 329, true, 1, &look::shoes},
    {Made::Hue, "dressup_ Default_dress.png", 382, 530, true, 1, &look::dress},
    {Made::Hue, "Dressup_Default_Hair.png", 381, 804, true, 2, &look::hair},
    {Made::Hue, "dressup_Earing_Use1.png", 381, 828, true, 2, &look::earrings},
    {Made::Hue, "dressup_Bracelet_Use1.png", 509, 608, true, 1, &look::bracelet},
    {Made::Hue, "dressup_Neckless_Use1.png", 370, 769, true, 1, &look::necklace},
    {Made::Hue, "dressup_Het1.png", 378, 932, true, 2, &look::hat},
};
// Catches a Piece added without a row, or the reverse. It compares just the counts, so rows in the
// wrong order still compile and would put pictures under the wrong Piece.
static_assert(std::size(kFigure) == static_cast<size_t>(PhotoshootView::Piece::Count));

// Heights in design units from icon 1 at the top to icon 4 at the bottom; addIcons multiplies them
// by SY().
constexpr float kIconY[PhotoshootView::kIconCount] = {732, 578, 422, 267};
// The figure layer's height for each backdrop in the tall layout.
constexpr float kFigureYForIcon[PhotoshootView::kIconCount] = {50, 80, 130, 80};
constexpr float kTallFigureY = 110;
// Taken off in both layouts and not scaled by SY(), unlike the tall heights above.
constexpr float kFigureDrop = 60;
constexpr float kTallLayerScaleY = 0.8f;
// The toggle button's tag holds the state of the icons: toggleIcons reads it to decide the
// direction and then writes the other value.
constexpr int kToggleShown = 1;
constexpr int kToggleHidden = 2;
// Full opacity. tapIcons demands exactly this value, so an icon that is hidden or still fading
// does not react.
constexpr uint8_t kUsableIcon = 255;

constexpr const char* kOpeningLine = "its time for a photoshoot.mp3";
constexpr const char* kIdleLines[3] = {"Hey she is waiting where are you.mp3",
                                       "Hey we are not done yet where are you.mp3",
                                       "Hey we are not done yet where are you.mp3"};
constexpr const char* kAppreciationLines[4] = {"aw awesome .mp3", "great .mp3", "superb .mp3",
                                               "wow beautiful .mp3"};
constexpr const char* kShutter = "camera click.mp3";
constexpr const char* kPlainBackdrop = "DV_Bg.png";

engine::Size window() {
    return engine::Director::instance().windowSize();
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

uint32_t randomNumber() {
    return engine::Random::game().arc4random();
}

// Uses the position as given, so callers that think in design units multiply by SX() and SY()
// themselves. Returns null, with nothing added to the parent, when the sprite cannot be created.
engine::Sprite* plainSprite(engine::Node* parent, const std::string& file, Vec2 position, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setPosition(position);
        parent->addChild(sprite, z);
    }
    return sprite;
}

// The common offset is subtracted after the scaling and is not scaled itself. If SY() were 2 and
// I5_Height 10, the hair at y 804 would land at 804 * 2 - 20 = 1588. A piece whose picture fails
// comes back null and its place in pieces_ stays null.
engine::Sprite* makePiece(engine::Node* figure, const FigurePiece& p) {
    float offset = 2.0f * I5_Height;
    Vec2 at = p.designUnits ? Vec2(p.x * SX(), p.y * SY() - offset) : Vec2(p.x, p.y - offset);
    switch (p.made) {
        case Made::Helper:
            return createSprite(figure, p.file, at, p.z);
        case Made::Hue:
            if (SpriteWithHue* sprite = SpriteWithHue::create(p.file)) {
                sprite->setPosition(at);
                figure->addChild(sprite, p.z);
                return sprite;
            }
            return nullptr;
        case Made::Plain:
            return plainSprite(figure, p.file, at, p.z);
    }
    return nullptr;
}

// Saving, loading and dropping the cached texture all go through this one path; if they differed,
// the pop-up could show an older picture.
std::string photoPath() {
    return engine::Files::instance().writablePath() + PhotoshootView::kPhotoFile;
}

void emptyTextureCache() {
    engine::TextureCache::instance().removeAll();
    engine::TextureCache::instance().removeUnused();
}

}  // namespace

// If the layer cannot be made, the scene is still returned, but empty.
engine::Scene* PhotoshootView::createScene() {
    engine::Scene* scene = engine::Scene::create();
    if (PhotoshootView* layer = create(); layer && scene) {
        scene->addChild(layer);
    }
    return scene;
}

PhotoshootView* PhotoshootView::create() {
    return createLayer<PhotoshootView>();
}

bool PhotoshootView::init() {
    if (!Layer::init()) {
        return false;
    }
    reportScreenAndHidePopup(ScreenNames::PhotoshootView);
    demoClass::VekPromotion_HideMoreButton();
    listenToInput();
    // The photo file is read afresh on every visit.
    emptyTextureCache();
    celebration_ = ParticleSetup::addTo(this, 100);
    backdropIndex_ = -1;
    // Has to run before the tall layout is applied below, because it creates the backdrop that is
    // rescaled there.
    addControls();
    // The icons and the figure layer share z 1, so the figure, added later, draws over the icons.
    addIcons();
    scheduleOnce(&PhotoshootView::Start_Vocal, 1.0f);
    schedule(&PhotoshootView::Timer);
    Create_PlayArea();
    if (isIphone5) {
        setScaleY(kTallLayerScaleY);
        if (backdrop_) {
            // Cancels the layer's own squeeze: 0.8 * 1.25 = 1, so the backdrop keeps its full
            // height while the rest is shortened.
            backdrop_->setScaleY(1.25f);
        }
    }
    return true;
}

void PhotoshootView::listenToInput() {
    keyListener_ = listenForKeys(this, &PhotoshootView::onKeyReleased);
    // Keys stay off for the first second of the scene; EnableKeyBack turns them on.
    keyListener_->setEnabled(false);
    scheduleOnce(&PhotoshootView::EnableKeyBack, 1.0f);

    touchListener_ = listenForTouches(this, &PhotoshootView::onTouchBegan,
                                      &PhotoshootView::onTouchMoved, &PhotoshootView::onTouchEnded);
}

void PhotoshootView::addControls() {
    engine::Size w = window();
    float buttonY = w.height - 70 + I5_Height;
    home_ = plainSprite(this, "levelBtn.png", Vec2(60, buttonY), 100);
    previous_ = plainSprite(this, "previousButton.png", Vec2(160, buttonY), 100);
    toggle_ = createSprite(this, "photoshoot_onbtn.png", 65, 850.0f + I5_Height, 50);
    if (toggle_) {
        toggle_->setTag(kToggleShown);
    }
    // Lies at z 0, under everything else on the layer. AppreciationSound also uses its running
    // actions as a timer, so an action started on it for another purpose would hold back the
    // compliments.
    backdrop_ = plainSprite(this, kPlainBackdrop, Vec2(w.width / 2, w.height / 2), 0);
    // z 50 puts the flash over the figure at 1 and the camera area at 49, but under the camera
    // button at 51 and the top buttons at 100. It stays transparent until takePhoto makes it
    // blink.
    flash_ = createSprite(this, "PV_WhiteBg.png", Vec2(w.width / 2, w.height / 2), 50);
    if (flash_) {
        flash_->setOpacity(0);
    }
    cameraArea_ = createSprite(this, "PV_camera_Area.png", Vec2(384 * SX(), 512 * SY()), 49);
    setNodeVisible(cameraArea_, false);
}

void PhotoshootView::addIcons() {
    for (int i = 1; i <= kIconCount; ++i) {
        icons_[i - 1] = plainSprite(this, getFormatedString("PV_Icon_%d.png", i),
                                    Vec2(64 * SX(), kIconY[i - 1] * SY()), 1);
    }
    // I5_Height is subtracted here and added for the buttons at the top, so the same value moves
    // the two groups apart.
    camera_ = createSprite(this, "PV_CameraButton.png", 641, 250.0f - I5_Height, 51);
}

// Works in passes: all pieces are built, then dressed from the record, then tinted. Without a
// figure layer it stops early and every entry in pieces_ stays null.
void PhotoshootView::Create_PlayArea() {
    figure_ = engine::Layer::create();
    if (!figure_) {
        return;
    }
    addChild(figure_, 1);
    if (isIphone5) {
        figure_->setPositionY(kTallFigureY * SY());
    }
    for (int i = 0; i < static_cast<int>(Piece::Count); ++i) {
        pieces_[i] = makePiece(figure_, kFigure[i]);
    }
    // In the tall layout the figure starts at 110 * SY() - 60, which is 50 when SY() is 1.
    // chooseBackdrop later sets the height outright, without this drop.
    figure_->setPositionY(figure_->positionY() - kFigureDrop);
    for (int i = 0; i < static_cast<int>(Piece::Count); ++i) {
        if (const LookPiece* look = kFigure[i].look) {
            dressLookPiece(pieces_[i], *look);
        }
    }
    for (int i = 0; i < static_cast<int>(Piece::Count); ++i) {
        // The cast gives null for pieces that are not hue sprites. The eye shadow is one: it has a
        // record entry and is dressed above, but it is not tinted here.
        auto* hued = dynamic_cast<SpriteWithHue*>(pieces_[i]);
        const LookPiece* look = kFigure[i].look;
        if (hued && look && lookHue(*look) != 0) {
            hued->setHue(lookHue(*look));
        }
    }
}

// Voices

void PhotoshootView::EnableKeyBack(float /*dt*/) {
    keyListener_->setEnabled(true);
}

void PhotoshootView::Start_Vocal(float /*dt*/) {
    voiceId_ = playSoundFile(kOpeningLine);
}

// Counts calls, not seconds. The 31st call without a touch ends the counting and hands over to
// Idle_Vocal, which then repeats every 20 s until a touch unschedules it.
void PhotoshootView::Timer(float /*dt*/) {
    idleCounter_ += 1;
    if (idleCounter_ > 30) {
        unschedule(&PhotoshootView::Timer);
        schedule(&PhotoshootView::Idle_Vocal, 20.0f);
    }
}

void PhotoshootView::Idle_Vocal(float /*dt*/) {
    engine::AudioEngine::instance().stopEffect(idleVoiceId_);
    // Two of the three entries name the same recording, so that one comes up about twice as often
    // as the other.
    idleVoiceId_ = playSoundFile(kIdleLines[randomNumber() % 3]);
}

void PhotoshootView::AppreciationSound() {
    if (!backdrop_ || backdrop_->runningActionCount() > 0) {
        return;
    }
    // At most one line in 6 s.
    backdrop_->runAction(engine::Delay::create(6.0f));
    // voiceId_ is shared with Start_Vocal, so a compliment cuts off the opening line as well as an
    // earlier compliment.
    engine::AudioEngine::instance().stopEffect(voiceId_);
    voiceId_ = playSoundFile(kAppreciationLines[randomNumber() % 4]);
}

// Touches

bool PhotoshootView::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    Vec2 location = touch->location();
    touchPoint_ = toNodeSpace(location);
    if (popupOpen_) {
        // The close button is a child of the frame, which is scaled, so it must be tested in the
        // frame's own coordinates. Without a frame the point is one that cannot hit anything.
        framePoint_ = frame_ ? frame_->toNodeSpace(location) : engine::Node::kUnreachablePoint;
    }
    idleCounter_ = 0;
    // Both reminder schedules stop while a finger is down; onTouchEnded starts the counting again
    // from 0.
    unschedule(&PhotoshootView::Timer);
    unschedule(&PhotoshootView::Idle_Vocal);
    if (popupOpen_) {
        return popupTouch();
    }
    if (hits(home_, touchPoint_)) {
        leave(home_, [] {
            demoClass::ShowFullScreenAd();
            replaceWithFade(0.1f, Activity::LevelScreen);
        });
        // The touch is not claimed, so onTouchEnded does not follow. Its stopAllActions would
        // cancel the scene change that leave has just queued on this layer.
        return false;
    }
    if (hits(previous_, touchPoint_)) {
        PrenextCount = 2;
        leave(previous_, [] { replaceWithRoundFade(1.0f, Activity::Dressup); });
        return false;
    }
    if (hits(toggle_, touchPoint_)) {
        toggleIcons();
    }
    if (tapIcons()) {
        return true;
    }
    // The camera's running action is the 2 s delay from takePhoto, which keeps a second photo from
    // starting meanwhile.
    if (camera_ && camera_->runningActionCount() == 0 && hits(camera_, touchPoint_)) {
        takePhoto();
    }
    return true;
}

void PhotoshootView::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
}

void PhotoshootView::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    idleCounter_ = 0;
    schedule(&PhotoshootView::Timer);
    // This also drops any step from runLater that is still waiting, which is why the code that
    // queues steps switches touch off first.
    stopAllActions();
    engine::log("Location Of X is :: %f and Location Of Y is :: %f ::", touchPoint_.x,
                touchPoint_.y);
}

void PhotoshootView::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// While the pop-up is open only its close button reacts; every touch is taken.
bool PhotoshootView::popupTouch() {
    if (hits(close_, framePoint_)) {
        closePhoto();
    }
    return true;
}

// Clearing popupOpen_ gives touches back to the scene. The photo file is left as it is.
void PhotoshootView::closePhoto() {
    TapSound();
    popupOpen_ = false;
    removeFrame();
}

// The buttons, background and photo are children of the frame and go with it, so all the pointers
// are cleared together. It may be called when no frame exists, as show_Photo does on the first
// photo.
void PhotoshootView::removeFrame() {
    if (frame_) {
        frame_->removeFromParent();
    }
    frame_ = nullptr;
    close_ = nullptr;
    save_ = nullptr;
    popupBackground_ = nullptr;
    photo_ = nullptr;
}

void PhotoshootView::leave(engine::Sprite* button, std::function<void()> then) {
    quietSceneForLeaving(this);
    // Must come before runLater below, since the delayed change is itself an action of this layer
    // and would be stopped too.
    stopAllActions();
    TapSound();
    touchListener_->setEnabled(false);
    inputOffForLeaving();
    button->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.2f, 1.0f)}));
    // The button's shrink and growth take 0.4 s together, so the change begins shortly before they
    // end.
    runLater(0.3f, engine::Call::create(std::move(then)));
}

// The action is started on this layer, so it is lost if the layer's actions are stopped before the
// delay is over.
void PhotoshootView::runLater(float delay, engine::Action* action) {
    runAction(engine::Sequence::create({engine::Delay::create(delay), action}));
}

// Touch comes back through a queued action, so stopping the layer's actions during the lock would
// leave the listener disabled.
void PhotoshootView::lockTouch(float seconds) {
    touchListener_->setEnabled(false);
    runLater(seconds, engine::Call::create([this] { touchListener_->setEnabled(true); }));
}

// Backdrops

void PhotoshootView::toggleIcons() {
    TapSound();
    lockTouch(1.0f);
    bool hide = toggle_->tag() == kToggleShown;
    toggle_->setTag(hide ? kToggleHidden : kToggleShown);
    toggle_->setTexture(hide ? "photoshoot_offbtn.png" : "photoshoot_onbtn.png");
    for (int i = 1; i <= kIconCount; ++i) {
        if (engine::Sprite* ic = icon(i)) {
            // The icons fade one after another in length: icon 1 takes 0 s and changes at once,
            // icon 4 takes 0.5 * 3 = 1.5 s. That is longer than the 1 s touch lock, and tapIcons
            // ignores an icon until it is fully opaque.
            ic->runAction(engine::FadeTo::create(0.5f * (i - 1), hide ? 0 : 255));
        }
    }
}

bool PhotoshootView::tapIcons() {
    for (int i = 1; i <= kIconCount; ++i) {
        const engine::Sprite* ic = icon(i);
        if (ic && ic->opacity() == kUsableIcon && hits(ic, touchPoint_)) {
            chooseBackdrop(i);
            return true;
        }
    }
    return false;
}

void PhotoshootView::chooseBackdrop(int i) {
    if (isIphone5 && figure_) {
        // Done before the check for a repeated pick, so the figure takes this icon's height even
        // when the tap brings back the plain backdrop.
        figure_->setPositionY(kFigureYForIcon[i - 1] * SY());
    }
    TapSound();
    lockTouch(0.5f);
    for (engine::Sprite* ic : icons_) {
        if (ic) {
            ic->stopAllActions();
            ic->setRotation(0);
        }
    }
    // Picking the current icon again clears the choice. Icon 3 stores index 2; a second tap on it
    // finds 2, goes back to -1 and the plain picture, and leaves without a compliment or a swaying
    // icon.
    if (i - 1 == backdropIndex_) {
        backdropIndex_ = -1;
        if (backdrop_) {
            backdrop_->setTexture(kPlainBackdrop);
        }
        return;
    }
    backdropIndex_ = i - 1;
    if (backdrop_) {
        backdrop_->setTexture(getFormatedString("PV_Bg_%d.png", i));
    }
    engine::Size w = window();
    if (celebration_) {
        celebration_->ResetParticle(false, Vec2(w.width / 2, w.height / 2), 0, true);
    }
    AppreciationSound();
    if (engine::Sprite* ic = icon(i)) {
        // RotateTo uses absolute angles, so the icon swings between -4 and 4 degrees wherever it
        // starts. It runs until the next pick stops it and sets the rotation to 0.
        ic->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::RotateTo::create(1.0f, -4), engine::RotateTo::create(1.0f, 4)})));
    }
}

// The photo

void PhotoshootView::takePhoto() {
    // From the tap, the shutter and flash start at 0.3 s, the camera area goes at 0.9 s, capture
    // runs at 1.2 s, events return at 1.5 s and the camera accepts a new tap after 2 s. Keep this
    // order when changing a time, or the flash or camera area may get into the picture.
    lockTouch(1.0f);
    camera_->runAction(engine::Delay::create(2.0f));
    // Stops events for the whole game, not just this layer, so no touch can end and cancel the
    // queued steps. The call queued next turns them on again.
    dispatcher().setEnabled(false);
    runLater(1.5f, engine::Call::create([] { dispatcher().setEnabled(true); }));
    setNodeVisible(cameraArea_, true);
    runLater(0.9f, engine::Call::create([this] { setNodeVisible(cameraArea_, false); }));
    runLater(0.3f, engine::Call::create([this] {
                 playSoundFile(kShutter);
                 if (!flash_) {
                     return;
                 }
                 engine::Action* blink = engine::Sequence::create(
                     {engine::FadeTo::create(0, 150), engine::Delay::create(0.1f),
                      engine::FadeTo::create(0, 0), engine::Delay::create(0.05f)});
                 // One blink lasts 0.1 + 0.05 = 0.15 s, so three end 0.45 s after the shutter, at
                 // about 0.75 s. Each ends at opacity 0, which leaves the overlay clear before
                 // capture.
                 flash_->runAction(engine::Repeat::create(blink, 3));
             }));
    runLater(1.2f, engine::Call::create([this] { capture(); }));
}

void PhotoshootView::setControlsVisible(bool visible) {
    setNodeVisible(home_, visible);
    setNodeVisible(camera_, visible);
    for (engine::Sprite* ic : icons_) {
        setNodeVisible(ic, visible);
    }
    setNodeVisible(toggle_, visible);
}

// The window without its controls (the previous button stays), unsqueezed, into the photo file.
void PhotoshootView::capture() {
    engine::Size w = window();
    engine::Scene* running = engine::Director::instance().runningScene();
    // The running scene may carry a vertical scale of its own. It is set to 1 for the picture and
    // put back afterwards, so the screen does not stay changed.
    float keptSceneY = running ? running->scaleY() : 1.0f;
    if (running) {
        running->setScaleY(1);
    }
    setNodeVisible(cameraArea_, false);
    // The tall layout's 0.8 squeeze is lifted for the picture and restored below.
    if (isIphone5) {
        setScaleY(1);
    }
    setControlsVisible(false);
    saveNodePicture(this, static_cast<int>(w.width), static_cast<int>(w.height), photoPath());
    setControlsVisible(true);
    if (isIphone5) {
        setScaleY(kTallLayerScaleY);
    }
    if (running) {
        running->setScaleY(keptSceneY);
    }
    // Set at once, so a touch that arrives before show_Photo has run goes to the pop-up and not to
    // the controls behind it.
    popupOpen_ = true;
    scheduleOnce(&PhotoshootView::show_Photo, 0);
}

void PhotoshootView::show_Photo(float /*dt*/) {
    popupOpen_ = true;
    const std::string path = photoPath();
    removeFrame();
    frame_ = engine::Sprite::create("PSV_Frame_1.png");
    if (!frame_) {
        // Nothing to show or close: the pop-up does not open.
        popupOpen_ = false;
        return;
    }
    frame_->setTag(1);
    frame_->setPosition(384 * SX(), 512 * SY());
    // z 1000 lifts the frame above the top buttons at 100.
    addChild(frame_, 1000);
    close_ = createSprite(frame_, "Setting_close.png", Vec2(690, 945), 2);
    save_ = createSprite(frame_, "camera_save.png", Vec2(100000, 100000), 2);
    engine::Size size = frame_->contentSize();
    Vec2 centre(size.width / 2, size.height / 2);
    // A negative z draws the background and the photo behind the frame's own picture. The photo is
    // added later at the same z and so covers the background.
    popupBackground_ = plainSprite(frame_, "Complete_PopupBg.png", centre, -1);
    if (popupBackground_) {
        popupBackground_->setScale(3, 5);
    }
    // The capture has just rewritten the file.
    engine::TextureCache::instance().removeTextureForKey(path);
    photo_ = plainSprite(frame_, path, centre, -1);
    if (photo_) {
        photo_->setRotation(0);
        if (isIphone5) {
            photo_->setScale(0.89f, 0.82f);
        } else {
            // The factors come to 0.001 of the frame's width and 0.000925 of its height. A frame
            // of 768 by 1024 would give scales of 0.768 and about 0.947.
            photo_->setScale(size.width * 0.5f * 0.002f, size.height * 0.5f * 0.00185f);
        }
    }
    emptyTextureCache();
    // Must run after the photo is loaded, because it overwrites the file the photo came from, and
    // before the frame is scaled to 0 for its entrance, or the saved picture would be empty.
    renderFramed();
    frame_->setScale(0);
    frame_->stopAllActions();
    frame_->runAction(
        engine::Parallel::create({engine::ScaleTo::create(0.5f, 0.79f * SX(), 0.8f * SY()),
                                  engine::RotateBy::create(0.5f, 360)}));
}

// The frame with the photo, without the pop-up's background and buttons, replaces the capture.
void PhotoshootView::renderFramed() {
    engine::Node* hidden[] = {popupBackground_, close_, save_};
    for (engine::Node* node : hidden) {
        setNodeVisible(node, false);
    }
    // The saved size is fixed at 768 by 1024 and does not follow the window, unlike the first
    // capture.
    saveNodePicture(frame_, 768, 1024, photoPath());
    for (engine::Node* node : hidden) {
        setNodeVisible(node, true);
    }
}

// Helpers nothing in the game calls

void PhotoshootView::DisableTouch() {
    touchListener_->setEnabled(false);
    dispatcher().setEnabled(false);
}

// Locks input for t seconds. The unlock is scheduled rather than queued as an action, so
// stopAllActions does not cancel it.
void PhotoshootView::Touch_Method(float t) {
    DisableTouch();
    scheduleOnce(&PhotoshootView::EnableTouch, t);
}

// Undoes DisableTouch whole, so a lock these helpers take always ends.
void PhotoshootView::EnableTouch(float /*dt*/) {
    touchListener_->setEnabled(true);
    dispatcher().setEnabled(true);
}

void PhotoshootView::Touch_End_MovingSprite(engine::Sprite* sprite, Vec2 point) {
    DisableTouch();
    // The lock outlasts the 0.45 s move by 0.05 s, and it is taken even when there is no sprite to
    // move.
    scheduleOnce(&PhotoshootView::EnableTouch, 0.5f);
    if (sprite) {
        sprite->runAction(engine::Sequence::create(
            {engine::Ease::create(engine::EaseKind::BackOut, engine::MoveTo::create(0.45f, point)),
             ZorderLocal::create(1u)}));
    }
}

void PhotoshootView::Tap_Sound() {}

void PhotoshootView::Entry_Sound() {
    engine::AudioEngine::instance().playEffect("");
}

void PhotoshootView::DisableKeyBack() {
    keyListener_->setEnabled(false);
}

engine::Sprite* PhotoshootView::icon(int i) const {
    return i >= 1 && i <= kIconCount ? icons_[i - 1] : nullptr;
}
