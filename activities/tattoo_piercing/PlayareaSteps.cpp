// The piercing procedure's steps: what each tool does when it is picked, moved and released.

#include <utility>

#include "activities/tattoo_piercing/Playarea.h"
#include "activities/tattoo_piercing/PlayareaTables.h"
#include "common/DesignScale.h"
#include "common/GameGlobals.h"
#include "common/NodeHelpers.h"
#include "common/SoundHelpers.h"
#include "engine/actions/Call.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/JumpTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/Place.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

namespace {

constexpr uint8_t kDimmed = 127;
constexpr uint8_t kBright = 255;

engine::AudioEngine& audio() {
    return engine::AudioEngine::instance();
}

void placeAt(engine::Node* node, Vec2 at) {
    if (node) {
        node->setPosition(at);
    }
}

void restart(engine::ParticleSystem* system) {
    if (system) {
        system->resetSystem();
    }
}

// The new picture drawn in the sprite's old rect.
void swapPicture(engine::Sprite* sprite, const char* file) {
    if (sprite) {
        sprite->setTexture(file, true);
    }
}

// A missing node meets nothing, so a true result also tells the caller that both pointers can be
// used.
bool boxesMeet(const engine::Node* a, const engine::Node* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

bool boxHolds(const engine::Node* node, Vec2 point) {
    return node && node->boundingBox().containsPoint(point);
}

void spin(engine::Node* node, float interval, float degrees) {
    if (node) {
        node->runAction(engine::Forever::create(engine::RotateBy::create(interval, degrees)));
    }
}

void stopAndHide(engine::Node* node) {
    if (node) {
        node->stopAllActions();
        node->setVisible(false);
    }
}

}  // namespace

// The wait is an action of the playarea itself, so stopping the actions of a tool or a ring does
// not cancel it.
void Playarea::runLater(float delay, std::function<void()> then) {
    runAction(engine::Sequence::create(
        {engine::Delay::create(delay), engine::Call::create(std::move(then))}));
}

// The old icon must be dimmed before currentTool_ changes, because toolIcon looks it up by that
// value. When next is already the current tool, its icon is dimmed and lit again at once, so a
// repeated call does no harm.
void Playarea::handOver(int next) {
    setNodeOpacity(toolIcon(currentTool_), kDimmed);
    currentTool_ = next;
    if (engine::Sprite* icon = toolIcon(next)) {
        Show_Hint(icon->position());
        icon->setOpacity(kBright);
    }
}

// Pick-up

void Playarea::pickUp(int tool) {
    switch (tool) {
        case kMarker:
            spinTargetRing(0.1f);
            break;
        case kEarGun:
            spinTargetRing(0.1f);
            // The same offsets as in moveGun, so the ear gun's parts do not jump on the first
            // move.
            placeAt(gunPart1_, touchPoint_ + Vec2(-110, 80));
            placeAt(gunPart2_, touchPoint_ + Vec2(-60, 95));
            break;
        case kNoseGun:
            placeAt(gunPart1_, touchPoint_ + Vec2(-90, 60));
            placeAt(gunPart2_, touchPoint_ + Vec2(-52, 75));
            break;
        case kTweezers:
            if (bowl_) {
                Show_Hint(bowl_->position());
            }
            setNodeOpacity(hintArrow_, kBright);
            break;
        case kClamp:
            if (engine::Sprite* clamp = toolInHand(kClamp)) {
                clamp->setLocalZOrder(5);
            }
            spinTargetRing(0.5f);
            break;
        case kNeedle:
            setNodeOpacity(hintArrow_, kBright);
            if (dot_) {
                Show_Hint(dot_->position() + Vec2(0, 50 * SY()));
            }
            break;
        case kTissue:
            setNodeOpacity(hintArrow_, 0);
            break;
        default:
            break;
    }
}

void Playarea::spinTargetRing(float interval) {
    setNodeVisible(targetRing_, true);
    spin(targetRing_, interval, 20);
}

void Playarea::stopTargetRing() {
    stopAndHide(targetRing_);
}

// Release

void Playarea::releaseTool(int tool) {
    switch (tool) {
        case kMarker:
        case kClamp:
            stopTargetRing();
            break;
        case kEarGun:
            stopTargetRing();
            placeAt(gunPart1_, parkingPoint_);
            placeAt(gunPart2_, parkingPoint_);
            break;
        case kNoseGun:
            placeAt(gunPart1_, parkingPoint_);
            placeAt(gunPart2_, parkingPoint_);
            break;
        case kTweezers:
            // Letting go drops the cotton, and moveTweezers must fetch it from the bowl again. The
            // spots already passed in cottonSpots_ are not cleared here.
            cottonHeld_ = false;
            setNodeVisible(cotton_, false);
            setNodeVisible(cottonRing_, false);
            swapPicture(toolInHand(kTweezers), piercing::kTweezersEmpty);
            // completeCotton stores this very value, so the exact comparison holds. Once the
            // cotton is finished, handOver has already moved the hint to the next tool, and it
            // must not jump back to the tweezers.
            if (cottonFinished_ != 3.0f && toolIcon(kTweezers)) {
                Show_Hint(toolIcon(kTweezers)->position());
            }
            toolSoundPlaying_ = false;
            stopToolSound(cottonSoundId_);
            break;
        case kNeedle:
            // After a successful prick currentTool_ is already the tissue, so the hint goes there;
            // after a miss it goes back to the needle.
            if (toolIcon(currentTool_)) {
                Show_Hint(toolIcon(currentTool_)->position());
            }
            setNodeOpacity(hintArrow_, kBright);
            break;
        case kTissue:
            toolSoundPlaying_ = false;
            stopToolSound(tissueSoundId_);
            break;
        default:
            break;
    }
}

// The id is kept after the stop. cottonSound and moveTissue call this on each move without
// contact, so the same id can be stopped many times.
void Playarea::stopToolSound(uint32_t& id) {
    audio().stopEffect(id);
}

// Moves

void Playarea::moveTool(int tool) {
    switch (tool) {
        case kMarker:
            moveMarker();
            break;
        case kTweezers:
            moveTweezers();
            break;
        case kClamp:
            moveClamp();
            break;
        case kNeedle:
            moveNeedle();
            break;
        case kEarGun:
        case kNoseGun:
            moveGun();
            break;
        case kTissue:
            moveTissue();
            break;
        default:
            break;
    }
}

// The marker's tip is the bottom-left corner of its picture.
void Playarea::moveMarker() {
    const engine::Sprite* marker = toolInHand(kMarker);
    if (!marker || !boxHolds(targetRing_, marker->boundingBox().origin)) {
        return;
    }
    setButtonsVisible(true);
    // The marker's drag does not end here, so this code runs again while the tip stays in the
    // ring. Testing the dot before it is shown keeps the sounds and the burst to the first time.
    if (dot_ && !dot_->isVisible()) {
        playSoundFile(piercing::kPointSound);
        restart(heartBurst_);
        playSoundFile(piercing::kParticleSound);
    }
    setNodeVisible(dot_, true);
    stopTargetRing();
    // Tweezers follow the marker in all three orders, so no lookup by kind is needed.
    handOver(kTweezers);
    // completeCotton and wipeBlood restart this burst without placing it, so they rely on the
    // position set here.
    if (heartBurst_ && dot_) {
        heartBurst_->setPosition(dot_->position());
    }
}

void Playarea::moveTweezers() {
    engine::Sprite* tweezers = toolInHand(kTweezers);
    if (!tweezers) {
        return;
    }
    // The bowl's position must lie inside the tweezers' box. cottonHeld_ limits the pick-up to
    // once per grip, so the picture is not swapped on every move over the bowl.
    if (bowl_ && boxHolds(tweezers, bowl_->position()) && !cottonHeld_) {
        cottonHeld_ = true;
        setNodeVisible(cotton_, true);
        swapPicture(tweezers, piercing::kTweezersWithCotton);
        if (cottonRing_) {
            cottonRing_->setVisible(true);
            // Releasing the tweezers only hides this ring and leaves its spin running. Without the
            // stop, each new pick-up would add another spin to it.
            cottonRing_->stopAllActions();
            spin(cottonRing_, 0.1f, 40);
        }
        setNodeOpacity(hintArrow_, 0);
    }
    if (cottonHeld_ && cotton_) {
        // The cotton hangs at the top left of the tweezers: with a left edge at 100 and a top at
        // 300 it goes to (102, 280).
        const engine::Rect box = tweezers->boundingBox();
        cotton_->setPosition(box.minX() + 2, box.maxY() - 20);
    }
    // Both steps read the cotton's place, so they must come after it has been moved.
    cottonSound();
    cottonSpotsStep();
}

// The cotton sound loops while the cotton is over the dot's place.
void Playarea::cottonSound() {
    if (boxesMeet(cotton_, targetRing_)) {
        // A hidden cotton keeps its last place and may still overlap the ring, hence the
        // visibility test. The flag prevents a second loop, which would overwrite the id needed to
        // stop the first.
        if (!toolSoundPlaying_ && cotton_->isVisible()) {
            toolSoundPlaying_ = true;
            cottonSoundId_ = audio().playEffect(piercing::kCottonSound, true, 1, 0, 1);
        }
        return;
    }
    toolSoundPlaying_ = false;
    stopToolSound(cottonSoundId_);
}

void Playarea::cottonSpotsStep() {
    if (!cotton_) {
        return;
    }
    // The cotton's position must lie in a spot, not just the edge of its box. A missing spot
    // sprite counts as not reached.
    const Vec2 p = cotton_->position();
    std::array<bool, 4> inSpot{};
    for (int i = 0; i < 4; ++i) {
        inSpot[i] = boxHolds(spotSprites_[i], p);
    }
    switch (piercing::advanceCotton(cottonSpots_, inSpot)) {
        case piercing::CottonEvent::Spot1:
        case piercing::CottonEvent::Spot3:
            restart(cottonSparkle_);
            break;
        case piercing::CottonEvent::Completed:
            completeCotton();
            break;
        // Spot2 and Cleared give the player no sign; advanceCotton has already updated the flags
        // for them.
        default:
            break;
    }
}

// Runs on each move while the cotton stays in the fourth spot. The ring is hidden the first time,
// and that keeps the burst and the sound from repeating.
void Playarea::completeCotton() {
    cottonFinished_ = 3.0f;
    setButtonsVisible(true);
    if (cottonRing_ && cottonRing_->isVisible()) {
        restart(heartBurst_);
        stopAndHide(cottonRing_);
        playSoundFile(piercing::kStepDoneSound);
    }
    // The orders part here: kind 1 goes on to the clamp, kind 2 to the ear gun and kind 3 to the
    // nose gun.
    handOver(piercing::toolAfter(kind_, kTweezers));
}

// The clamp's top-left corner, the needle's bottom-left corner: a small square there must meet
// the dot.
void Playarea::moveClamp() {
    engine::Sprite* clamp = toolInHand(kClamp);
    if (!clamp || !dot_) {
        return;
    }
    const engine::Rect box = clamp->boundingBox();
    // The square extends right and up from this corner, so the dot is met a little above the
    // clamp's top edge rather than below it.
    if (!piercing::cornerSquareMeets(Vec2(box.minX(), box.maxY()), dot_->boundingBox())) {
        return;
    }
    Play_Vocal_Sad();
    playSoundFile(piercing::kClampSound);
    const float extra = static_cast<float>(I5_Width);
    clamp->setTexture(piercing::kClampOnSkin);
    clamp->setPosition(435 * SX(), 485 * SY() + extra);
    // The clamp's pull and the skin's stretch both take one second, and the bar appears after the
    // same second. Change the three times together.
    clamp->runAction(engine::MoveTo::create(1.0f, Vec2(415 * SX(), 440 * SY() + extra)));
    if (stretchedSkin_) {
        stretchedSkin_->runAction(engine::ScaleTo::create(1.0f, SX(), SY()));
    }
    if (skinBar_) {
        skinBar_->runAction(
            engine::Sequence::create({engine::Delay::create(1.0f), engine::Show::create()}));
    }
    // Ends the drag so that the finger does not pull the clamp away from the move just started.
    dragging_ = false;
    stopTargetRing();
    handOver(kNeedle);
    setNodeOpacity(hintArrow_, kBright);
}

void Playarea::moveNeedle() {
    engine::Sprite* needle = toolInHand(kNeedle);
    if (!needle || !dot_) {
        return;
    }
    if (!piercing::cornerSquareMeets(needle->boundingBox().origin, dot_->boundingBox())) {
        return;
    }
    Play_Vocal_Sad();
    setButtonsVisible(true);
    playSoundFile(piercing::kNeedleSound);
    needle->setPosition(370 * SX(), 630 * SY() + static_cast<float>(I5_Width));
    // One second down and 0.2 of rest make 1.2 seconds before the needle is parked. The icon's
    // delay and the runLater below use the same 1.2, so the needle leaves, its icon returns and
    // the skin is cleared together.
    needle->runAction(engine::Sequence::create({engine::MoveBy::create(1.0f, Vec2(0, -20 * SY())),
                                                engine::Delay::create(0.2f),
                                                engine::Place::create(parkingPoint_)}));
    if (engine::Sprite* icon = toolIcon(kNeedle)) {
        icon->runAction(
            engine::Sequence::create({engine::Delay::create(1.2f), engine::Show::create()}));
    }
    // Keeps the needle drawn above the dot, which becomes the hole. The dot's 2 also sets the
    // level of the later decorations through decorationZ.
    needle->setLocalZOrder(3);
    dot_->setLocalZOrder(2);
    swapPicture(dot_, piercing::kHole);
    setNodeVisible(holeBar_, true);
    if (blood_) {
        // The blood leaps to its spot in one jump while it grows to full size, both within the
        // second that the needle moves.
        blood_->runAction(
            engine::Parallel::create({engine::JumpTo::create(1.0f, bloodSpot_, 30 * SY(), 1),
                                      engine::ScaleTo::create(1.0f, SX(), SY())}));
    }
    // The clamp had to stay on the skin while the needle went in; only now is it parked and its
    // icon shown again.
    runLater(1.2f, [this] {
        setNodeVisible(toolIcon(kClamp), true);
        placeAt(toolInHand(kClamp), parkingPoint_);
        setNodeVisible(holeBar_, false);
        setNodeVisible(stretchedSkin_, false);
        setNodeVisible(skinBar_, false);
    });
    dragging_ = false;
    // Comes before the finger is lifted, so releaseTool finds the tissue as the current tool.
    handOver(kTissue);
}

// Guns

void Playarea::moveGun() {
    const bool ear = draggedTool_ == kEarGun;
    placeAt(gunPart1_, touchPoint_ + (ear ? Vec2(-110, 80) : Vec2(-88, 64)));
    placeAt(gunPart2_, touchPoint_ + (ear ? Vec2(-60, 95) : Vec2(-52, 75)));
    // Only the second part is tested against the dot; the first part and the gun's own picture do
    // not trigger the snap.
    if (boxesMeet(gunPart2_, dot_)) {
        snapGun();
    }
}

// Fixes the gun at the dot and ends the drag, so moveGun cannot snap it again. Firing is a
// separate gesture: the arrow shown here is what swipeTest checks.
void Playarea::snapGun() {
    playSoundFile(piercing::kClipSound);
    stopTargetRing();
    if (draggedTool_ == kEarGun) {
        if (gunPart1_) {
            gunPart1_->setLocalZOrder(1);
        }
        placeAt(toolInHand(kEarGun), Vec2(320 - 50 * SX(), 365 + 70 * SY()));
        placeAt(gunPart1_, Vec2(210.26361f, 518.07544f));
        placeAt(gunPart2_, Vec2(255.22424f, 537.0738f));
    } else {
        setNodeVisible(gunPart1_, false);
        placeAt(toolInHand(kNoseGun), Vec2(535 * SX(), 485 + 70 * SY()));
        placeAt(gunPart2_, Vec2(484 * SX(), 630));
    }
    dragging_ = false;
    setNodeVisible(swipeArrow_, true);
    if (swipeBar_) {
        swipeBar_->setVisible(true);
        // The bar fills in one second and rests for half a second, a loop of 1.5 seconds that runs
        // until fireGun stops it.
        swipeBar_->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ProgressFromTo::create(1.0f, 0, 100), engine::Delay::create(0.5f)})));
    }
}

void Playarea::swipeTest() {
    const bool inside = boxHolds(swipeArrow_, touchPoint_);
    piercing::Swipe swipe;
    swipe.started = swipeStarted_;
    swipe.arrowShown = swipeArrow_ && swipeArrow_->isVisible();
    swipe.insideArrow = inside;
    swipe.x = touchPoint_.x;
    swipe.previousX = previousPoint_.x;
    swipe.kind = kind_;
    // Measured from where the finger went down, not from the last point, so many short moves add
    // up to one swipe.
    swipe.distance = touchDownPoint_.distance(touchPoint_);
    swipe.gunFired = gunFired_;
    if (piercing::swipeFires(swipe)) {
        fireGun();
    }
    // Leaving the arrow cancels the swipe for good: coming back with the same touch does not
    // count, as swipeStarted_ is not set again here.
    if (!inside) {
        swipeStarted_ = false;
    }
}

void Playarea::fireGun() {
    const bool ear = kind_ == piercing::kEar;
    Play_Vocal_Sad();
    playSoundFile("Other button.mp3");
    // swipeFires refuses once this is set, so further moves of the same swipe cannot start the
    // sequences below a second time.
    gunFired_ = true;
    setNodeVisible(swipeArrow_, false);
    stopAndHide(swipeBar_);
    const float kick = (ear ? 20.0f : 10.0f) * SX();
    if (gunPart2_) {
        // Waits 0.5, kicks left for 0.1 and returns for 0.1, so the hole appears and the gun is
        // put away after 0.7 seconds. The hand-over to the tissue hangs on this sequence: stopping
        // the part's actions earlier would leave the gun step unfinished.
        gunPart2_->runAction(engine::Sequence::create(
            {engine::Delay::create(0.5f), engine::MoveBy::create(0.1f, Vec2(-kick, 0)),
             engine::MoveBy::create(0.1f, Vec2(kick, 0)),
             engine::Call::create([this] { Change_Black_Dot(); }),
             engine::Call::create([this, ear] {
                 if (ear) {
                     Setup_Cotton_Gun_1();
                 } else {
                     Setup_Cotton_Gun_2();
                 }
             })}));
    }
    if (blood_) {
        // Starts with the kick after the same 0.5 seconds. The jump lands at 0.7, just as the hole
        // appears, and the growth ends at 0.8.
        blood_->runAction(engine::Sequence::create(
            {engine::Delay::create(0.5f),
             engine::Parallel::create({engine::JumpTo::create(0.2f, bloodSpot_, 10 * SY(), 1),
                                       engine::ScaleTo::create(0.3f, SX(), SY())})}));
    }
    runLater(1.0f, [this] { Reset_Hint(); });
}

void Playarea::Change_Black_Dot() {
    swapPicture(dot_, piercing::kHole);
}

void Playarea::Setup_Cotton_Gun_1() {
    finishGun();
}

void Playarea::Setup_Cotton_Gun_2() {
    finishGun();
}

void Playarea::finishGun() {
    setButtonsVisible(true);
    // currentTool_ is still the gun here, so one function serves both guns. Parking it and
    // restoring its icon must come before the change to the tissue below.
    placeAt(toolInHand(currentTool_), parkingPoint_);
    placeAt(gunPart1_, parkingPoint_);
    placeAt(gunPart2_, parkingPoint_);
    if (engine::Sprite* icon = toolIcon(currentTool_)) {
        icon->setOpacity(kDimmed);
        icon->setVisible(true);
    }
    currentTool_ = kTissue;
    if (engine::Sprite* tissue = toolIcon(kTissue)) {
        Show_Hint(tissue->position());
        tissue->setOpacity(kBright);
    }
}

// The tissue

void Playarea::moveTissue() {
    if (hintArrow_ && hintArrow_->opacity() >= 201) {
        hintArrow_->setOpacity(0);
    }
    if (blood_ && boxHolds(blood_, touchPoint_)) {
        // Each move over the blood counts, however short. From 255, 25 moves bring it down to 5,
        // and the 26th wipes it.
        const piercing::TissueRub rub = piercing::rubBlood(blood_->opacity());
        if (rub.wiped) {
            wipeBlood();
            // wipeBlood has just stopped the sound; going on to the overlap test could start the
            // loop again.
            return;
        }
        blood_->setOpacity(rub.opacity);
    }
    // The rubbing goes by the finger's point, but the sound goes by the tissue's whole box, so it
    // can be heard before the blood starts to fade.
    if (boxesMeet(toolInHand(kTissue), blood_)) {
        if (!toolSoundPlaying_) {
            toolSoundPlaying_ = true;
            tissueSoundId_ = audio().playEffect(piercing::kTissueSound, true, 1, 0, 1);
        }
        return;
    }
    toolSoundPlaying_ = false;
    stopToolSound(tissueSoundId_);
}

void Playarea::wipeBlood() {
    setButtonsVisible(true);
    setNodeOpacity(blood_, 0);
    restart(heartBurst_);
    playSoundFile(piercing::kStepDoneSound);
    // Leaves three seconds for the burst and the sound before the tray is replaced by the
    // decorations.
    runLater(3.0f, [this] { Setup_Decorate(); });
    setNodeVisible(toolInHand(kTissue), false);
    if (engine::Sprite* icon = toolIcon(kTissue)) {
        icon->setOpacity(kDimmed);
        icon->setVisible(true);
    }
    // Its bounce would carry it back over the tray.
    if (hintArrow_) {
        hintArrow_->stopAllActions();
        hintArrow_->setPosition(parkingPoint_);
    }
    stopToolSound(tissueSoundId_);
    // Ends the drag: the blood's opacity is now 0, so another tissue move over it would wipe again
    // and queue Setup_Decorate twice.
    dragging_ = false;
}

// Voices

void Playarea::Play_Vocal_Sad() {
    playSoundFile(piercing::sadVoice(engine::Random::game().arc4random()));
}

// One happy voice at most every two seconds: a ring and a tattoo chosen within that time get a
// single voice, and the second call is dropped, not queued. Play_Vocal_Sad has no such lock.
void Playarea::Play_Vocal_Happy() {
    if (happyVoiceLock_) {
        return;
    }
    happyVoiceLock_ = true;
    scheduleOnce(&Playarea::Reset_Vocal, 2.0f);
    playSoundFile(piercing::happyVoice(engine::Random::game().arc4random()));
}

void Playarea::Reset_Vocal(float /*dt*/) {
    happyVoiceLock_ = false;
}
