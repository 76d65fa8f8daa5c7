/*
 * Changes the backdrop like a roller blind and takes the framed photo. A backdrop press rolls the
 * picture up, and ChangePhotoBg then swaps its texture and unrolls it. A camera press captures the
 * scene without its controls into one file; show_Photo loads that file into a frame, saves the
 * framed result to a second file and pops the frame up. photoShown and popupPending follow the
 * photo until closePhotoByTouch resets them.
 */
#include "activities/face_painting/PlayArea2.h"

#include <cstdio>

#include "activities/face_painting/FacePaintingTables.h"
#include "common/Helpers.h"
#include "common/NodeHelpers.h"
#include "common/NodePicture.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "toolkit/JellyEffects.h"
#include "toolkit/ZorderLocal.h"

using engine::Vec2;

namespace {

// The first file is the bare capture that goes into the frame; the second is the finished picture
// with the frame around it.
constexpr const char* kCaptureFile = "Phase4_Image_Save_value.png";
constexpr const char* kPhotoFile = "Image_Save.png";
constexpr int kPhotoWidth = 768;
constexpr int kPhotoHeight = 1024;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

}  // namespace

void PlayArea2::Create_Phase5_Tools() {
    backdropLayer = engine::Layer::create();
    backdropLayer->setVisible(false);
    addChild(backdropLayer, 0);
    backdropPicture =
        facepaint::addSprite(backdropLayer, "Ph5_midle_part1.png", Vec2(391, 981), 1, SX(), SY());
    if (backdropPicture) {
        // Anchored at its top edge, the picture shrinks upwards when its y scale drops. The bottom
        // roll is a child at y 0, so it rides up with the lower edge.
        backdropPicture->setAnchorPoint(Vec2(0.5f, 1));
        backdropBottomRoll =
            facepaint::addSprite(backdropPicture, "Ph5_bottam-_role.png", Vec2(331, 0), 1, 1, 1);
    }
    backdropTopRoll =
        facepaint::addSprite(backdropLayer, "Ph5_top_role.png", Vec2(392, 987), 3, SX(), SY());
}

void PlayArea2::pressNextBackdrop(engine::MenuItem* item) {
    // The z order doubles as a state: it is 2 from the end of rolling up until the new backdrop
    // has settled. backdropBusy is already clear by then, so this test is what blocks presses
    // during the 1.0 s unroll and the 0.5 s wait after it.
    if (backdropBusy || !backdropPicture || backdropPicture->localZOrder() != 1) {
        return;
    }
    if (!backdropPromptPlayed) {
        JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
        backdropPromptPlayed = 1;
        audio().playEffect("Ph5_TIME TO CHANGE THE BACKGROUND .mp3");
    }
    audio().playEffect("Tap Button.mp3");
    backdropBusy = 1;
    backdropPicture->stopAllActions();
    backdropPicture->runAction(
        engine::Sequence::create({engine::Delay::create(0), engine::ScaleTo::create(0.3f, SX(), 0),
                                  ZorderLocal::create(2)}));
    audio().playEffect("Ph5_role close.mp3");
    // Half a second outlasts the 0.3 s roll-up, so the texture changes while the picture has no
    // height.
    scheduleOnce(&PlayArea2::ChangePhotoBg, 0.5f);
}

void PlayArea2::ChangePhotoBg(float /*dt*/) {
    backdropBusy = 0;
    audio().playEffect("Ph5_role open.mp3");
    ++backdropNumber;
    // The swap keeps the first backdrop's frame.
    backdropPicture->setTexture(facepaint::numbered("Ph5_midle_part%d.png", backdropNumber), true);
    backdropPicture->runAction(engine::Sequence::create(
        {engine::Ease::create(engine::EaseKind::ElasticOut,
                              engine::ScaleTo::create(1.0f, SX(), SY()), 0.3f),
         engine::Delay::create(0.5f), ZorderLocal::create(1)}));
    // After backdrop 4 the counter returns to 0, and the next increment shows backdrop 1 again.
    if (backdropNumber == 4) {
        backdropNumber = 0;
    }
    // The first change just sets the flag. Later ones play a compliment, unless complimentSoundId
    // shows that one is still playing.
    if (backdropChangedOnce == 1 && complimentSoundId == 0) {
        randum_voice();
    } else {
        backdropChangedOnce = 1;
    }
}

void PlayArea2::randum_voice() {
    audio().stopAllEffects();
    // The remainder gives 0 to 8. An entry without a voice leaves this change silent and
    // complimentSoundId at 0.
    const facepaint::Compliment line =
        facepaint::backdropCompliment(engine::Random::game().arc4random() % 9);
    if (!line.voice) {
        return;
    }
    complimentSoundId = audio().playEffect(line.voice);
    scheduleOnce(&PlayArea2::play_sound, line.seconds);
}

// Plays nothing: it runs once the voice's length has passed and frees complimentSoundId for the
// next compliment.
void PlayArea2::play_sound(float /*dt*/) {
    if (complimentSoundId != 0) {
        complimentSoundId = 0;
    }
}

void PlayArea2::pressCamera(engine::MenuItem* item, bool phase5) {
    popupPending = 1;
    // take_Photo puts a 1.2 s delay on the background, so a running action there means a photo was
    // just taken and this press is dropped.
    if (background && background->runningActionCount() > 0) {
        return;
    }
    if (phase5) {
        JellyEffects::ShakingJelly_menu(item, 0.2f, 0);
        audio().playEffect("Ph5_CAMERA CLICK.mp3");
    } else {
        audio().playEffect("Ph4_CAMERA CLICK.mp3");
    }
    take_Photo();
}

void PlayArea2::pressCameraReturn() {
    audio().playEffect("Tap Button.mp3");
    // Start_Schedule keeps polling until closePhotoByTouch unschedules it.
    schedule(&PlayArea2::Start_Schedule, 0);
}

void PlayArea2::Start_Schedule(float /*dt*/) {
    engine::SettingsStore& settings = engine::SettingsStore::instance();
    if (!settings.getBool("isReturnFromCamera")) {
        return;
    }
    settings.getInt("Photo_Take");
    // Clearing and flushing the flag makes one return from the camera count once, although the
    // poll goes on.
    settings.setBool("isReturnFromCamera", false);
    settings.flush();
}

// The controls a photo leaves out.
void PlayArea2::setControlsShown(bool shown) {
    for (engine::Node* node :
         {static_cast<engine::Node*>(bottomPanel), static_cast<engine::Node*>(phaseLayers[4]),
          static_cast<engine::Node*>(phaseLayers[5]), static_cast<engine::Node*>(prevNextMenu),
          static_cast<engine::Node*>(homeButton), static_cast<engine::Node*>(nextActivityButton),
          static_cast<engine::Node*>(hairPanelBg), static_cast<engine::Node*>(hairPanelUp),
          static_cast<engine::Node*>(hairPanelDown), static_cast<engine::Node*>(capListPanel),
          static_cast<engine::Node*>(listArrowUp), static_cast<engine::Node*>(listArrowDown)}) {
        setNodeVisible(node, shown);
    }
    for (engine::Sprite* thumb : hairThumbs) {
        setNodeVisible(thumb, shown);
    }
    for (engine::MenuItem* thumb : capThumbs) {
        setNodeVisible(thumb, shown);
    }
    // This menu is hidden by scale, not by visibility, so showing it sets its scale to 1.
    clearAllMenu->setScale(shown ? 1.0f : 0.0f);
}

void PlayArea2::take_Photo() {
    if (background) {
        // The delay changes nothing on screen; it is the lock that pressCamera tests.
        background->runAction(engine::Delay::create(1.2f));
    }
    engine::TextureCache::instance().removeAll();
    audio().playEffect("Camera Click.mp3");
    engine::Node* running = parent();
    const float sceneScaleY = running ? running->scaleY() : 1.0f;
    if (running) {
        // The parent's y scale is set to 1 for the capture and put back right after it, before the
        // result is checked, so a failed save leaves the scene as it was.
        running->setScaleY(1);
    }
    setControlsShown(false);
    PinchIndication1(false);
    const bool saved = saveNodePicture(this, kPhotoWidth, kPhotoHeight, kCaptureFile);
    if (running) {
        running->setScaleY(sceneScaleY);
    }
    setControlsShown(true);
    if (!saved) {
        // An older capture must not pass for this one.
        std::remove((engine::Files::instance().writablePath() + kCaptureFile).c_str());
    }
    // Runs after a failed capture too; the frame then opens without a picture.
    scheduleOnce(&PlayArea2::show_Photo, 0);
}

// The picture, blackout and close button are children of the frame and leave with it, so their
// pointers must be cleared together with photoFrame.
void PlayArea2::dropPhotoFrame() {
    if (photoFrame) {
        photoFrame->removeFromParent();
    }
    photoFrame = nullptr;
    photoPicture = nullptr;
    photoBlackout = nullptr;
    photoClose = nullptr;
}

void PlayArea2::show_Photo(float /*dt*/) {
    dropPhotoFrame();
    engine::Sprite* frame = engine::Sprite::create("Ph5_frame.png");
    if (!frame) {
        engine::log("PlayArea2: no photo without its frame \"Ph5_frame.png\"");
        // With no frame there is nothing to close by touch, so both flags are reset here.
        photoShown = 0;
        popupPending = 0;
        return;
    }
    photoShown = 1;
    photoFrame = frame;
    frame->setTag(1);
    frame->setPosition(384, 512);
    addChild(frame, 200000000);
    const engine::Size size = frame->contentSize();
    photoClose =
        facepaint::addSprite(frame, "Setting_close.png", Vec2(609, 770), 300000000, 1.5f, 1.5f);
    photoBlackout = facepaint::addSprite(frame, "black-images.png",
                                         Vec2(size.width / 2, size.height / 2), -1, 3, 5);
    engine::Sprite* picture =
        engine::Sprite::create(engine::Files::instance().writablePath() + kCaptureFile);
    // A picture without size is refused, because the scale below divides by its width and height.
    if (picture && picture->contentSize().width > 0 && picture->contentSize().height > 0) {
        picture->setPosition(size.width / 2, size.height / 2);
        picture->setRotation(0);
        // The subtraction leaves a margin measured in the picture's own size: for a 768-wide
        // capture, 0.05 makes it about 38 units narrower than the frame.
        picture->setScale(size.width / picture->contentSize().width - 0.05f,
                          size.height / picture->contentSize().height - 0.045f);
        // The negative z order draws the picture behind the frame, whose border covers its edges.
        frame->addChild(picture, -1);
        photoPicture = picture;
    } else {
        engine::log("PlayArea2: the photo frame opens without \"%s\"", kCaptureFile);
    }
    // Blackout and close button are for the screen only, so they are hidden while the framed photo
    // is saved and shown again afterwards.
    setNodeVisible(photoBlackout, false);
    setNodeVisible(photoClose, false);
    saveNodePicture(frame, kPhotoWidth, kPhotoHeight, kPhotoFile);
    setNodeVisible(photoBlackout, true);
    setNodeVisible(photoClose, true);
    // The frame shrinks to nothing only after the save, which needs it at its normal size; from
    // here it grows and spins into view.
    frame->setScale(0);
    frame->stopAllActions();
    frame->runAction(engine::Parallel::create(
        {engine::ScaleTo::create(0.5f, SX(), SY()), engine::RotateBy::create(0.5f, 360)}));
}

// The close by touch ends the face's random expressions, the cap list's arrow update and the
// camera-return poll for the rest of the visit; every other pending step still runs.
void PlayArea2::closePhotoByTouch() {
    audio().stopAllEffects();
    unschedule(&PlayArea2::Random_Expression);
    unschedule(&PlayArea2::NormalExpression);
    unschedule(&PlayArea2::Manage_Expression_sound);
    unschedule(&PlayArea2::ph4_NextPrv);
    unschedule(&PlayArea2::Start_Schedule);
    TapSound();
    photoFrame->setScale(0);
    if (photoBlackout) {
        photoBlackout->setScale(0);
    }
    dropPhotoFrame();
    photoShown = 0;
    popupPending = 0;
}
