/*
 * Builds the character's face in layers and animates it with blinking, random expressions and eyes
 * that follow the finger. Character_Create must run first, because it fills the partner sprites
 * used without null checks and records the rest positions from which later poses are computed. A
 * timer then picks expressions, and NormalExpression returns the face to rest and restarts the
 * blink. Touch handlers move the eyeballs through eyesToward and let them glide home through
 * fun_eyeRotateStop.
 */
#include "activities/face_painting/PlayArea2.h"

#include "activities/face_painting/FacePaintingTables.h"
#include "common/ActivitySteps.h"
#include "common/DesignScale.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/FrameList.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

engine::FrameAnimation* animation(const std::vector<std::string>& files, float perFrame) {
    return engine::FrameAnimation::create(engine::FrameList::createWithFiles(files, perFrame));
}

// Builds names such as Ch1_EyeL_2.png for character 1, frame 2.
std::string lidFrame(int character, int n) {
    return facepaint::numbered("Ch%d_EyeL_%d.png", character, n);
}

// Actions are stopped first, since one still running could move the sprite away again or go on
// changing its frames.
void placeAtRest(engine::Sprite* sprite, Vec2 rest) {
    if (sprite) {
        sprite->stopAllActions();
        sprite->setPosition(rest);
    }
}

}  // namespace

// Creates a sprite without a picture and hands it back through the reference. Partners are given
// positions and moved along with the main eye parts, so code that shifts one should shift the
// other.
void PlayArea2::addPartner(engine::Sprite*& partner, Vec2 position) {
    partner = engine::Sprite::create();
    partner->setPosition(position);
    partner->setScale(S());
    faceLayer->addChild(partner, 1);
}

// Assembles the face on faceLayer, records where each part rests and starts the timers. The dress
// and hair arguments are ignored.
void PlayArea2::Character_Create(int character, int /*dress*/, int /*hair*/) {
    characterNumber = character;
    eyeFollowFactor = 0.005f;
    faceLayer = engine::Layer::create();
    faceLayer->setScaleY(SY());
    addChild(faceLayer, 2);
    const float s = S();
    bodySprite = facepaint::addSprite(faceLayer, "Ch_G1_body.png", Vec2(384, 512), 0, s, s);
    faceSprite = facepaint::addSprite(faceLayer, "char3_face.png", Vec2(362, 715), 1, s, s);
    eyeWhite = facepaint::addSprite(faceLayer, "char3_white_part_L.png", Vec2(367, 732), 1, s, s);
    addPartner(eyeWhite2, Vec2(508.2227f, 796.4961f));
    eyeBall = facepaint::addSprite(faceLayer, "Makeupview_Eyeball0.png", Vec2(368, 733), 1, s, s);
    addPartner(eyeBall2, Vec2(506.875f, 810.4844f));
    eyeLid = facepaint::addSprite(faceLayer, lidFrame(character, 1), Vec2(367, 733), 1, s, s);
    addPartner(eyeLid2, Vec2(502.3594f, 810.8164f));
    eyeLash = facepaint::addSprite(faceLayer, "FPeye-lash.png", Vec2(371 * SX() - 5, 733), 1, s, s);
    eyeBrow = facepaint::addSprite(faceLayer, "ch1_eye_brow_normal.png", Vec2(364, 790), 2, s, s);
    mouth = facepaint::addSprite(faceLayer, facepaint::numbered("ch%d_normal.png", 1),
                                 Vec2(362, 580), 3, s, s);
    eyeArea = facepaint::addSprite(faceLayer, "char3_white_part_L.png", Vec2(367, 732), -1,
                                   1.5f * s, 1.5f * s);
    if (eyeArea) {
        eyeArea->setVisible(false);
    }
    eyeArea2 = engine::Sprite::create();
    eyeArea2->setScale(1.5f * s);
    eyeArea2->setPosition(eyeWhite2->position());
    eyeArea2->setVisible(false);
    faceLayer->addChild(eyeArea2, 1);

    // Depth among this node's children decides what covers what: face layer 2, sticker canvas 4,
    // hair 6 and cap 7. Stickers therefore lie over the face but under hair and cap.
    stickerCanvas =
        engine::RenderTexture::create(static_cast<int>(768 * SX()), static_cast<int>(1024 * SY()));
    if (stickerCanvas) {
        stickerCanvas->setPosition(384, 512);
        addChild(stickerCanvas.get(), 4);
    }
    hairSprite = facepaint::addSprite(this, "ch1_hair_1.png", Vec2(383, 513), 6, s, s);

    // A part whose picture is missing gets (0, 0), which does no harm because later moves skip
    // null sprites. The positions have to be read before any expression or eye movement shifts the
    // parts.
    const auto restOf = [](const engine::Sprite* sprite) {
        return sprite ? sprite->position() : Vec2();
    };
    eyeWhiteRestPos = restOf(eyeWhite);
    eyeBallRestPos = restOf(eyeBall);
    eyeLidRestPos = restOf(eyeLid);
    eyeBrowRestPos = restOf(eyeBrow);
    mouthRestPos = restOf(mouth);
    eyeWhite2RestPos = eyeWhite2->position();
    eyeBall2RestPos = eyeBall2->position();
    eyeLid2RestPos = eyeLid2->position();
    startBlinking();
    // The 3.9 s interval is longer than the 1.0 s after which an expression is undone, so the face
    // is back to normal before the next one begins.
    schedule(&PlayArea2::Random_Expression, 3.9f, kRepeatForever, 3.0f);
}

// One cycle takes 2.0 s of waiting plus four frames of 0.1 s, 2.4 s in all. Stop the lid's actions
// before calling this again, as NormalExpression does, or two endless loops would run on the same
// sprite.
void PlayArea2::startBlinking() {
    if (!eyeLid) {
        return;
    }
    const int c = characterNumber;
    eyeLid->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::Delay::create(2.0f),
         animation({lidFrame(c, 1), lidFrame(c, 2), lidFrame(c, 2), lidFrame(c, 1)}, 0.1f)})));
}

void PlayArea2::Random_Expression(float /*dt*/) {
    switch (engine::Random::game().arc4random() % 6) {
        case 0:
            HappyExpression();
            break;
        case 1:
            // SadExpression does not schedule its own way back as the other expressions do, so it
            // is done here; calling it from elsewhere leaves the face sad until something resets
            // it.
            SadExpression();
            scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
            break;
        case 2:
            tiredExpression();
            break;
        case 3:
            WeirdExpression();
            break;
        case 4:
            Pain_Expression();
            break;
        default:
            WonderFull_Expression();
            break;
    }
}

// The voice step every expression begins with; the voice is locked for 1 s after it was due.
bool PlayArea2::expressionVoice(const char* voice) {
    if (expressionVoiceBusy) {
        return false;
    }
    // The lock is taken even when a photo keeps the voice silent. A refused voice does not hold
    // back the face: callers ignore the result and change the pictures anyway.
    expressionVoiceBusy = 1;
    scheduleOnce(&PlayArea2::Manage_Expression_sound, 1.0f);
    if (!photoShown) {
        engine::AudioEngine::instance().playEffect(voice);
    }
    return true;
}

void PlayArea2::Manage_Expression_sound(float /*dt*/) {
    expressionVoiceBusy = 0;
}

// Shared body of the still expressions. The formats are filled with 1, so ch%d_Sad.png becomes
// ch1_Sad.png. Lids and eyeballs are left alone, and blinking carries on.
void PlayArea2::simpleExpression(const char* voice, const char* mouthFormat,
                                 const char* browFormat) {
    expressionVoice(voice);
    // Clears what is left of a happy animation, whose next frame would otherwise replace the
    // picture set below.
    placeAtRest(mouth, mouthRestPos);
    if (mouth) {
        mouth->setTexture(facepaint::numbered(mouthFormat, 1), true);
    }
    placeAtRest(eyeBrow, eyeBrowRestPos);
    if (eyeBrow) {
        eyeBrow->setTexture(facepaint::numbered(browFormat, 1), true);
    }
}

void PlayArea2::SadExpression() {
    simpleExpression("Ex_Sad.mp3", "ch%d_Sad.png", "ch%d_eye_brow_Sad.png");
}

void PlayArea2::tiredExpression() {
    simpleExpression("Ex_Tired.mp3", "ch%d_Tired.png", "ch%d_eye_brow_Tired.png");
    scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
}

void PlayArea2::WeirdExpression() {
    simpleExpression("Ex_weird.mp3", "ch%d_weird.png", "ch%d_eye_brow_weird.png");
    scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
}

void PlayArea2::Pain_Expression() {
    simpleExpression("Ex_Pain.mp3", "ch%d_Pain.png", "ch%d_eye_brow_pain.png");
    scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
}

void PlayArea2::WonderFull_Expression() {
    simpleExpression("Ex_WonderFull.mp3", "ch%d_WonderFull.png", "ch%d_eye_brow_WonderFull.png");
    scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
}

// The one expression that plays frames and moves the eyes: whites and lids rise by 1, eyeballs by
// 5. All of it is taken back by NormalExpression 1.0 s later.
void PlayArea2::HappyExpression() {
    expressionVoice("Ex_happy_full.mp3");
    const int c = characterNumber;
    if (mouth) {
        mouth->setPosition(mouthRestPos);
        mouth->runAction(animation({"ch1_happy_1.png", "ch1_happy_2.png"}, 0.1f));
    }
    if (eyeBrow) {
        eyeBrow->setPosition(eyeBrowRestPos);
        eyeBrow->runAction(animation({facepaint::numbered("ch%d_eye_brow_happy_%d.png", 1, 1),
                                      facepaint::numbered("ch%d_eye_brow_happy_%d.png", 1, 2)},
                                     0.1f));
    }
    // Putting the lids at rest also ends the endless blink, leaving the lid free for the quick one
    // below: six frames of 0.01 s, or 0.06 s.
    placeAtRest(eyeWhite, eyeWhiteRestPos + Vec2(0, 1));
    placeAtRest(eyeWhite2, eyeWhite2RestPos + Vec2(0, 1));
    placeAtRest(eyeLid, eyeLidRestPos + Vec2(0, 1));
    placeAtRest(eyeLid2, eyeLid2RestPos + Vec2(0, 1));
    if (eyeLid) {
        eyeLid->runAction(animation({lidFrame(c, 1), lidFrame(c, 2), lidFrame(c, 3), lidFrame(c, 3),
                                     lidFrame(c, 2), lidFrame(c, 1)},
                                    0.01f));
    }
    if (eyeBall) {
        eyeBall->setPosition(eyeBallRestPos + Vec2(0, 5));
    }
    eyeBall2->setPosition(eyeBall2RestPos + Vec2(0, 5));
    scheduleOnce(&PlayArea2::NormalExpression, 1.0f);
}

// Undoes any expression. Every part is stopped and set back before startBlinking, so there is a
// single blink loop afterwards.
void PlayArea2::NormalExpression(float /*dt*/) {
    placeAtRest(mouth, mouthRestPos);
    if (mouth) {
        mouth->setTexture(facepaint::numbered("ch%d_normal.png", 1), true);
    }
    placeAtRest(eyeBrow, eyeBrowRestPos);
    if (eyeBrow) {
        eyeBrow->setTexture(facepaint::numbered("ch%d_eye_brow_normal.png", 1), true);
    }
    placeAtRest(eyeWhite, eyeWhiteRestPos);
    placeAtRest(eyeWhite2, eyeWhite2RestPos);
    placeAtRest(eyeLid, eyeLidRestPos);
    placeAtRest(eyeLid2, eyeLid2RestPos);
    placeAtRest(eyeBall, eyeBallRestPos);
    placeAtRest(eyeBall2, eyeBall2RestPos);
    startBlinking();
}

// The eyes lean by a small share of the finger's offset from them.
void PlayArea2::eyesToward(Vec2 point) {
    if (eyeBall) {
        // Computed from the rest position and not the current one, so repeated calls do not add
        // up. With a factor of 0.005, a finger 200 to the right and 100 below shifts the eye by 1
        // and -0.5.
        eyeBall->setPosition(eyeBallRestPos + (point - eyeBallRestPos) * eyeFollowFactor);
    }
    eyeBall2->setPosition(eyeBall2RestPos + (point - eyeBall2RestPos) * eyeFollowFactor);
}

// Stops a glide still under way before starting another, so quick releases do not pile up moves on
// the same eye.
void PlayArea2::fun_eyeRotateStop() {
    if (eyeBall) {
        eyeBall->stopAllActions();
        eyeBall->runAction(engine::MoveTo::create(0.2f, eyeBallRestPos));
    }
    eyeBall2->stopAllActions();
    eyeBall2->runAction(engine::MoveTo::create(0.2f, eyeBall2RestPos));
}

// Tells whether a point lies on one of the tool panels; onTouchesMoved uses it to keep the eyes
// still there. The panels may have different parents, so the world point is converted for each,
// and panels that are null or not attached are skipped.
bool PlayArea2::onPanelBackground(Vec2 world) const {
    for (const engine::Node* panel : {static_cast<const engine::Node*>(bottomPanel),
                                      static_cast<const engine::Node*>(stampListBg),
                                      static_cast<const engine::Node*>(glitterListBg),
                                      static_cast<const engine::Node*>(blurListBg),
                                      static_cast<const engine::Node*>(sharpListBg),
                                      static_cast<const engine::Node*>(ph2BrushPanel),
                                      static_cast<const engine::Node*>(swatchPanel)}) {
        if (panel && panel->parent() && hits(panel, panel->parent()->toNodeSpace(world))) {
            return true;
        }
    }
    return false;
}
