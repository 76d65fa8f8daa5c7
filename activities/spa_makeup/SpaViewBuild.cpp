// The sprites of the treatments: the dirt, masks, drops and pimples on the face, and the tools
// that wait parked until they are picked.
#include <GLES2/gl2.h>

#include "activities/spa_makeup/SpaNodes.h"
#include "activities/spa_makeup/SpaView.h"
#include "common/DesignScale.h"
#include "common/GameGlobals.h"
#include "engine/actions/Forever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/director/Director.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;
using namespace spa;

namespace {

// Shifts a table position down by I5_Height and leaves x alone. With an I5_Height of 88, for
// example, (300, 600) would become (300, 512).
Vec2 lowered(Vec2 at) {
    return {at.x, at.y - static_cast<float>(I5_Height)};
}

// For ever: to a·S in 0.3 s, to b·S in 0.3 s.
void pulse(engine::Node* node, float a, float b) {
    if (node) {
        // ScaleTo aims at absolute scales, so the pulse replaces whatever scale the node was given
        // before. S() is read once, when the actions are built.
        node->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::ScaleTo::create(0.3f, a * S()), engine::ScaleTo::create(0.3f, b * S())})));
    }
}

// Returns null when the sprite could not be made, and the callers store that null. The pick
// methods make the marker visible later.
engine::Sprite* hiddenMarker(engine::Node* parent, Vec2 at, int z, float scale) {
    engine::Sprite* marker = addSprite(parent, kMarker, at, z);
    if (marker) {
        marker->setScale(scale * S());
        marker->setVisible(false);
    }
    return marker;
}

void stop(engine::ParticleSystem* particles) {
    if (particles) {
        particles->stopSystem();
    }
}

}  // namespace

void SpaView::setAllDirt() {
    engine::Layer* face = characterLayer_;
    foam_ = addSprite(face, kFoam, lowered(kFoamAt), 60);
    // Concealed by opacity, not by visibility, so it has to be brought back through its opacity.
    // The same holds for the two masks below.
    setOpacityOf(foam_, 0);
    for (int i = 0; i < 3; ++i) {
        dirt_[i] = addSprite(face, kDirt[i], lowered(kDirtAt[i]), 31);
    }
    // At -10 the masks are drawn before the dirt at 31 and the cover at 32.
    blueMask_ = addSprite(face, kBlueMask, lowered(kBlueMaskAt), -10);
    greenMask_ = addSprite(face, kGreenMask, lowered(kGreenMaskAt), -10);
    setOpacityOf(blueMask_, 0);
    setOpacityOf(greenMask_, 0);
    for (int i = 0; i < kDropCount; ++i) {
        drops_[i] = addSprite(face, kDrop, lowered(dropPositions()[i]), 48);
        setShown(drops_[i], false);
    }

    const engine::Size window = engine::Director::instance().windowSize();
    cover_ = engine::RenderTexture::create(static_cast<int>(window.width),
                                           static_cast<int>(window.height));
    // The cover stays null if the texture could not be created, so its users have to check it. Its
    // order of 32 puts it just above the dirt and pimples at 31 and below the drops at 48.
    if (cover_) {
        cover_->setPosition(window.width / 2, 512 * SY());
        face->addChild(cover_, 32);
    }
    // Raises a flag only; nothing is drawn into the cover at this point.
    needsSnapshot = true;
    for (int i = 0; i < kProbeCount; ++i) {
        // The corners are lowered just like the sprites, so the probes keep their place relative
        // to them. Width and height scale separately, 5 design units each.
        probeRects_[i] = engine::Rect(lowered(probeCorners()[i]), {5 * SX(), 5 * SY()});
    }

    for (int i = 0; i < kPimpleCount; ++i) {
        const Vec2 at = lowered(pimplePositions()[i]);
        pimples_[i] = addSprite(face, kPimple, at, 31);
        // Pimples from index 5 on are smaller and fainter, with opacity 200 of 255, or about 78%.
        // The scale must stay above 0, which would count as removed.
        if (pimples_[i] && i >= 5) {
            pimples_[i]->setScale(0.7f * S());
            pimples_[i]->setOpacity(200);
        }
        // The 0.8 holds only until the pulse starts to run; from then on the marker swings between
        // 0.4 and 0.5.
        pimpleMarkers_[i] = hiddenMarker(face, at, 50, 0.8f);
        pulse(pimpleMarkers_[i], 0.4f, 0.5f);
    }
    // One marker serves a whole brow and sits at the place of its second hair, index 1.
    leftBrowMarker_ = hiddenMarker(face, lowered(leftHairPositions()[1]), 90, 1);
    rightBrowMarker_ = hiddenMarker(face, lowered(rightHairPositions()[1]), 90, 1);
    pulse(leftBrowMarker_, 0.5f, 0.6f);
    pulse(rightBrowMarker_, 0.5f, 0.6f);
}

void SpaView::setMovableTools() {
    soap_ = addSprite(this, kSoapInHand, kParked);
    setShown(soap_, false);
    bubbles_ = addParticles(this, kBubbles, kParked, 52);
    stop(bubbles_);
    showerHead_ = addSprite(this, kShowerHead, kParked);
    setShown(showerHead_, false);
    sprayProbe_ = addSprite(this, kHitArea, kParked, 60);
    if (sprayProbe_) {
        sprayProbe_->setVisible(false);
        // The probe is placed and turned about a point 80% up its picture, so most of it lies to
        // one side of the position it is given.
        sprayProbe_->setAnchorPoint(Vec2(0.5f, 0.8f));
        sprayProbe_->setRotation(45);
    }
    spray_ = addParticles(this, kSpray, kParked, 60);
    stop(spray_);
    wipePoint_ = addSprite(this, kHitArea, kParked, 65);
    setShown(wipePoint_, false);
    towel_ = addSprite(this, kTowelInHand, kParked);
    setOpacityOf(towel_, 0);
    applier_ = addSprite(this, kBlueApplier, kParked);
    setOpacityOf(applier_, 0);
    // Behind the background: only its picture and box are used, as the cover's eraser.
    eraser_ = addSprite(this, kHitArea, kParked, -1);
    if (eraser_) {
        // The source adds nothing and the target keeps 1 minus the source alpha: a brush pixel
        // with alpha 1 wipes the target out, and one with 0.25 leaves 75% of it.
        eraser_->setBlendFunc({GL_ZERO, GL_ONE_MINUS_SRC_ALPHA});
    }

    tweezers_ = addSprite(this, kTweezersOpen, kParked, 60);
    // A child of the character layer, unlike remover_, so that it shares coordinates with the
    // pimples it is tested against.
    removerTip_ = addSprite(characterLayer_, kHitArea, kParked, 50);
    if (removerTip_) {
        removerTip_->setVisible(false);
        removerTip_->setScale(0.5f * S());
    }
    remover_ = addSprite(this, kRemoverInHand, kParked);
    setOpacityOf(remover_, 0);
    leftSlice_ = addSprite(this, kLeftSlice, kParked, 50);
    rightSlice_ = addSprite(this, kRightSlice, kParked, 50);
    // Uses the right slice's picture for either eye, and lies at 60 so that it passes over the
    // placed slices at 50.
    sliceInHand_ = addSprite(this, kRightSlice, kParked, 60);
    setShown(sliceInHand_, false);
    leftEyeMarker_ = hiddenMarker(this, lowered(kLeftEyeMarkerAt), 0, 1);
    rightEyeMarker_ = hiddenMarker(this, lowered(kRightEyeMarkerAt), 0, 1);
    pulse(leftEyeMarker_, 0.5f, 0.6f);
    pulse(rightEyeMarker_, 0.5f, 0.6f);
    steamer_ = addSprite(this, kSteamerInHand, kParked, 60);
    steam_ = addParticles(this, kSteam, kParked, 650);
    puff_ = addSprite(this, kPuffInHand, kParked, 60);
    // One step below the puff at 60, so the dust is drawn behind it.
    powderDust_ = addParticles(this, kPowderDust, kParked, 59);
}
