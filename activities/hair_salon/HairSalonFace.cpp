/*
 * Changes the face by swapping the eyebrow and lip pictures, and blinks the eyes with a short
 * two-frame animation. A random draw picks one or the other. An expression puts the normal face
 * back through a timed action on the layer, while a blink runs on the eye sprites and leaves that
 * timer alone.
 */
#include "activities/hair_salon/HairSalon.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/FrameList.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"

using namespace hairsalon;

namespace {

void blink(engine::Sprite* eye, const char* closed, const char* open) {
    if (!eye) {
        return;
    }
    eye->runAction(
        engine::FrameAnimation::create(engine::FrameList::createWithFiles({closed, open}, 0.15f)));
}

}  // namespace

// Draws 0, 1 and 2 give an expression, one chance in ten each; the other seven values blink.
void HairSalon::Random_Animation(float /*dt*/) {
    switch (engine::Random::game().arc4random() % 10) {
        case 0:
            Happy_Animation();
            break;
        case 1:
            Angry_Animation();
            break;
        case 2:
            Sad_Animation();
            break;
        default:
            EyeAnimation();
            break;
    }
}

void HairSalon::EyeAnimation() {
    blink(leftEye_, kLeftEyeClosed, kLeftEyeOpen);
    blink(rightEye_, kRightEyeClosed, kRightEyeOpen);
}

void HairSalon::Happy_Animation() {
    showFaceFor(kHappyFace);
}

void HairSalon::Angry_Animation() {
    showFaceFor(kAngryFace);
}

void HairSalon::Sad_Animation() {
    showFaceFor(kSadFace);
}

void HairSalon::Normal_Animation() {
    showFace(kNormalFace);
}

void HairSalon::showFace(const FacePictures& face) {
    if (eyebrows_) {
        eyebrows_->setTexture(face.eyebrows);
    }
    if (lips_) {
        lips_->setTexture(face.lips);
    }
}

// The face for one second. Only these returns to normal run on the layer, so stopping the
// layer's actions cancels the return of a face still showing.
void HairSalon::showFaceFor(const FacePictures& face) {
    showFace(face);
    // Without this, a sad face shown 0.6 seconds after a happy one would be reset 0.4 seconds
    // later by the happy face's timer.
    stopAllActions();
    runAction(engine::Sequence::create(
        {engine::Delay::create(1), engine::Call::create([this] { Normal_Animation(); })}));
}
