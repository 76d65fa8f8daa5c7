/*
 * Carries out washing and drying on the strands. Shampoo adds bubbles, the shower clears bubbles,
 * straightens strands and may leave drops, the towel wipes off both and turns strands, and the
 * dryer blows strands away from the finger while the face reacts. Bubbles and drops are batch
 * children tagged from rising counters, and the wiping steps pass those counters on together with
 * the rectangle to wipe. startBlowing and endBlowing frame a dryer drag, with BlowerMethod run for
 * each step between them.
 */
#include "activities/hair_salon/HairSalon.h"
#include "activities/hair_salon/HairStrandRules.h"
#include "common/DesignScale.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/FrameAnimation.h"
#include "engine/actions/FrameList.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"

using engine::Vec2;
using namespace hairsalon;

namespace {

uint32_t randomDraw() {
    return engine::Random::game().arc4random();
}

float drawDuration(float a, float b) {
    return hairrules::durationDraw(randomDraw(), a, b);
}

float drawUnit() {
    return hairrules::unitDraw(randomDraw());
}

// A sprite of the batch's picture, added to the batch under the next tag of its counter.
engine::Sprite* addTagged(engine::SpriteBatch* batch, Vec2 at, int* counter) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(batch->texture());
    if (!sprite) {
        return nullptr;
    }
    sprite->setPosition(at);
    // Starts at nothing so that the caller's scale actions bring the sprite into view.
    sprite->setScale(0);
    batch->addChild(sprite, 0, *counter);
    // Moves on only after a sprite was added, so a failed creation uses up no tag.
    ++*counter;
    return sprite;
}

engine::Action* flutter(int style) {
    const char* first = strandPicture(style, 1);
    const char* second = strandPicture(style, 2);
    // strandPicture gives null for a style without frames; startBlowing then leaves that strand
    // without a flutter.
    if (!first || !second) {
        return nullptr;
    }
    return engine::Forever::create(engine::FrameAnimation::create(
        engine::FrameList::createWithFiles({first, second}, drawDuration(0.05f, 0.2f))));
}

void blowFace(engine::Sprite* sprite, const char* first, const char* second) {
    if (!sprite) {
        return;
    }
    sprite->stopAllActions();
    sprite->runAction(engine::Forever::create(engine::FrameAnimation::create(
        engine::FrameList::createWithFiles({first, second}, 0.05f))));
}

void restoreFace(engine::Sprite* sprite, const char* picture) {
    if (!sprite) {
        return;
    }
    // The blowing animation repeats for ever, so it has to stop first; otherwise its next frame
    // would replace the picture set here.
    sprite->stopAllActions();
    sprite->setTexture(picture);
}

// Compares upright bounding boxes, so a turned strand can count as met where only the corner of
// its box overlaps. A null on either side counts as no contact.
bool meets(const engine::Node* a, const engine::Node* b) {
    return a && b && a->boundingBox().intersectsRect(b->boundingBox());
}

}  // namespace

void HairSalon::Shampoo_Method(Vec2 point) {
    if (shampooHand_) {
        shampooHand_->setPosition(point);
    }
    // The hand follows the finger everywhere, but foam forms only left of 700·SX and below
    // 1050·SY.
    if (point.x >= 700 * SX() || point.y >= 1050 * SY()) {
        return;
    }
    // Visibility is not looked at: foam sticks to the first front strand under the finger.
    for (const Strand& strand : strands_) {
        if (strand.front && hairrules::liesOn(strand.sprite, point)) {
            makeBubble(point);
            return;
        }
    }
}

void HairSalon::makeBubble(Vec2 point) {
    if (!bubbleBatch_) {
        return;
    }
    engine::Sprite* bubble = addTagged(bubbleBatch_, point, &bubbleTag_);
    if (!bubble) {
        return;
    }
    // The two times are drawn separately, so neighbouring bubbles fall out of step as they swell
    // to 0.9·S and shrink to 0.7·S.
    const float grow = drawDuration(0.3f, 0.6f);
    const float shrink = drawDuration(0.3f, 0.6f);
    bubble->runAction(engine::Forever::create(engine::Sequence::create(
        {engine::ScaleTo::create(grow, 0.9f * S()), engine::ScaleTo::create(shrink, 0.7f * S())})));
}

void HairSalon::Towel_Method(Vec2 point) {
    if (movingTowel_) {
        movingTowel_->setPosition(point);
        // Puts the towel in front of the strands, whose draw order BlowerMethod can raise to as
        // much as 1800·SY.
        movingTowel_->setLocalZOrder(8000);
    }
    for (const Strand& strand : strands_) {
        if (hairrules::liesOn(strand.sprite, point) && hairrules::isPresent(strand.sprite)) {
            turnStrand(strand, point);
        }
    }
    if (movingTowel_) {
        // Read after the towel has moved. Wiping covers the towel's whole box, while strands turn
        // only under the finger's point.
        const engine::Rect towel = movingTowel_->boundingBox();
        removeBatchChildren(bubbleBatch_, 5000, bubbleTag_, &towel);
        removeBatchChildren(dropBatch_, 2000, dropTag_, &towel);
    }
}

// The strand takes the stroke's direction, plus whatever turn it got since the last copy.
void HairSalon::turnStrand(const Strand& strand, Vec2 point) {
    const float direction = hairrules::strokeDirection(touchDownPoint_, point);
    // With a direction of 90 and both the saved and the current rotation at 30, the strand ends at
    // 90; had it been turned to 40 since the copy, it would end at 100.
    strand.sprite->setRotation(direction - *strand.saved + strand.sprite->rotation());
    SetPreviousRotation();
}

void HairSalon::Shower_Method(Vec2 point) {
    // Higher up the whole step is skipped, so the shower, its water and the probe stay where the
    // last step put them.
    if (point.y > 1080) {
        return;
    }
    if (movingShower_) {
        movingShower_->setPosition(point + Vec2(20, -100));
        movingShower_->setLocalZOrder(10000);
    }
    if (probe_) {
        // The probe stands for the area the water reaches, left of the finger. It must be placed
        // and enlarged before its box is read below.
        probe_->setPosition(Vec2(point.x - 120 * SY(), point.y + 11 * SY()));
        probe_->setScale(4 * S());
    }
    if (showerParticle_) {
        showerParticle_->setPosition(Vec2(point.x, point.y + 50 * SY()));
    }
    if (probe_) {
        const engine::Rect reach = probe_->boundingBox();
        removeBatchChildren(bubbleBatch_, 5000, bubbleTag_, &reach);
        // Front strands are searched first, then back ones. The break ends only the inner loop, so
        // one step straightens at most one strand of each group; strands already at 180 are passed
        // over, which lets the next step reach another.
        for (bool front : {true, false}) {
            for (const Strand& strand : strands_) {
                if (strand.front == front && meets(strand.sprite, probe_) &&
                    hairrules::isPresent(strand.sprite) && strand.sprite->rotation() != 180) {
                    strand.sprite->setRotation(180);
                    // One remainder out of three passes, so about a third of the straightened
                    // strands leave a drop.
                    if (randomDraw() % 3 == 1) {
                        makeDrop(strand, front);
                    }
                    break;
                }
            }
        }
    }
    SetPreviousRotation();
}

// A drop anywhere along the line a full-length strand hangs down.
void HairSalon::makeDrop(const Strand& strand, bool dripping) {
    if (!dropBatch_) {
        return;
    }
    const float height = strand.sprite->contentSize().height;
    // Uses the picture's full height, whatever length the strand is cut to. With a height of 400,
    // SY 1 and a draw of 0.25, the drop sits 100 below the root.
    const Vec2 at(strand.root.x, strand.root.y - height * SY() * drawUnit());
    engine::Sprite* drop = addTagged(dropBatch_, at, &dropTag_);
    if (!drop) {
        return;
    }
    if (dripping) {
        const float run = 1 + drawUnit();
        const float rest = 2 + drawUnit();
        // Each round shows the drop, slides it down 30, hides it, lifts it back 30 unseen and
        // waits. The two moves cancel out, so the drop does not drift however often the round
        // repeats.
        drop->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0, 1), engine::MoveBy::create(run, Vec2(0, -30)),
             engine::ScaleTo::create(0, 0), engine::MoveBy::create(0, Vec2(0, 30)),
             engine::Delay::create(rest)})));
        return;
    }
    const float swell = drawDuration(0.3f, 0.6f);
    const float settle = drawDuration(0.3f, 0.6f);
    // A drop on a back strand swells once and then rests at a size anywhere from 0 up to just
    // under S.
    const float size = drawUnit();
    drop->runAction(engine::Sequence::create(
        {engine::ScaleTo::create(swell, 0.9f * S()), engine::ScaleTo::create(settle, size * S())}));
}

void HairSalon::BlowerMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        if (hairrules::isPresent(strand.sprite)) {
            strand.sprite->setRotation(hairrules::pointingAwayFrom(strand.root, point));
        }
        if (strand.front) {
            // Roots nearer the dryer come further forward: with SY 1 a root 300 away gets 1500 and
            // one 900 away gets 900. A result of 0 means too far off, and the strand keeps its
            // order.
            if (const int z = hairrules::drawOrderNear(strand.root, point); z >= 1) {
                reorderChild(strand.sprite, z);
            }
        }
    }
}

// The finger goes down with the dryer: strands flutter, each at its own pace, and the girl
// squints and purses her lips.
void HairSalon::startBlowing() {
    for (const Strand& strand : strands_) {
        // Tests the width alone, so unlike isPresent it does not look at visibility.
        if (strand.sprite->scaleX() > 0.05f * S()) {
            if (engine::Action* frames = flutter(*strand.style)) {
                strand.sprite->runAction(frames);
            }
        }
    }
    // Passing the same picture twice holds it still through the same helper; only the eyebrows
    // switch between two frames.
    blowFace(leftEye_, kLeftEyeClosed, kLeftEyeClosed);
    blowFace(rightEye_, kRightEyeClosed, kRightEyeClosed);
    blowFace(lips_, kBlowLips, kBlowLips);
    blowFace(eyebrows_, kBlowEyebrows1, kBlowEyebrows2);
}

void HairSalon::endBlowing() {
    restoreFace(leftEye_, kLeftEyeOpen);
    restoreFace(rightEye_, kRightEyeOpen);
    restoreFace(lips_, kNormalFace.lips);
    restoreFace(eyebrows_, kNormalFace.eyebrows);
}

void HairSalon::RemoveChildBubble(engine::Node* node) {
    // The parent check keeps the batch from being asked to remove a node that belongs elsewhere or
    // was already taken out.
    if (node && bubbleBatch_ && node->parent() == bubbleBatch_) {
        bubbleBatch_->removeChild(node);
    }
}

void HairSalon::RemoveChildDrop(engine::Node* node) {
    if (node && dropBatch_ && node->parent() == dropBatch_) {
        dropBatch_->removeChild(node);
    }
}
