#include "activities/hair_salon/HairSalon.h"

#include <ranges>

#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"
#include "toolkit/SceneChange.h"

using engine::Vec2;
using namespace hairsalon;

namespace {

constexpr Vec2 kProbeParking{454564, 5454};

}  // namespace

bool HairSalon::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    // The next scene's build may have switched input on again inside the leaving handler.
    if (leaving_) {
        return true;
    }
    const Vec2 point = toNodeSpace(touch->location());
    touchPoint_ = point;
    touchDownPoint_ = point;
    lastPoint_ = point;
    navigate(point);
    return true;
}

void HairSalon::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (leaving_) {
        return;
    }
    touchPoint_ = toNodeSpace(touch->location());
}

void HairSalon::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (leaving_) {
        return;
    }
    touchPoint_ = toNodeSpace(touch->location());
    ShowUI();
    for (const Strand& strand : strands_ | std::views::reverse) {
        strand.sprite->stopAllActions();
    }
    if (pageAt(touchPoint_) || selectToolAt(touchPoint_) || selectBottleAt(touchPoint_)) {
        return;
    }
    releaseTool();
}

void HairSalon::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

void HairSalon::releaseTool() {
    parkFollowers();
    dragMarker_ = false;
    loopSoundFlag_ = true;
    engine::AudioEngine::instance().stopEffect(loopSoundId_);
    if (probe_) {
        probe_->setScale(S());
        probe_->setPosition(kProbeParking);
    }
}

// Home, next and previous, tested in that order; true when one of them acted.
bool HairSalon::navigate(Vec2 point) {
    if (hits(home_, point)) {
        goHome();
        return true;
    }
    if (hits(next_, point)) {
        if (!ActivityList::ready(Activity::Spa, "HairSalon", kOtherButtonSound)) {
            return false;
        }
        leaveFor(next_, Activity::Spa, 2);
        return true;
    }
    if (hits(previous_, point)) {
        if (!ActivityList::ready(Activity::Shoes, "HairSalon", kOtherButtonSound)) {
            return false;
        }
        leaveFor(previous_, Activity::Shoes, 1);
        return true;
    }
    return false;
}

void HairSalon::goHome() {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(home_);
    demoClass::ShowFullScreenAd();
    replaceWithFade(0.1f, Activity::LevelScreen);
    setTouchEnabled(false);
    inputOffForLeaving();
    leaving_ = true;
}

void HairSalon::leaveFor(engine::Sprite* button, Activity next, int page) {
    quietSceneForLeaving(this);
    TapSound();
    TapEffect(button);
    setTouchEnabled(false);
    inputOffForLeaving();
    leaving_ = true;
    PrenextCount = page;
    replaceWithRoundFade(0.6f, next);
}
