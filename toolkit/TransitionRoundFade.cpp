/*
 * Covers a scene change with a scaling picture and times the swap by an action sequence run on
 * that picture. start() builds the picture and the sequence, whose calls swap the scenes and then
 * finish the transition. stop() finds the picture by its tag and removes it.
 */
#include "toolkit/TransitionRoundFade.h"

#include <new>

#include "engine/actions/Call.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene) {
    return create(duration, scene, engine::Rgb{0, 0, 0});
}

TransitionRoundFade* TransitionRoundFade::create(float duration, engine::Scene* scene,
                                                 engine::Rgb color) {
    auto* transition = new (std::nothrow) TransitionRoundFade();
    return engine::autoreleaseIfInitialised(
        transition, transition && transition->initWithDuration(duration, scene, color));
}

bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene,
                                           engine::Rgb color) {
    if (!engine::Transition::initWithDuration(duration, scene)) {
        return false;
    }
    color_ = {color.r, color.g, color.b, 0};
    return true;
}

// Keeps the base's two-argument form usable by filling in black.
bool TransitionRoundFade::initWithDuration(float duration, engine::Scene* scene) {
    return initWithDuration(duration, scene, engine::Rgb{0, 0, 0});
}

void TransitionRoundFade::start() {
    engine::Transition::start();
    engine::Sprite* picture = engine::Sprite::create(kPicture);
    if (picture == nullptr) {
        // Without the picture the change must still run its course and switch input back on.
        picture = engine::Sprite::create();
    }
    const engine::Size window = engine::Director::instance().windowSize();
    picture->setPosition(window.width / 2, window.height / 2);
    picture->setScale(kOpenScale);
    // The incoming scene stays hidden until hideOutShowIn() runs at the halfway point.
    incomingScene()->setVisible(false);
    addChild(picture, kPictureZ, kPictureTag);

    // A duration of 1.2 closes for 0.6 and opens for 0.6. The swap has to sit between the two
    // scalings, when the picture is at its smallest scale, and finish() has to come last.
    const float half = duration() / 2;
    getChildByTag(kPictureTag)
        ->runAction(engine::Sequence::create({
            engine::ScaleTo::create(half, kClosedScale),
            engine::Call::create([this] { hideOutShowIn(); }),
            engine::ScaleTo::create(half, kOpenScale),
            engine::Call::create([this] { finish(); }),
        }));
}

void TransitionRoundFade::stop() {
    engine::Transition::stop();
    removeChildByTag(kPictureTag, false);
}
