// MakeUpView: wearing and removing items, sparkles, voice lines and completion.

#include <string>
#include <vector>

#include "activities/spa_makeup/MakeUpView.h"
#include "activities/spa_makeup/MakeUpViewTables.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"

using engine::Vec2;
using makeup::categories;
using makeup::DesignScaleOf;

namespace {

// Four 0.1 s steps to multiples of the design scale, the last with a back-out ease.
engine::Action* scaleSteps(DesignScaleOf::Kind kind, const std::array<float, 4>& steps) {
    // The steps run one after another. With {0.8, 1.0, 0.9, 1.0} the node dips to 0.8 of its
    // design scale, returns, dips to 0.9 and settles, 0.4 s in all. The last factor is the scale
    // the node is left at.
    std::vector<engine::Action*> actions;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Vec2 scale = DesignScaleOf{kind, steps[i]}.value();
        engine::Action* step = engine::ScaleTo::create(0.1f, scale.x, scale.y);
        actions.push_back(
            i + 1 == steps.size() ? engine::Ease::create(engine::EaseKind::BackOut, step) : step);
    }
    return engine::Sequence::create(std::move(actions));
}

}  // namespace

// The first thumbnail hit ends the search. The result is false only when wearItem reports that the
// touch ends early; a miss and a removal both give true.
bool MakeUpView::tapThumbnailAt(Vec2 panelPoint) {
    const int c = currentCategory_;
    const makeup::CategorySpec& spec = categories()[c];
    for (int item = 1; item <= kItemCount; ++item) {
        engine::Sprite* thumb = thumbnail(c, item);
        if (!hits(thumb, panelPoint)) {
            continue;
        }
        TapButtonSound();
        // A worn thumbnail pulses forever, so that pulse has to go before the bounce starts to
        // drive the same scale.
        thumb->stopAllActions();
        thumb->runAction(scaleSteps(spec.bounceKind, spec.bounce));
        if (spec.secondBounce) {
            thumb->runAction(scaleSteps(spec.bounceKind, {0.9f, 1.0f, 0.9f, 1.0f}));
        }
        lockTouches(0.5f);
        // Each thumbnail is a toggle: tapping the piece already worn takes it off.
        if (item == *spec.items.worn.item) {
            removeItem(c);
            return true;
        }
        return wearItem(c, item);
    }
    return true;
}

// Undoes what wearItem set going: the worn number, the face picture, the flying copies and a
// sparkle still waiting. categoryDone_ is left alone, so a category once tried still counts
// towards completion.
void MakeUpView::removeItem(int category) {
    const makeup::CategorySpec& spec = categories()[category];
    *spec.items.worn.item = spec.noneValue;
    // Lenses have two face parts. The other categories list the same part twice, and the second
    // pass just repeats the first.
    for (FacePart part : {spec.face, category == Lenses ? RightLens : spec.face}) {
        if (engine::Sprite* sprite = face_[part]) {
            // Drops a picture change still waiting in changeImageToDelayTime, which would
            // otherwise put the item back on after its removal.
            sprite->stopAllActions();
            if (spec.items.worn.bare) {
                sprite->setTexture(spec.items.worn.bare);
            } else {
                sprite->setVisible(false);
            }
        }
    }
    if (category == Lenses && flies_[1]) {
        flies_[1]->stopAllActions();
        flies_[1]->setScale(0);
    }
    if (category == Earrings || category == Hat) {
        setSliderShown(false);
    }
    // resetHue writes through the storedHue pointer without a test, so categories that are never
    // tinted must not reach it.
    if (makeup::storedHue(category)) {
        resetHue(category);
    }
    unschedule(&MakeUpView::setPartical);
    if (flies_[0]) {
        flies_[0]->stopAllActions();
        flies_[0]->setScale(0);
    }
}

// Returns false when the wear ends the touch early.
bool MakeUpView::wearItem(int category, int item) {
    const makeup::CategorySpec& spec = categories()[category];
    if (category == Earrings) {
        setSliderShown(true);
    }
    categoryDone_[category] = true;
    sparklePart_ = spec.sparklePart;
    // Restarting the wait means that quick changes of item give one sparkle, timed from the
    // latest.
    unschedule(&MakeUpView::setPartical);
    scheduleOnce(&MakeUpView::setPartical, spec.sparkleDelay);
    *spec.items.worn.item = item;
    const char* worn = getFormatedString(spec.items.worn.pattern, item);
    for (FacePart part : {spec.face, category == Lenses ? RightLens : spec.face}) {
        if (face_[part]) {
            changeImageToDelayTime(face_[part], spec.pictureDelay, worn);
        }
    }
    // Hair is swapped without a flying copy, and its hue goes back at once. Earrings and hats have
    // theirs reset in the action further down.
    if (category == Hair) {
        resetHue(Hair);
    } else {
        flyIn(category, item);
    }
    // Ends the pulse of the piece worn before, and the bounce this tap started, so that pulseWorn
    // alone drives the chosen thumbnail.
    for (engine::Sprite* thumb : thumbs_[category]) {
        if (thumb) {
            thumb->stopAllActions();
        }
    }
    pulseWorn(category, item);
    if (category == Earrings || category == Hat) {
        // Queued as an action instead of being done inline. The hat's slider appears here, while
        // the earrings' slider was already shown at the top.
        runAction(engine::Sequence::create(
            {engine::Delay::create(0), engine::Call::create([this, category] {
                 if (category == Hat) {
                     setSliderShown(true);
                 }
                 resetHue(category);
             })}));
    }
    // A hat skips answerWear altogether, so wearing one neither speaks nor takes the appreciation
    // lock.
    return category == Hat || answerWear(category);
}

// The voice step of a wear; false when the appreciation lock ends the touch.
bool MakeUpView::answerWear(int category) {
    // While a line holds the lock, a wear stays silent and returns false. Otherwise a category's
    // first wear takes the lock for 4 s and may speak its own line, and later wears ask for a
    // random appreciation after 0.5 s.
    if (appreciationLock_) {
        return false;
    }
    // True here means that the first wear has already happened.
    if (firstWear_[category]) {
        scheduleOnce(&MakeUpView::appreaciation, 0.5f);
        return true;
    }
    firstWear_[category] = true;
    appreciationLock_ = true;
    scheduleOnce(&MakeUpView::stopAppreaciation, 4.0f);
    if (const int voice = categories()[category].firstVoice) {
        voiceType_ = voice;
        setAudio(0);
    }
    return true;
}

// The thumbnail must exist, since its position is read without a test. Lenses are shifted down by
// I5_Height and the other categories up.
Vec2 MakeUpView::thumbnailStart(int category, int item) const {
    const Vec2 at = thumbnail(category, item)->position();
    const float shift = static_cast<float>(category == Lenses ? -I5_Height : I5_Height);
    return Vec2(at.x, at.y + shift);
}

// Sends a copy of the item from its thumbnail to the face. If the face part has no sprite, the
// table's design position stands in for the target.
void MakeUpView::flyIn(int category, int item) {
    const makeup::CategorySpec& spec = categories()[category];
    const Vec2 start = thumbnailStart(category, item);
    const char* worn = getFormatedString(spec.items.worn.pattern, item);
    auto fly = [&](engine::Sprite* sprite, FacePart part, float arrivalX) {
        if (!sprite) {
            return;
        }
        const makeup::FacePartSpec& target = makeup::faceParts()[part];
        const Vec2 at = face_[part] ? face_[part]->position() : target.position.value();
        const Vec2 end(at.x, at.y + target.flyD - (static_cast<float>(I5_Height) - target.flyK));
        // An earlier flight must be stopped first, or its closing call would shrink the new copy
        // to 0 halfway.
        sprite->stopAllActions();
        sprite->setScale(0);
        sprite->setPosition(start);
        sprite->setTexture(worn);
        // The copy grows from 0 while it travels and vanishes after 0.5 s, which is also the
        // default delay before the face picture changes.
        sprite->runAction(engine::Sequence::create(
            {engine::Parallel::create({engine::MoveTo::create(0.5f, end),
                                       engine::ScaleTo::create(0.5f, arrivalX, SY())}),
             engine::Call::create([sprite] { sprite->setScale(0); })}));
    };
    fly(flies_[0], spec.face, SX());
    if (category == Lenses) {
        // The negative x scale mirrors the picture for the right eye.
        fly(flies_[1], RightLens, -SX());
    }
}

// One beat takes 1 s and repeats until the thumbnail's actions are stopped, which the next tap on
// it or the next wear in its category does. The factors are used as plain scales, without SX or
// SY.
void MakeUpView::pulseWorn(int category, int item) {
    engine::Sprite* thumb = thumbnail(category, item);
    if (!thumb) {
        return;
    }
    const std::array<float, 2>& pulse = categories()[category].wornPulse;
    thumb->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, pulse[0]), engine::ScaleTo::create(0.5f, pulse[1])})));
}

// The slider back at 0.2 (its target tints the item), then the item and its stored hue at 0.
void MakeUpView::resetHue(int category) {
    // The slider goes first because moving it tints the item; the zeros written afterwards must
    // have the last word.
    setSliderValue(0.2f);
    if (SpriteWithHue* item = hueSprite(category)) {
        item->setHue(0);
    }
    *makeup::storedHue(category) = 0;
}

// Stopping the sprite's actions drops a change still pending, so the latest choice wins. The file
// name is copied into the callback because the pointer may not hold the same text when the delay
// ends.
void MakeUpView::changeImageToDelayTime(engine::Sprite* sprite, float delay, const char* file) {
    sprite->stopAllActions();
    sprite->runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Call::create([sprite, picture = std::string(file)] {
             sprite->setTexture(picture);
             // removeItem may have hidden the sprite.
             sprite->setVisible(true);
         })}));
}

void MakeUpView::setPartical(float /*dt*/) {
    playSoundFile("make up sparkle.mp3");
    // The sound plays even when no sparkle part fits the index.
    if (sparklePart_ < 0 || sparklePart_ >= static_cast<int>(makeup::sparkleParts().size())) {
        return;
    }
    const makeup::SparklePart& part = makeup::sparkleParts()[sparklePart_];
    const Vec2 down(0, static_cast<float>(I5_Height));
    auto restart = [](engine::ParticleSystem* emitter, Vec2 at) {
        if (emitter) {
            emitter->setPosition(at);
            emitter->resetSystem();
        }
    };
    restart(sparkles_[0], part.first.value() - down);
    if (part.hasSecond) {
        restart(sparkles_[1], part.second.value() - down);
    }
}

// The running voice is cut even if the type has no line. Type 1 also takes the lock and asks for
// its release after 2 s.
void MakeUpView::setAudio(float /*dt*/) {
    engine::AudioEngine::instance().stopEffect(voiceId_);
    const char* line = makeup::voiceLine(voiceType_);
    if (!line) {
        return;
    }
    voiceId_ = playSoundFile(line);
    if (voiceType_ == 1) {
        appreciationLock_ = true;
        scheduleOnce(&MakeUpView::stopAppreaciation, 2.0f);
    }
}

void MakeUpView::appreaciation(float /*dt*/) {
    // Tested again here because the lock may have been taken during the 0.5 s wait.
    if (appreciationLock_) {
        return;
    }
    appreciationLock_ = true;
    scheduleOnce(&MakeUpView::stopAppreaciation, 4.0f);
    // The lines come from the category open when the wait ends, which need not be the one of the
    // wear that asked. An empty list still keeps the lock for its 4 s, and returning early spares
    // the modulo a zero divisor.
    const std::vector<const char*>& lines = categories()[currentCategory_].appreciation;
    if (lines.empty()) {
        return;
    }
    voiceId_ = playSoundFile(lines[engine::Random::game().arc4random() % lines.size()]);
}

void MakeUpView::stopAppreaciation(float /*dt*/) {
    appreciationLock_ = false;
}

// Every category needs at least one wear. completed_ lets the ending be scheduled a single time.
void MakeUpView::checkAllToolComplete() {
    if (completed_) {
        return;
    }
    for (bool done : categoryDone_) {
        if (!done) {
            return;
        }
    }
    scheduleOnce(&MakeUpView::levelComplete, 2.0f);
    completed_ = true;
}

void MakeUpView::levelComplete(float /*dt*/) {
    if (particalPhase3) {
        particalPhase3->ResetParticle(true, Vec2(0, 0), 0, true);
    }
    if (next_) {
        ScaleInOutEffect(next_);
    }
    // Voices still waiting are cancelled so that they cannot cut or cover the closing line, type
    // 8.
    unschedule(&MakeUpView::setAudio);
    unschedule(&MakeUpView::appreaciation);
    voiceType_ = 8;
    setAudio(0);
}
