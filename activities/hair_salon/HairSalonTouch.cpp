/*
 * Turns touches into tool work and navigation for the hair salon. A touch down records the point
 * and tries the home, next and previous buttons; a drag looks up the active flag and sends the
 * finger's point through speakFor and applyTool; a lift brings the buttons back and tries pages,
 * tools and bottles before the tool is put away. The steps share the last acted point, the active
 * flags and the loop sound's flag and id. Once a button has started a scene change, leaving_ makes
 * the touch handlers return early.
 */
#include "activities/hair_salon/HairSalon.h"

#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/SoundHelpers.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/events/Touch.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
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
    // Stays fixed for the whole drag, because turnStrand measures the stroke's direction from it,
    // while lastPoint_ moves on with each step that acts.
    touchDownPoint_ = point;
    lastPoint_ = point;
    navigate(point);
    if (activeFlags_[DryerFlag]) {
        startBlowing();
    }
    return true;
}

void HairSalon::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (leaving_) {
        return;
    }
    touchPoint_ = toNodeSpace(touch->location());
    // A slow drag acts once per 10 units of travel.
    if (touchPoint_.distance(lastPoint_) < 10) {
        // lastPoint_ is left alone here, so short moves add up: three moves of 4 units in one
        // direction give distances of 4, 8 and 12, and the third one acts.
        return;
    }
    lastPoint_ = touchPoint_;
    const int flag = activeFlag();
    // With no item in use the drag ends here, so the buttons stay in view and no loop sound
    // starts.
    if (flag < 0) {
        return;
    }
    showButtons(false);
    speakFor(flag);
    applyTool(flag, touchPoint_);
    dragMarker_ = true;
    // True only until the first acting step of a drag, so the loop starts once and not again every
    // 10 units. releaseTool sets the flag again and stops the sound by the id kept here.
    if (loopSoundFlag_) {
        loopSoundId_ =
            engine::AudioEngine::instance().playEffect(itemSounds()[flag].loopSound, true, 1, 0, 1);
        loopSoundFlag_ = false;
    }
    hintFlag_ = false;
    parkHintHand();
}

void HairSalon::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (leaving_) {
        return;
    }
    touchPoint_ = toNodeSpace(touch->location());
    showButtons(true);
    // Reverse iterators rather than a reversed view: clang's ranges cannot build the view.
    for (auto strand = strands_.rbegin(); strand != strands_.rend(); ++strand) {
        strand->sprite->stopAllActions();
    }
    // The face is put right before the selection tests below, since those can end the handler
    // early.
    if (activeFlags_[DryerFlag]) {
        endBlowing();
    }
    // The first test that accepts the point ends the handler, so releaseTool runs only when page,
    // tool and bottle have all declined it.
    if (pageAt(touchPoint_) || selectToolAt(touchPoint_) || selectBottleAt(touchPoint_)) {
        return;
    }
    releaseTool();
}

void HairSalon::onKeyReleased(engine::KeyCode /*key*/, engine::Event* /*event*/) {}

// The lowest index wins if several flags are set.
int HairSalon::activeFlag() const {
    for (int flag = 0; flag < kFlagCount; ++flag) {
        if (activeFlags_[flag]) {
            return flag;
        }
    }
    return -1;
}

// A drag hides the buttons; at scale 0 alone the next button's pulse after completion would
// bring it back into view.
void HairSalon::showButtons(bool shown) {
    for (engine::Sprite* button : {home_, next_, previous_}) {
        if (button) {
            button->setScale(shown ? 1.0f : 0.0f);
            button->setVisible(shown);
        }
    }
}

// A first-use line plays whatever the voice is doing; a compliment only while it is free.
void HairSalon::speakFor(int flag) {
    const char* line = itemSounds()[flag].firstUseLine;
    const bool first = !firstUse_[flag];
    if (first) {
        firstUse_[flag] = true;
        ++distinctTools_;
        // LevelDone is scheduled after each first use and does the counting check itself: it
        // returns early while distinctTools_ is below kFlagCount, which is 13. The 3 s leave room
        // for the line spoken now.
        scheduleOnce(&HairSalon::LevelDone, 3.0f);
    }
    if (line && first) {
        // Holds compliments back so that a later step of the same drag does not talk over this
        // line.
        voiceBusy_ = true;
        playSoundFile(line);
        scheduleOnce(&HairSalon::RandomEnable, 5.0f);
        return;
    }
    if (!voiceBusy_) {
        voiceBusy_ = true;
        RandomAppriciation();
        scheduleOnce(&HairSalon::RandomEnable, 5.0f);
    }
}

void HairSalon::RandomAppriciation() {
    // The remainder by the table's size, 12, gives an index from 0 to 11, so the lookup stays in
    // range.
    playSoundFile(compliments()[engine::Random::game().arc4random() % compliments().size()]);
}

void HairSalon::LevelDone(float /*dt*/) {
    if (distinctTools_ < kFlagCount) {
        return;
    }
    voiceBusy_ = true;
    scheduleOnce(&HairSalon::RandomEnable, 5.0f);
    // Without a celebration layer only the burst is left out.
    if (ParticleHairSalon) {
        ParticleHairSalon->ResetParticle(true, Vec2(0, 0), 2.0f, true);
    }
    playSoundFile(kCompletionLine);
    if (next_) {
        ScaleInOutEffect(next_);
    }
}

void HairSalon::applyTool(int flag, Vec2 point) {
    switch (flag) {
        case ShampooFlag:
            Shampoo_Method(point);
            break;
        case TowelFlag:
            Towel_Method(point);
            break;
        case ShowerFlag:
            Shower_Method(point);
            break;
        case GrowStickFlag:
            HairOilMethod(point);
            break;
        case ScissorFlag:
            SccisorMethod(point);
            break;
        case DryerFlag:
            // The air stream follows the dryer and leans like the hair before this move.
            if (dryerParticle_) {
                dryerParticle_->setPosition(point);
                if (FrontHair[1]) {
                    dryerParticle_->setRotation(FrontHair[1]->rotation());
                }
            }
            BlowerMethod(point);
            break;
        case CombFlag:
            CombMethod(point);
            break;
        case StraightenerFlag:
            StraightMethod(point);
            break;
        case CurlerFlag:
            CurlMethod(point);
            break;
        case RollCurlerFlag:
            SoftCurlMethod(point);
            break;
        case TrimmerFlag:
            TrimmerMethod(point);
            break;
        case ColourFlag:
            ColorMethod(point);
            break;
        case LaserFlag:
            RazorMethod(point);
            break;
        default:
            break;
    }
}

void HairSalon::releaseTool() {
    parkFollowers();
    dragMarker_ = false;
    loopSoundFlag_ = true;
    engine::AudioEngine::instance().stopEffect(loopSoundId_);
    if (probe_) {
        // Shower_Method enlarges the probe to 4·S and uses its box as the reach of the water, so
        // it goes back to its normal size and far away from the strands here.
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
        // When the activity is not ready nothing has changed yet: leaving_ stays clear and the
        // touch goes on as an ordinary one.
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
    // Input goes off after the replacement call here and before it in leaveFor; in both cases
    // leaving_ is what keeps later touches from acting.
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
    // Set before the replacement, because building the next scene can switch input on again while
    // this layer still exists.
    leaving_ = true;
    PrenextCount = page;
    replaceWithRoundFade(0.6f, next);
}
