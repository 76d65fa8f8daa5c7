/*
 * Applies a tool to the hair at the touched point. Each tool method walks strands_, picks the
 * strands within reach and changes the sprite directly: its rotation, length, picture, colour or
 * visibility. Vertical scale is the strand's length, so cutting, shaving and regrowing all read
 * and write it; the cutting tools share one length calculation and drop the cut piece through
 * ParticleGenerator. These tools shrink or hide strands instead of removing them, which lets
 * HairOilMethod grow them back.
 */
#include "activities/hair_salon/HairSalon.h"
#include "activities/hair_salon/HairStrandRules.h"
#include "common/DesignScale.h"
#include "common/NodeHelpers.h"
#include "engine/actions/Delay.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Parallel.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using hairrules::isPresent;
using hairrules::liesOn;
using namespace hairsalon;

namespace {

uint32_t randomDraw() {
    return engine::Random::game().arc4random();
}

}  // namespace

void HairSalon::ParticleGenerator(engine::Sprite* strand, Vec2 point, float n) {
    engine::Sprite* piece = engine::Sprite::createWithTexture(strand->texture());
    if (!piece) {
        return;
    }
    piece->setPosition(point);
    // The part beyond the finger; a negative length draws it upside down.
    piece->setScale(strand->scaleX(), strand->scaleY() - n * S());
    piece->setColor(strand->color());
    addChild(piece, strand->localZOrder());
    // The four actions run together. The delay equals the fade time, so the piece removes itself
    // just as it has vanished.
    piece->runAction(engine::Parallel::create(std::vector<engine::Action*>{
        engine::FadeOut::create(0.5f),
        engine::MoveTo::create(0.5f, Vec2(point.x, point.y - 100 * SY())),
        engine::RotateTo::create(0.5f, static_cast<float>(randomDraw() % 360)),
        engine::Sequence::create({engine::Delay::create(0.5f), engine::RemoveSelf::create()})}));
}

void HairSalon::RemoveChildSeq(engine::Node* node) {
    if (node && node->parent() == this) {
        removeChild(node);
    }
}

void HairSalon::CombMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        if (liesOn(s, point) && s->isVisible() && s->scaleX() > 0.05f * SX() &&
            s->scaleY() > 0.05f * SY()) {
            turnStrand(strand, point);
        }
    }
    // Saved and current rotations now agree, so this lays the hit strands, short ones too,
    // exactly in the stroke's direction.
    for (const Strand& strand : strands_) {
        if (liesOn(strand.sprite, point) && isPresent(strand.sprite)) {
            turnStrand(strand, point);
        }
    }
}

// Cuts the strand to the finger when that shortens it, dropping a piece half the time.
void HairSalon::cutToFinger(const Strand& strand, Vec2 point, float n) {
    // The piece has to come before the new scale is set, because its length is taken from the
    // uncut strand: at scale 0.8 with n 0.5 it is 0.3 long when S() and SY() are 1.
    if (randomDraw() % 2 == 1) {
        ParticleGenerator(strand.sprite, point, n);
    }
    strand.sprite->setScaleY(n * SY());
}

void HairSalon::SccisorMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        // Strands at a fifth of full length or less can't be cut further with this tool.
        if (!liesOn(s, point) || !s->isVisible() || s->scaleY() <= 0.2f * SY()) {
            continue;
        }
        const float n = hairrules::cutLength(strand.root, point, s->contentSize().height);
        // A finger past the tip leaves the strand as it is.
        if (s->scaleY() > n * SY()) {
            cutToFinger(strand, point, n);
        }
    }
}

void HairSalon::TrimmerMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        if (!liesOn(s, point) || !s->isVisible()) {
            continue;
        }
        const float n = hairrules::cutLength(strand.root, point, s->contentSize().height);
        if (s->scaleY() > 0.2f * SY() && s->scaleY() > n * SY()) {
            cutToFinger(strand, point, n);
            continue;
        }
        // Shaved to a stub that is no longer present; the piece is cut from the stub.
        s->setScale(0.04f * S());
        // With n 0.3 and S() 1 the piece's scale is 0.04 - 0.3 = -0.26, so it is drawn upside
        // down.
        ParticleGenerator(s, point, n);
    }
}

// Cuts like the trimmer, but a strand that can't be shortened is hidden whole and keeps its scale.
void HairSalon::cutOrHide(const Strand& strand, Vec2 point) {
    engine::Sprite* s = strand.sprite;
    const float n = hairrules::cutLength(strand.root, point, s->contentSize().height);
    if (s->scaleY() > 0.2f * SY() && s->scaleY() > n * SY()) {
        cutToFinger(strand, point, n);
        return;
    }
    s->setVisible(false);
    ParticleGenerator(s, point, n);
}

void HairSalon::RazorMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        if (s->scaleX() < S()) {
            // Stubs too small to touch: the probe, three times its size, reaches them.
            if (!probe_) {
                continue;
            }
            // The probe must be enlarged and moved before its box is read, and goes back to S()
            // afterwards because HairOilMethod reads the box without setting a scale.
            probe_->setScale(3 * S());
            probe_->setPosition(point);
            const bool reached = probe_->boundingBox().intersectsRect(s->boundingBox());
            if (reached && s->isVisible()) {
                cutOrHide(strand, point);
            }
            probe_->setScale(S());
        } else if (liesOn(s, point) && s->isVisible()) {
            cutOrHide(strand, point);
        }
    }
}

void HairSalon::HairOilMethod(Vec2 point) {
    if (oilParticle_) {
        oilParticle_->setPosition(point);
    }
    if (probe_) {
        probe_->setPosition(point);
    }
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        // Testing the root as well reaches strands that are too short for the finger to touch.
        const bool rootReached = probe_ && probe_->boundingBox().containsPoint(strand.root);
        // Growth stops once the length reaches S(), and the last step may pass it. A stub of 0.04
        // with S() 1 takes ten calls: 0.94 after nine, then 1.04.
        if ((liesOn(s, point) || rootReached) && s->scaleY() < S()) {
            s->setScaleX(SX());
            s->setScaleY(s->scaleY() + 0.1f * S());
            s->setVisible(true);
        }
    }
}

void HairSalon::styleStrands(Vec2 point, int style) {
    const char* picture = strandPicture(style, 1);
    for (const Strand& strand : strands_) {
        if (liesOn(strand.sprite, point) && isPresent(strand.sprite)) {
            strand.sprite->setTexture(picture);
            *strand.style = style;
        }
    }
}

void HairSalon::StraightMethod(Vec2 point) {
    styleStrands(point, 1);
}

void HairSalon::CurlMethod(Vec2 point) {
    styleStrands(point, 2);
}

void HairSalon::SoftCurlMethod(Vec2 point) {
    styleStrands(point, 3);
}

void HairSalon::ColorMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        engine::Sprite* s = strand.sprite;
        if (!liesOn(s, point) || !isPresent(s)) {
            continue;
        }
        // Set first, since the dab below copies the strand's new colour.
        s->setColor(colour_);
        engine::Sprite* dab = createSprite(this, kDabPicture, point, s->localZOrder() + 1);
        if (!dab) {
            continue;
        }
        dab->setScale(S());
        dab->setColor(s->color());
        dab->runAction(engine::Sequence::create(
            {engine::FadeOut::create(0.15f), engine::RemoveSelf::create()}));
    }
}
