// Washing: the soap and its foam, the four showers and their washing ticks, the water drops and
// the towels, and the two cream masks rubbed out of a snapshot of the face.
#include <cmath>

#include "activities/spa_makeup/SpaNodes.h"
#include "activities/spa_makeup/SpaView.h"
#include "common/DesignScale.h"
#include "common/GameGlobals.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "toolkit/HintAnimation.h"

using engine::Vec2;
using namespace spa;

namespace {

// Opacities for tray icons. `kFull` also serves as the mark of finished foam and as the value the
// masks are refilled to before a wash.
constexpr uint8_t kDim = 150;
constexpr uint8_t kFull = 255;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

// One cycle lasts a second: half a second growing to 1.1 times the normal scale and half a second
// back. Each call builds a new action.
engine::Action* soapPulse() {
    return engine::Forever::create(engine::Sequence::create(
        {engine::ScaleTo::create(0.5f, 1.1f * S()), engine::ScaleTo::create(0.5f, S())}));
}

void restart(engine::ParticleSystem* particles) {
    if (particles) {
        particles->resetSystem();
    }
}

void stop(engine::ParticleSystem* particles) {
    if (particles) {
        particles->stopSystem();
    }
}

// The wait runs as an action on the node itself, so stopping the node's actions during the delay
// also cancels the showing.
void showAfter(engine::Node* node, float delay) {
    if (node) {
        node->runAction(
            engine::Sequence::create({engine::Delay::create(delay), engine::Show::create()}));
    }
}

// The move is relative, so the slice drops 1200 scaled units from wherever it lies when the delay
// ends.
void slideOut(engine::Node* slice, float delay) {
    if (slice) {
        slice->runAction(engine::Sequence::create(
            {engine::Delay::create(delay), engine::MoveBy::create(1.0f, Vec2(0, -1200 * SY()))}));
    }
}

}  // namespace

// The drops' animations repeat forever, so hiding alone is not enough: `moveTowel` keeps the towel
// in hand for as long as any drop is still moving.
void SpaView::hideDrops() {
    for (engine::Sprite* drop : drops_) {
        stopActions(drop);
        setShown(drop, false);
    }
}

void SpaView::disableDropsNTowel() {
    hideDrops();
    setTowelIcons(kDim);
}

// The cover, the snapshot flag and the probe hits are reset together. Keeping old hits with a
// fresh snapshot would let a mask count as applied before its area was rubbed.
void SpaView::clearRenderTexture() {
    if (cover_) {
        cover_->clear({0, 0, 0, 0});
    }
    needsSnapshot = true;
    probeHit.fill(false);
}

void SpaView::masksBehindFace(int z) {
    setZ(blueMask_, z);
    setZ(greenMask_, z);
}

// Both masks fade by the same step, but only the blue one's opacity is read to decide that a wash
// is over, even when the green mask is the one on the face.
void SpaView::lowerMasks(int by) {
    for (engine::Sprite* mask : {blueMask_, greenMask_}) {
        if (mask) {
            mask->setOpacity(maskLowered(mask->opacity(), by));
        }
    }
}

// --- Soap ---

void SpaView::pickSoap() {
    soapInHand = true;
    SpaTool = kSoapTool;
    setZ(foam_, 60);
    setOpacityOf(soapIcons_[1], 0);
    if (soap_) {
        soap_->setLocalZOrder(60);
        soap_->setVisible(true);
        soap_->setPosition(touchPoint + Vec2(0, 60));
    }
    stopEyeBlink();
    restart(bubbles_);
    if (hint_) {
        hint_->HideHint();
    }
    // The blue mask's opacity doubles as the wash counter that `setShower` runs down, so it starts
    // full.
    setOpacityOf(blueMask_, kFull);
    // Soaping a face whose foam was already complete starts again from nothing. Clearing
    // `foamFull` lets `foamIsFull` run once more when the new foam fills up.
    if (soapApplied && opacityOf(foam_) == kFull) {
        setOpacityOf(foam_, 0);
        foamFull = false;
    }
}

// Each move over the foam's box raises the foam's opacity a little through `foamAfterRub`. The
// opacity is the only record of progress, so it survives letting go of the soap.
void SpaView::moveSoap() {
    disableDropsNTowel();
    setZ(soapIcons_[1], 100);
    place(soap_, touchPoint + Vec2(0, 60));
    setZ(soap_, 60);
    if (soap_) {
        place(bubbles_, soap_->position());
    }
    if (soap_ && foam_) {
        // The soap's place on the face, with the layout offset added back.
        const Vec2 test = characterLayer_->toNodeSpace(toWorldSpace(soap_->position())) +
                          Vec2(0, static_cast<float>(I5_Height));
        if (foam_->boundingBox().containsPoint(test)) {
            foam_->setOpacity(static_cast<uint8_t>(foamAfterRub(foam_->opacity())));
            hideDrops();
            setOpacityOf(towelIcons_[0], kDim);
            playSfxOnce(kSoapRub, 1.3f);
        }
    }
    // `foamFull` makes this fire once per filling; without it every later move over finished foam
    // would end the step again.
    if (opacityOf(foam_) == kFull && !foamFull) {
        foamIsFull();
    }
}

// Ends the soap step while the finger may still be down: the soap leaves the hand, its icon comes
// back and the foam is ready for the first shower.
void SpaView::foamIsFull() {
    foamFull = true;
    soapApplied = true;
    setEyeBlink();
    setNavigationScale(1);
    soapInHand = false;
    setOpacityOf(soapIcons_[1], kFull);
    setZ(soapIcons_[1], 1);
    setZ(soapIcons_[2], 2);
    stopActions(soapIcons_[1]);
    setShown(soap_, false);
    park(soap_);
    if (hint_) {
        hint_->HideHint();
    }
    stop(bubbles_);
    park(bubbles_);
    // The latch and the stage keep the burst to the first filling. Moving the stage from 0 to 1 is
    // also what lets `finishFoamWash` celebrate later.
    if (!soapBurstLatch_) {
        soapBurstLatch_ = true;
        if (soapStage == 0) {
            soapStage = 1;
            burst(Celebration::SoapFoam);
        }
    }
    sayOnce(Celebration::SoapFoam);
}

void SpaView::releaseSoap() {
    soapInHand = false;
    // Let go too early, the soap invites another try with its pulse and the starting hint. The
    // foam reached so far is left as it is.
    if (!soapApplied && soapIcons_[1]) {
        soapIcons_[1]->setOpacity(kFull);
        // One pulse at a time: the one started at the build may still run.
        soapIcons_[1]->stopAllActions();
        soapIcons_[1]->runAction(soapPulse());
        StartingIndication();
    }
    setShown(soap_, false);
    park(soap_);
    setOpacityOf(soapIcons_[1], kFull);
    setZ(soapIcons_[1], 1);
    setZ(soapIcons_[2], 2);
    stop(bubbles_);
    park(bubbles_);
    setEyeBlink();
}

// --- Showers ---

void SpaView::pickShower(int tool, int index) {
    showerInHand = true;
    // `tool` and `index` must be a matching pair from the shower tables, such as 8 with 2 or 15
    // with 3. Later wash steps look only at `SpaTool`.
    SpaTool = tool;
    setOpacityOf(showerIcons_[index], 0);
    // The sound loops, so its id is kept for `stopShowerSounds`.
    showerSoundId = audio().playEffect(kShowerLoop, true);
    stopEyeBlink();
    setZ(showerHead_, 60);
    place(showerHead_, touchPoint + Vec2(-100, -250));
    place(spray_, touchPoint + Vec2(-120, 205));
    place(sprayProbe_, touchPoint + Vec2(-110, 190));
    restart(spray_);
    stopActions(sprayProbe_);
    setShown(showerHead_, true);
    if (tool == 2 && hint_) {
        hint_->HideHint();
    }
    // The green shower and the slice shower also count down on the blue mask's opacity, so it is
    // refilled even though no blue cream is involved.
    if (tool == 8 || tool == 15) {
        setOpacityOf(blueMask_, kFull);
    }
    // Opens a new wash, as ticks are started only while `washFinished` is false. Tool 8 is not
    // listed; `maskApplied` clears the flag when the green cream is complete.
    if ((tool == 2 || tool == 5 || tool == 15) && opacityOf(blueMask_) != 0) {
        washFinished = false;
    }
}

void SpaView::moveShower() {
    // At 700 or higher the shower head, spray and probe stay where they last were, though the
    // checks below still run.
    if (touchPoint.y < 700) {
        setZ(showerHead_, 61);
        place(showerHead_, touchPoint + Vec2(-100, -250));
        place(spray_, touchPoint + Vec2(-120, 190));
        place(sprayProbe_, touchPoint + Vec2(-110, 190));
    }
    stopEyeBlink();
    // The mask's box is the face area, whatever the mask shows.
    if (meets(sprayProbe_, blueMask_)) {
        // Each move over the face adds another two-second timer to the probe, so moving about
        // washes faster than holding still. Leaving the face stops them all. The slice shower uses
        // no timers and is washed by `washSlices` on each move.
        if (!washFinished && SpaTool != 15) {
            sprayProbe_->runAction(engine::Forever::create(engine::Sequence::create(
                {engine::Delay::create(2.0f), engine::Call::create([this] { setShower(); })})));
        }
    } else {
        stopActions(sprayProbe_);
    }
    if (SpaTool == 15) {
        washSlices();
    }
}

void SpaView::releaseShower() {
    // After the slice shower the eyes reopen only if both plates are back in the tray or the
    // slices are washed off; otherwise slices may still lie on them. Unscheduling first keeps a
    // single pending call.
    if (SpaTool == 15) {
        if ((isShown(plates_[1]) && isShown(plates_[2])) || slicesWashed) {
            unschedule(&SpaView::blinkAgain);
            scheduleOnce(&SpaView::blinkAgain, 1.0f);
        }
    } else {
        setEyeBlink();
    }
    showerInHand = false;
    setShowerIcons(kFull);
    putShowerAway();
}

void SpaView::stopShowerSounds() {
    audio().stopEffect(sfxId);
    audio().stopEffect(sfxId);
    sfxBusy = false;
    audio().stopEffect(showerSoundId);
}

// Stopping the probe's actions is what ends the washing ticks. This can be reached from inside
// such a tick, by way of `setShower`.
void SpaView::putShowerAway() {
    stop(spray_);
    stopActions(sprayProbe_);
    park(sprayProbe_);
    park(showerHead_);
    stopActions(showerHead_);
}

// One washing tick. Tool 2 first thins the foam, and then every shower lowers both masks by 2. The
// wash ends when `foamAfterTick` reports the foam gone or `maskWashed` accepts the blue mask's
// opacity.
void SpaView::setShower() {
    if (!washFinished && SpaTool == 2 && opacityOf(foam_) != 0) {
        const FoamTick tick = foamAfterTick(foam_->opacity());
        foam_->setOpacity(static_cast<uint8_t>(tick.opacity));
        if (tick.washed) {
            finishFoamWash();
        }
    }
    const bool showering = SpaTool == 2 || SpaTool == 5 || SpaTool == 8 || SpaTool == 15;
    if (!showering || !blueMask_) {
        return;
    }
    lowerMasks(2);
    engine::log("%d", blueMask_->opacity());
    if (maskWashed(blueMask_->opacity())) {
        finishMaskWash();
    }
}

// Sets `washFinished` so that no new ticks start, then swaps the shower for the drops and lights
// the first towel. The first dirt layer goes away with the foam.
void SpaView::finishFoamWash() {
    washFinished = true;
    showerInHand = false;
    foamFull = false;
    engine::log("Shower Done");
    stopShowerSounds();
    setEyeBlink();
    park(dirt_[0]);
    setOpacityOf(dirt_[0], 0);
    putShowerAway();
    setDropAnimation();
    // Only foam that was completed, stage 1, moves on to 2 here, so washing half-made foam gives
    // no burst.
    if (soapStage == 1) {
        soapStage = 2;
        burst(Celebration::SoapWash);
    }
    sayOnce(Celebration::SoapWash);
    setNavigationScale(1);
    setOpacityOf(towelIcons_[0], kFull);
    setOpacityOf(showerIcons_[0], kFull);
}

// The masks go behind the face before they are made opaque again. That keeps them out of sight
// while the opacity is refilled as the counter for the next wash.
void SpaView::masksWashedOff() {
    setOpacityOf(foam_, 0);
    masksBehindFace(-10);
    setOpacityOf(blueMask_, kFull);
    setOpacityOf(greenMask_, kFull);
}

// The shower leaves the hand by itself once a wash is done.
void SpaView::endShowering() {
    stopShowerSounds();
    showerInHand = false;
    washFinished = true;
    putShowerAway();
    // Also arms a new snapshot, so the next cream starts from the face as it looks after this
    // wash.
    clearRenderTexture();
    setNavigationScale(1);
}

void SpaView::finishMaskWash() {
    masksWashedOff();
    // Towel index 3, which is tool 16, is left out: it belongs to the cucumber page and is lit by
    // `finishSliceWash`.
    for (int towel : {0, 1, 2, 4}) {
        setOpacityOf(towelIcons_[towel], kFull);
    }
    setDropAnimation();
    setEyeBlink();
    setShowerIcons(kFull);
    endShowering();
    // The applied flags tell which dirt layer to remove: 1 for blue, 2 for green. They are cleared
    // so that a later wash does not repeat it.
    if (blueMaskApplied) {
        engine::log("Removed BlueMask Dirt");
        blueMaskApplied = false;
        setOpacityOf(dirt_[1], 0);
        setZ(dirt_[1], -10);
        setOpacityOf(towelIcons_[1], kFull);
        setOpacityOf(showerIcons_[1], kFull);
    }
    if (greenMaskApplied) {
        engine::log("Removed OrangeMask Dirt");
        greenMaskApplied = false;
        setOpacityOf(dirt_[2], 0);
        setZ(dirt_[2], -10);
    }
    // A stage advances only with its own shower. If another shower rinses the blue mask off, the
    // mask goes but `blueMaskStage` stays at 1, and the matching towel step has to wait for shower
    // 5.
    if (SpaTool == 5 && blueMaskStage == 1) {
        blueMaskStage = 2;
        celebrateOnce(Celebration::BlueWashed);
    }
    if (SpaTool == 8 && greenMaskStage == 1) {
        greenMaskStage = 2;
        celebrateOnce(Celebration::GreenWashed);
    }
}

void SpaView::washSlices() {
    // The probe must be at height 600 or more and touch a slice for a move to count. Once the
    // slices are washed this does nothing.
    if (!sprayProbe_ || !blueMask_ || slicesWashed || sprayProbe_->positionY() < 600) {
        return;
    }
    if (!meets(sprayProbe_, leftSlice_) && !meets(sprayProbe_, rightSlice_)) {
        return;
    }
    // This runs per move and not per timer tick, with a step of 40 where the other showers use 2.
    lowerMasks(40);
    engine::log("%d", blueMask_->opacity());
    if (slicesWashedAt(blueMask_->opacity())) {
        finishSliceWash();
    }
}

void SpaView::finishSliceWash() {
    // Read before the two flags are cleared below, because the sound and the stage change depend
    // on both slices having been on.
    const bool bothWereOn = leftSlicePlaced && rightSlicePlaced;
    slicesWashed = true;
    if (leftSlicePlaced) {
        slideOut(leftSlice_, 1.0f);
    }
    if (rightSlicePlaced) {
        slideOut(rightSlice_, 1.0f);
    }
    // A slice waits one second and slides for one, so its plate returns at two seconds, as the
    // slide ends.
    for (engine::Sprite* plate : {plates_[1], plates_[2]}) {
        if (plate && !plate->isVisible()) {
            showAfter(plate, 2.0f);
        }
    }
    leftSlicePlaced = rightSlicePlaced = false;
    masksWashedOff();
    setTowelIcons(kFull);
    scheduleOnce(&SpaView::dropsLater, 1.0f);
    setEyeBlink();
    setShowerIcons(kFull);
    endShowering();
    // With a single slice the face is still cleaned and the towels lit, but `cucumberStage` does
    // not move.
    if (!bothWereOn) {
        return;
    }
    slideOut(leftSlice_, 0);
    slideOut(rightSlice_, 0);
    audio().playEffect(kSliceOff);
    showAfter(plates_[1], 2.0f);
    showAfter(plates_[2], 2.0f);
    if (cucumberStage == 1) {
        cucumberStage = 2;
        celebrateOnce(Celebration::SlicesWashed);
    }
}

// --- Drops and towels ---

void SpaView::setDropAnimation() {
    for (engine::Sprite* drop : drops_) {
        if (!drop) {
            continue;
        }
        // Clears earlier loops first, since a second call would otherwise add two more endless
        // ones to the same drop.
        drop->stopAllActions();
        drop->setVisible(true);
        // Each drop gets its own random delay, so they do not run in step with one another.
        const float t = dropDelay(engine::Random::game().arc4random());
        drop->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::Delay::create(t), engine::MoveBy::create(1.0f, Vec2(0, -5 * SY())),
             engine::Delay::create(0.2f), engine::MoveBy::create(0, Vec2(0, 5 * SY()))})));
        // Both loops last t + 1.2 seconds, which keeps slide and shrink together. With t = 0.3 the
        // drop slides from 0.3 to 1.3, shrinks from 0.8 to 1.3, stays gone until 1.5 and then
        // jumps back to its place and size. Change a time in one loop and the other must follow.
        drop->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::Delay::create(t + 0.5f), engine::ScaleTo::create(0.5f, 0),
             engine::Delay::create(0.2f), engine::ScaleTo::create(0, S())})));
    }
}

void SpaView::dropsLater(float /*dt*/) {
    setDropAnimation();
}

void SpaView::pickTowel(int tool, int index) {
    towelInHand = true;
    SpaTool = tool;
    stopEyeBlink();
    if (towel_) {
        towel_->setOpacity(kFull);
        towel_->setPosition(touchPoint + Vec2(0, 50));
        towel_->setLocalZOrder(60);
    }
    setOpacityOf(towelIcons_[index], 0);
    place(wipePoint_, touchPoint + Vec2(0, tool == 16 || tool == 21 ? 160.0f : 200.0f));
}

// Wipes away the drops under the wipe point and ends the step once no drop is moving. If none was
// moving to begin with, the first move ends it.
void SpaView::moveTowel() {
    place(towel_, touchPoint + Vec2(0, 50));
    setScaleOf(wipePoint_, S());
    place(wipePoint_, touchPoint + Vec2(0, 200));
    bool trickling = false;
    for (engine::Sprite* drop : drops_) {
        if (meets(wipePoint_, drop)) {
            drop->stopAllActions();
            drop->setVisible(false);
            playSfxOnce(kTowelWipe, 0.8f);
        }
        // Checked after the wipe, so a drop stopped just now no longer counts.
        trickling = trickling || isMoving(drop);
    }
    if (trickling) {
        return;
    }
    park(towel_);
    park(wipePoint_);
    towelInHand = false;
    setTowelIcons(kDim);
    setNavigationScale(1);
    // Lets the next shower start its ticks again.
    washFinished = false;
    setEyeBlink();
    towelFinished();
}

void SpaView::towelFinished() {
    struct Chain {
        int tool;
        int* stage;
        bool* done;
        Celebration celebration;
    };
    // Ties each towel's tool number to the stage and step flag it completes. The pointers refer to
    // this object's own members, so writing through them updates the view.
    const Chain chains[] = {
        {3, &soapStage, &steps.soapStepDone, Celebration::SoapDone},
        {6, &blueMaskStage, &steps.blueMaskStepDone, Celebration::BlueDone},
        {9, &greenMaskStage, &steps.greenMaskStepDone, Celebration::GreenDone},
        {16, &cucumberStage, &steps.cucumberStepDone, Celebration::CucumberDone},
        {21, &steamStage, &steps.steamStepDone, Celebration::SteamDone},
    };
    for (const Chain& chain : chains) {
        if (chain.tool != SpaTool) {
            continue;
        }
        // An unchanged stage means the wash before this towel was not completed or the step is
        // already over; then nothing is marked or celebrated.
        const int next = stageAfterTowel(SpaTool, *chain.stage);
        if (next != *chain.stage) {
            *chain.stage = next;
            *chain.done = true;
            celebrateOnce(chain.celebration);
        }
    }
}

// Letting go early keeps the drops already wiped hidden, so the next towel only has the remaining
// ones to do.
void SpaView::releaseTowel() {
    setEyeBlink();
    towelInHand = false;
    park(towel_);
    setOpacityOf(towel_, 0);
    setTowelIcons(kFull);
    park(wipePoint_);
}

// --- Cream masks ---

void SpaView::pickCream(bool blue) {
    (blue ? blueCreamInHand : greenCreamInHand) = true;
    SpaTool = blue ? kBlueCreamTool : kGreenCreamTool;
    hideDrops();
    if (blue) {
        setTowelIcons(kDim);
    }
    stopEyeBlink();
    engine::Sprite* icon = blue ? blueCreamIcons_[1] : greenCreamIcons_[1];
    // The line repeats at most once a second.
    if (icon && !icon->runningActionCount()) {
        icon->runAction(engine::Delay::create(1.0f));
        audio().playEffect(kApplyMaskVoice);
    }
    setShown(icon, false);
    if (applier_) {
        applier_->setTexture(blue ? kBlueApplier : kGreenApplier);
        applier_->setPosition(touchPoint + Vec2(-20, 50));
        applier_->setOpacity(kFull);
        applier_->setLocalZOrder(100);
    }
    hideDrops();
    engine::Sprite* mask = blue ? blueMask_ : greenMask_;
    setZ(mask, 31);
    // Must be tested before the opacity is set below. A cream picked up again half done already
    // has a full mask, so its cover and probe hits are kept and the player carries on.
    if (opacityOf(mask) != kFull && !(blue ? blueMaskApplied : greenMaskApplied)) {
        clearRenderTexture();
    }
    setOpacityOf(mask, kFull);
    // The blue mask's opacity is the wash counter for green too, so a wash can be opened here.
    if (!blue && opacityOf(blueMask_) != 0) {
        washFinished = false;
    }
    // Has to come after the reset above, which sets the `needsSnapshot` flag this call depends on.
    setRenderTexture();
}

void SpaView::setRenderTexture() {
    engine::Renderer* renderer = engine::Renderer::current();
    // Without a cover or renderer the flag stays set, so the next pick tries again.
    if (!needsSnapshot || !cover_ || !renderer) {
        return;
    }
    needsSnapshot = false;
    engine::Scene* scene = engine::Director::instance().runningScene();
    const float sceneScaleY = scene ? scene->scaleY() : 1;
    if (scene) {
        // The scene's vertical scale is set to 1 while the snapshot is drawn, so that it is not
        // stretched, and is put back after rendering.
        scene->setScaleY(1);
    }
    cover_->begin();
    // Drawn in this order, with the pimples last. The creams are left out on purpose: the cover
    // shows the bare face, and rubbing it away uncovers the mask.
    std::vector<engine::Node*> faceParts = {eyeWhite_, eyeball_, faceBody_,
                                            dirt_[0],  dirt_[1], dirt_[2]};
    faceParts.insert(faceParts.end(), pimples_.begin(), pimples_.end());
    for (engine::Node* part : faceParts) {
        if (part) {
            part->visit(*renderer, engine::AffineTransform::identity(), 0);
        }
    }
    cover_->end();
    renderer->render();
    if (scene) {
        scene->setScaleY(sceneScaleY);
    }
}

void SpaView::moveCream(engine::Touch* touch) {
    const bool blue = blueCreamInHand;
    disableDropsNTowel();
    place(applier_, touchPoint + Vec2(-20, -20));
    if (eraser_) {
        eraser_->setRotation(static_cast<float>(engine::Random::game().arc4random() % 360));
    }
    if (meets(eraser_, blue ? blueMask_ : greenMask_)) {
        playSfxOnce(kMaskRub, 1.2f);
    }
    // Must run before the probe test, because it moves the eraser. The probes are compared with
    // the eraser's box at the last stamp, the one nearest the previous touch.
    eraseCover(toNodeSpace(touch->location()), toNodeSpace(touch->previousLocation()));
    // With no eraser this starts false, so the mask can never be declared complete. Hits stay set
    // between strokes, so the area may be covered bit by bit.
    bool all = eraser_ != nullptr;
    for (int i = 0; i < kProbeCount && eraser_; ++i) {
        if (probeRects_[i].intersectsRect(eraser_->boundingBox())) {
            probeHit[i] = true;
        }
        all = all && probeHit[i];
    }
    if (all) {
        maskApplied(blue);
    }
}

// Stamps the eraser once per unit of the stroke from `current` back towards `previous`.
void SpaView::eraseCover(Vec2 current, Vec2 previous) {
    engine::Renderer* renderer = engine::Renderer::current();
    const float d = current.distance(previous);
    // Strokes of one unit or less leave no mark, which also keeps the division by `d` below away
    // from zero.
    if (!cover_ || !eraser_ || !renderer || !(d > 1)) {
        return;
    }
    engine::Sprite* stamp = engine::Sprite::createWithTexture(eraser_->texture());
    if (!stamp) {
        return;
    }
    stamp->setBlendFunc(eraser_->blendFunc());
    stamp->setScale(eraser_->scaleX(), eraser_->scaleY());
    const Vec2 offset(-70 * SX(), 100 * SY());
    cover_->begin();
    // A stroke of length 3.5 gives 3 stamps, at 0, about 0.29 and about 0.57 of the way back, each
    // one unit from the last.
    const int stamps = static_cast<int>(std::floor(d));
    for (int i = 0; i < stamps; ++i) {
        const Vec2 at = current + (previous - current) * (static_cast<float>(i) / d) + offset;
        // The eraser moves along with the stamp because `moveCream` reads its box afterwards.
        eraser_->setPosition(at);
        stamp->setPosition(at);
        stamp->visit(*renderer, engine::AffineTransform::identity(), 0);
    }
    cover_->end();
    renderer->render();
}

void SpaView::maskApplied(bool blue) {
    (blue ? blueCreamInHand : greenCreamInHand) = false;
    washFinished = false;
    (blue ? blueMaskApplied : greenMaskApplied) = true;
    (blue ? blueMaskStage : greenMaskStage) = 1;
    setEyeBlink();
    // Drops what is left of the snapshot, so unrubbed patches vanish and the whole mask shows.
    clearRenderTexture();
    const Celebration washed = blue ? Celebration::BlueWashed : Celebration::GreenWashed;
    // A repeated mask goes back to stage 1, but its applied celebration is not offered again once
    // its wash has been celebrated.
    if (!celebrated(washed)) {
        celebrateOnce(blue ? Celebration::BlueApplied : Celebration::GreenApplied);
    }
    setShown(blue ? blueCreamIcons_[1] : greenCreamIcons_[1], true);
    park(applier_);
    setNavigationScale(1);
}

// Leaves the cover and the probe hits alone, so an unfinished mask can be continued with the next
// pick.
void SpaView::releaseCream(bool blue) {
    (blue ? blueCreamInHand : greenCreamInHand) = false;
    setEyeBlink();
    park(applier_);
    setOpacityOf(applier_, 0);
    park(wipePoint_);
    setShown(blue ? blueCreamIcons_[1] : greenCreamIcons_[1], true);
}
