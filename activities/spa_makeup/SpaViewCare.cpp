// The treatments that are not washing: the tweezers on the stray eyebrow hairs, the pimple
// remover, the cucumber slices on the eyes, the steamer and the powder.
#include "activities/spa_makeup/SpaNodes.h"
#include "activities/spa_makeup/SpaView.h"
#include "common/ActivitySteps.h"
#include "common/DesignScale.h"
#include "common/GameGlobals.h"
#include "common/SoundHelpers.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/FrameList.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using namespace spa;

namespace {

// Opacity for a dimmed tray icon: 150 of 255 is about 59%.
constexpr uint8_t kDim = 150;
constexpr uint8_t kFull = 255;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// A missing sprite counts as gone, so a picture that failed to load cannot keep a treatment from
// finishing.
bool gone(const engine::Node* node) {
    return !node || node->scale() <= 0;
}

// True when each sprite is null or scaled to 0. With two hairs at scale 0 and a third at 0.7 it
// returns false at the third.
template <size_t N>
bool allGone(const std::array<engine::Sprite*, N>& sprites) {
    for (const engine::Sprite* sprite : sprites) {
        if (!gone(sprite)) {
            return false;
        }
    }
    return true;
}

// A one-shot burst at the point, removed once it has finished.
void burstAt(engine::Node* parent, const char* plist, Vec2 at) {
    if (engine::ParticleSystem* burst = engine::ParticleSystem::create(plist)) {
        burst->setScale(S());
        burst->setPosition(at);
        burst->setAutoRemoveOnFinish(true);
        parent->addChild(burst, 10);
    }
}

// The casts cut toward zero: (12.9, -3.7) becomes (12, -3).
Vec2 truncated(Vec2 at) {
    return {static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y))};
}

void hideAndPark(engine::Node* node) {
    setShown(node, false);
    park(node);
}

}  // namespace

// --- Tweezers ---

void SpaView::pickTweezers() {
    SpaTool = kTweezersTool;
    setShown(tweezersIcon_, false);
    // wipePoint_ is a shared hit point, so its size is set anew for the tweezers.
    setScaleOf(wipePoint_, 0.5f * S());
    setShown(leftBrowMarker_, true);
    setShown(rightBrowMarker_, true);
    setShown(tweezers_, true);
    place(tweezers_, touchPoint + Vec2(-90, 40));
    place(wipePoint_, touchPoint + Vec2(-120, 120));
    tweezersInHand = true;
}

void SpaView::moveTweezers() {
    setShown(tweezers_, true);
    place(tweezers_, touchPoint + Vec2(-90, 40));
    // The test point lies up and to the left of the finger. A touch at (400, 300) puts the
    // tweezers at (310, 340) and the tip at (280, 400).
    place(wipePoint_, touchPoint + Vec2(-120, 100));
    if (!wipePoint_ || browsCleared) {
        return;
    }
    // wipePoint_ is placed in this layer but the hairs are tested in the character layer, so the
    // tip goes through world coordinates. Without the conversion the test would drift once the two
    // layers differ in position or scale.
    const Vec2 tip = characterLayer_->toNodeSpace(toWorldSpace(wipePoint_->position()));
    for (int i = 0; i < kHairsPerSide; ++i) {
        // One move can pluck several hairs, since the loop does not stop at a hit. The gone test
        // keeps a plucked hair from sounding and bursting again.
        if (hits(leftHairs_[i], tip) && !gone(leftHairs_[i])) {
            pluck(leftHairs_[i], leftBrowMarker_);
        } else if (hits(rightHairs_[i], tip) && !gone(rightHairs_[i])) {
            pluck(rightHairs_[i], rightBrowMarker_);
        }
    }
    // Kept for the test below, because browsDone needs both sides empty. The brows can be finished
    // in either order.
    const bool leftDone = allGone(leftHairs_);
    if (leftDone) {
        hideAndPark(leftBrowMarker_);
    }
    if (allGone(rightHairs_)) {
        hideAndPark(rightBrowMarker_);
        if (leftDone) {
            browsDone();
        }
    }
}

void SpaView::pluck(engine::Sprite* hair, engine::Sprite* marker) {
    setEyeBlink();
    burstAt(this, kPluckBurst,
            truncated(hair->position()) - Vec2(0, static_cast<float>(I5_Height)));
    playSfxOnce(kPluck, 0.28f);
    // This is what allGone looks for, so the hair must be at 0 before moveTweezers checks the
    // brows after its loop.
    hair->setScale(0);
    setShown(marker, false);
    setEyeBrowRemoverAnimation();
}

void SpaView::browsDone() {
    tweezersInHand = false;
    hideAndPark(tweezers_);
    sfxId = audio().playEffect(kPluck);
    // Drops a call still pending from an earlier sound; otherwise it could fire before the 0.4 s
    // set here are over.
    unschedule(&SpaView::setIsSFX);
    scheduleOnce(&SpaView::setIsSFX, 0.4f);
    park(wipePoint_);
    setShown(tweezersIcon_, true);
    browsCleared = true;
    if (tweezerStage == 0) {
        tweezerStage = 1;
        steps.tweezerStepDone = true;
    }
    celebrateOnce(Celebration::BrowsPlucked);
}

void SpaView::setEyeBrowRemoverAnimation() {
    if (!tweezers_ || tweezers_->runningActionCount() > 0) {
        return;
    }
    engine::FrameList* frames =
        engine::FrameList::createWithFiles({kTweezersClosed, kTweezersOpen}, 0.1f, 2);
    if (engine::FrameAnimation* animation = engine::FrameAnimation::create(frames)) {
        tweezers_->runAction(animation);
    }
}

// Plucked hairs keep their scale of 0, so the next pick carries on with those that are left.
void SpaView::releaseTweezers() {
    tweezersInHand = false;
    park(tweezers_);
    setShown(tweezersIcon_, true);
    park(wipePoint_);
    setShown(leftBrowMarker_, false);
    setShown(rightBrowMarker_, false);
}

// --- Pimple remover ---

void SpaView::pickRemover() {
    SpaTool = kRemoverTool;
    removerInHand = true;
    setOpacityOf(removerIcon_, 0);
    if (remover_) {
        remover_->setOpacity(kFull);
        remover_->setPosition(touchPoint + Vec2(-20, 120));
        remover_->setLocalZOrder(100);
    }
    // Only pimples still on the face get their marker back, so a second pick does not point at
    // cleared spots.
    for (int i = 0; i < kPimpleCount; ++i) {
        if (!gone(pimples_[i])) {
            setShown(pimpleMarkers_[i], true);
        }
    }
}

void SpaView::moveRemover(Vec2 c) {
    if (remover_) {
        remover_->setVisible(true);
        remover_->setLocalZOrder(100);
        remover_->setPosition(touchPoint + Vec2(-20, 120));
    }
    place(removerTip_, c + Vec2(-110, 152));
    if (pimplesCleared) {
        return;
    }
    for (int i = 0; i < kPimpleCount; ++i) {
        engine::Sprite* pimple = pimples_[i];
        // gone is true for null, so below this test pimple can be used without another check.
        if (!meets(pimple, removerTip_) || gone(pimple)) {
            continue;
        }
        // The burst has to come first, because it reads the position that park changes two lines
        // further down.
        burstAt(this, kPimpleBurst, truncated(pimple->position()) - Vec2(0, 80));
        pimple->setScale(0);
        park(pimple);
        setShown(pimpleMarkers_[i], false);
        // Cuts off the previous effect, so pimples popped in quick succession do not pile up
        // sounds.
        audio().stopEffect(sfxId);
        sfxBusy = false;
        sfxId = audio().playEffect(kPimplePop);
    }
    if (allGone(pimples_)) {
        pimplesDone();
    }
}

void SpaView::pimplesDone() {
    sfxId = audio().playEffect(kPimplePop);
    audio().stopEffect(sfxId);
    sfxBusy = false;
    pimplesCleared = true;
    if (pimpleStage == 0) {
        pimpleStage = 1;
        steps.pimpleStepDone = true;
    }
    celebrateOnce(Celebration::PimplesGone);
    hideAndPark(remover_);
    park(removerTip_);
    removerInHand = false;
    setOpacityOf(removerIcon_, kFull);
}

void SpaView::releaseRemover() {
    removerInHand = false;
    setOpacityOf(removerIcon_, kFull);
    setOpacityOf(remover_, 0);
    park(remover_);
    park(removerTip_);
    for (engine::Sprite* marker : pimpleMarkers_) {
        setShown(marker, false);
    }
}

// --- Cucumber slices ---

bool SpaView::pickSlice(Vec2 trayPoint) {
    // A placed slice in motion blocks picking, and the touch is reported as not taken.
    if (isMoving(leftSlice_) || isMoving(rightSlice_)) {
        return false;
    }
    for (int number : {2, 3}) {
        engine::Sprite* plate = plates_[number - 1];
        // A hidden plate has already given its slice, so it is passed over until releaseSlice
        // shows it again.
        if (!hits(plate, trayPoint) || !plate->isVisible()) {
            continue;
        }
        TapButtonSound();
        (number == 2 ? plate2Taken : plate3Taken) = true;
        takeSlice(plate);
        return true;
    }
    return false;
}

void SpaView::takeSlice(engine::Sprite* plate) {
    cucumberInHand = true;
    stopEyeBlink();
    slicesWashed = false;
    SpaTool = kCucumberTool;
    setShown(sliceInHand_, true);
    place(sliceInHand_, touchPoint);
    // On the first round only the free eyes get a marker. Once the stage is 1, both are made
    // visible but practically transparent, because moveSlice accepts a marker as a target only
    // while it is visible.
    if (cucumberStage != 1) {
        setShown(leftEyeMarker_, leftEyeMarker_ && !leftSlicePlaced);
        setShown(rightEyeMarker_, rightEyeMarker_ && !rightSlicePlaced);
    } else {
        setShown(leftEyeMarker_, true);
        setShown(rightEyeMarker_, true);
        setOpacityOf(leftEyeMarker_, 0);
        setOpacityOf(rightEyeMarker_, 1);
    }
    plate->setVisible(false);
}

void SpaView::moveSlice() {
    disableDropsNTowel();
    place(sliceInHand_, touchPoint + Vec2(0, 50));
    // The visibility test matters after a placing: placeSlice hides both markers, so the same drag
    // cannot fill the second eye too.
    if (meets(sliceInHand_, leftEyeMarker_) && leftEyeMarker_->isVisible()) {
        if (!leftSlicePlaced) {
            placeSlice(true);
        }
    } else if (meets(sliceInHand_, rightEyeMarker_) && rightEyeMarker_->isVisible()) {
        if (!rightSlicePlaced) {
            placeSlice(false);
        }
    }
    // Worked out after the placing, so the move that lays the second slice also finishes the
    // treatment.
    bothSlicesPlaced = leftSlicePlaced && rightSlicePlaced;
    if (bothSlicesPlaced) {
        setNavigationScale(1);
        cucumberStage = 1;
        setOpacityOf(leftEyeMarker_, 0);
        setOpacityOf(rightEyeMarker_, 0);
        celebrateOnce(Celebration::SlicesPlaced);
    }
}

void SpaView::placeSlice(bool left) {
    stopEyeBlink();
    cucumberInHand = false;
    (left ? leftSlicePlaced : rightSlicePlaced) = true;
    // Must happen before the finger lifts. A slice taken from plate 2 and dropped beside the face
    // finds plate2Taken set and plate 2 returns; one laid on an eye finds it cleared and the plate
    // stays hidden.
    plate2Taken = plate3Taken = false;
    setShown(sliceInHand_, false);
    engine::Sprite* slice = left ? leftSlice_ : rightSlice_;
    engine::Sprite* marker = left ? leftEyeMarker_ : rightEyeMarker_;
    if (slice) {
        slice->setPosition(marker->position());
        slice->setVisible(true);
    }
    hideDrops();
    setOpacityOf(towelIcons_[3], kDim);
    sfxId = audio().playEffect(kSlicePut);
    setShown(leftEyeMarker_, false);
    setShown(rightEyeMarker_, false);
}

void SpaView::releaseSlice() {
    cucumberInHand = false;
    // Blinking resumes only with both eyes free; a single placed slice keeps it stopped.
    if (!leftSlicePlaced && !rightSlicePlaced) {
        setEyeBlink();
    }
    hideAndPark(sliceInHand_);
    if (plate2Taken) {
        setShown(plates_[1], true);
    }
    if (plate3Taken) {
        setShown(plates_[2], true);
    }
    setShown(leftEyeMarker_, false);
    setShown(rightEyeMarker_, false);
}

// --- Steamer ---

void SpaView::pickSteamer() {
    SpaTool = kSteamerTool;
    steamerInHand = true;
    stopEyeBlink();
    // Starts a loop that does not end by itself, so both ways out, steamComplete and
    // releaseSteamer, stop it by this id.
    steamSoundId = audio().playEffect(kSteamLoop, true);
    setShown(steamer_, true);
    place(steamer_, touchPoint + Vec2(0, 100));
    if (steam_) {
        steam_->setPosition(touchPoint + Vec2(0, 160));
        // steamComplete stops the particle system, so each pick has to start it again.
        steam_->resetSystem();
    }
    setOpacityOf(steamerIcon_, 0);
}

void SpaView::moveSteamer() {
    disableDropsNTowel();
    setShown(steamer_, true);
    place(steamer_, touchPoint + Vec2(0, 100));
    place(steam_, touchPoint + Vec2(0, 160));
    if (!meets(steamer_, blueMask_) || steamDoneInDrag) {
        return;
    }
    // Only calls with the steamer over the mask's box get this far, so steaming beside the face
    // makes no progress.
    if (countMove(_steamCNT, 80)) {
        steamDoneInDrag = true;
        scheduleOnce(&SpaView::steamComplete, 0);
    }
    engine::log("_steamCNT : %d", _steamCNT);
}

void SpaView::steamComplete(float /*dt*/) {
    audio().stopEffect(steamSoundId);
    audio().stopEffect(sfxId);
    sfxBusy = false;
    steamerInHand = false;
    setOpacityOf(steamerIcon_, kFull);
    setDropAnimation();
    setEyeBlink();
    if (steam_) {
        steam_->stopSystem();
    }
    park(steam_);
    hideAndPark(steamer_);
    setNavigationScale(1);
    setOpacityOf(towelIcons_[4], kFull);
    // Lets a later steaming finish as well; the stage and the celebration below stay tied to
    // steamOnce.
    steamDoneInDrag = false;
    if (!steamOnce) {
        steamOnce = true;
        steamStage = 1;
        celebrateOnce(Celebration::Steamed);
    }
}

// Leaves a scheduled steamComplete alone, so a steaming that has reached its limit still finishes
// after the finger lifts.
void SpaView::releaseSteamer() {
    audio().stopEffect(steamSoundId);
    _steamCNT = 0;
    steamerInHand = false;
    hideAndPark(steamer_);
    park(steam_);
    setEyeBlink();
    setOpacityOf(steamerIcon_, kFull);
}

// --- Powder ---

void SpaView::pickPowder() {
    powderInHand = true;
    // Without this reset, movePowder would return early in each drag after the first finished one.
    powderDoneInDrag = false;
    setOpacityOf(powderIcons_[1], 0);
    place(puff_, touchPoint);
}

void SpaView::movePowder() {
    // pickPowder only places the puff, and a finished powdering hides it, so it is made visible
    // again here.
    setShown(puff_, true);
    place(puff_, touchPoint + Vec2(0, 50));
    if (!meets(puff_, blueMask_) || powderDoneInDrag) {
        return;
    }
    place(powderDust_, touchPoint + Vec2(0, 150));
    engine::log("_powderCNT : %d", _powderCNT);
    playSfxOnce(kPowder, 3.5f);
    if (!countMove(_powderCNT, 50)) {
        return;
    }
    // The finger may still be down, so the tool is put away here without waiting for
    // releasePowder.
    powderInHand = false;
    powderDoneInDrag = true;
    setShown(puff_, false);
    setOpacityOf(powderIcons_[1], kFull);
    park(powderDust_);
    audio().stopEffect(sfxId);
    audio().stopEffect(sfxId);
    sfxBusy = false;
    setNavigationScale(1);
    if (powderStage == 0) {
        powderStage = 1;
        steps.powderStepDone = true;
    }
    celebrateOnce(Celebration::Powdered);
}

void SpaView::releasePowder() {
    powderInHand = false;
    setOpacityOf(powderIcons_[1], kFull);
    park(powderDust_);
    park(puff_);
}
