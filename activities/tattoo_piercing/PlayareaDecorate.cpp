// The decoration stage: after the procedure the tray becomes a row of rings or tattoos, and a
// ring and a tattoo on the pierced spot complete the activity.

#include "activities/tattoo_piercing/Playarea.h"
#include "activities/tattoo_piercing/PlayareaTables.h"
#include "common/DesignScale.h"
#include "common/Helpers.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/render/Texture.h"  // ParticleSystem.h needs it complete
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "platform/demoClass.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/VekGestureSprite.h"

using engine::Vec2;

namespace {

// Returns null when the picture cannot be loaded. Callers store that result as it is, so later
// code has to test each entry before using it.
engine::Sprite* addPicture(engine::Node* parent, const std::string& file, Vec2 at, bool shown,
                           int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setScale(S());
        sprite->setPosition(at);
        sprite->setVisible(shown);
        parent->addChild(sprite, z);
    }
    return sprite;
}

// k counts from 1 while the array counts from 0: k = 3 shows index 2 and hides the rest. A new
// choice therefore replaces the earlier one without anyone remembering which it was.
template <class Sprites>
void showOnly(const Sprites& sprites, int k) {
    for (size_t i = 0; i < sprites.size(); ++i) {
        if (sprites[i]) {
            sprites[i]->setVisible(static_cast<int>(i) == k - 1);
        }
    }
}

template <class Sprites>
void showAll(const Sprites& sprites, bool visible) {
    for (auto* sprite : sprites) {
        if (sprite) {
            sprite->setVisible(visible);
        }
    }
}

// The first shown thumbnail under the point, 1 to 7, or 0.
template <class Sprites>
int thumbnailAt(const Sprites& thumbnails, Vec2 point) {
    // Only the box is tested, not visibility. The ring and tattoo rows lie in the same slots, so
    // the caller must pass the row of the current category.
    for (size_t i = 0; i < thumbnails.size(); ++i) {
        if (thumbnails[i] && thumbnails[i]->boundingBox().containsPoint(point)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

}  // namespace

// wipeBlood runs this three seconds after the blood is gone. From here on update polls for the end
// of the activity.
void Playarea::Setup_Decorate() {
    scheduleUpdate();
    decorationMode_ = true;
    demoClass::setMultiTouchOn(true);
    if (bowl_) {
        bowl_->setVisible(false);
    }
    showAll(icons_, false);
    buildDecorations();
}

// Rings and tattoos go one above the dot.
int Playarea::decorationZ() const {
    // Without a dot the base is 5, which gives 6. After the needle step the dot lies at 2, so the
    // decorations get 3.
    return (dot_ ? dot_->localZOrder() : 5) + 1;
}

void Playarea::buildDecorations() {
    const piercing::KindLayout& layout = piercing::kindLayout(kind_);
    const int z = decorationZ();
    for (int k = 1; k <= kDecorationCount; ++k) {
        // Ring and tattoo thumbnail k share this slot. Without its marker they go to the
        // unreachable point instead of leaving a gap in the arrays' numbering.
        const Vec2 slot =
            slotMarkers_[k - 1] ? slotMarkers_[k - 1]->position() : engine::Node::kUnreachablePoint;
        VekGestureSprite::ReloadGestures();
        // A sticker that cannot be loaded is left out; its thumbnail still makes a choice.
        if (VekGestureSprite* sticker =
                VekGestureSprite::create(getFormatedString(piercing::kTattooSticker, k))) {
            sticker->setScale(S());
            sticker->setPosition(slot);
            sticker->setVisible(false);
            addChild(sticker);
            sticker->setTouchEnabled(true);
            // The layout's point replaces the slot set above: the sticker appears where it is
            // worn, while its thumbnail stays in the slot.
            sticker->setPosition(layout.sticker.value());
            // Zero or less means that the kind has no scale of its own, and the sticker keeps S().
            if (layout.stickerScale > 0) {
                sticker->setScale(layout.stickerScale);
            }
            sticker->setLocalZOrder(z);
            tattooStickers_[k - 1] = sticker;
        }
        // Tattoo thumbnails start hidden and ring thumbnails shown, because both rows fill the
        // same slots.
        tattooThumbnails_[k - 1] =
            addPicture(this, getFormatedString(piercing::kTattooThumbnail, k), slot, false, 0);
        ringPictures_[k - 1] = addPicture(this, getFormatedString(layout.ringPicture, k),
                                          layout.ring.value(), false, z);
        ringThumbnails_[k - 1] =
            addPicture(this, getFormatedString(layout.ringThumbnail, k), slot, true, 0);
    }
    const Vec2 ringPlace(60 * SX(), 350 * SY());
    const Vec2 tattooPlace(60 * SX(), 500 * SY());
    for (Vec2 place : {ringPlace, tattooPlace}) {
        engine::Sprite* mark = engine::Sprite::create();
        if (!mark) {
            continue;
        }
        mark->setScale(S());
        mark->setPosition(place);
        addChild(mark);
    }
    ringCategory_ = addPicture(this, layout.ringCategory, ringPlace, true, 0);
    tattooCategory_ = addPicture(this, piercing::kTattooCategory, tattooPlace, true, 0);
    // This replaces the S() scale that addPicture gave the two buttons; it does not multiply it.
    for (engine::Sprite* button : {ringCategory_, tattooCategory_}) {
        if (button) {
            button->setScale(1.2f);
        }
    }
}

// A category button is handled first and updates the local flag, so the same touch point is then
// tested against the row that has just been shown. A touch on neither button keeps the stored
// category, where 0 means rings.
void Playarea::chooseDecoration() {
    bool rings = decorationCategory_ == 0;
    if (ringCategory_ && ringCategory_->boundingBox().containsPoint(touchPoint_)) {
        TapButtonSound();
        showRingThumbnails(true);
        rings = true;
    } else if (tattooCategory_ && tattooCategory_->boundingBox().containsPoint(touchPoint_)) {
        TapButtonSound();
        showRingThumbnails(false);
        rings = false;
    }
    if (rings) {
        if (int k = thumbnailAt(ringThumbnails_, touchPoint_)) {
            chooseRing(k);
        }
    } else if (int k = thumbnailAt(tattooThumbnails_, touchPoint_)) {
        chooseTattoo(k);
    }
}

// The two rows get opposite visibility, so their shared slots show one at a time. The stored
// category must change along with them, since chooseDecoration picks the row to test from it.
void Playarea::showRingThumbnails(bool rings) {
    showAll(ringThumbnails_, rings);
    showAll(tattooThumbnails_, !rings);
    decorationCategory_ = rings ? 0 : 1;
}

// The choice counts even if its picture is missing, so a failed load cannot keep the activity from
// ending. Another ring may be chosen later; the flag simply stays set.
void Playarea::chooseRing(int k) {
    ringChosen_ = true;
    showOnly(ringPictures_, k);
    engine::AudioEngine::instance().playEffect(piercing::kJewellerySound);
    Play_Vocal_Happy();
    if (decorationSparkle_) {
        decorationSparkle_->setPosition(piercing::kindLayout(kind_).ringSparkle.value());
        decorationSparkle_->resetSystem();
    }
}

// Works like chooseRing, with the stickers and the layout's own sparkle point for the tattoo.
void Playarea::chooseTattoo(int k) {
    tattooChosen_ = true;
    showOnly(tattooStickers_, k);
    engine::AudioEngine::instance().playEffect(piercing::kJewellerySound);
    Play_Vocal_Happy();
    if (decorationSparkle_) {
        decorationSparkle_->setPosition(piercing::kindLayout(kind_).tattooSparkle.value());
        decorationSparkle_->resetSystem();
    }
}

// Polls each frame until a ring and a tattoo are both chosen, completionArmed_ is set and the
// previous button is at rest, in whatever order these come about.
void Playarea::update(float /*dt*/) {
    // A missing button counts as idle; a button still in motion puts the ending off to a later
    // frame.
    const bool previousIdle = !previousButton_ || previousButton_->runningActionCount() == 0;
    if (!(ringChosen_ && tattooChosen_ && completionArmed_ && previousIdle)) {
        return;
    }
    // The conditions stay true after this frame, so without this call the celebration would start
    // again on every update.
    unscheduleUpdate();
    if (previousButton_) {
        previousButton_->runAction(engine::Sequence::create(
            {engine::ScaleTo::create(0.5f, 1.1f * S()), engine::ScaleTo::create(0.5f, S())}));
    }
    if (celebration_) {
        celebration_->ResetParticle(true, Vec2(384, 512), 0.2f, false);
    }
    if (nextButton_) {
        ScaleInOutEffect(nextButton_);
    }
}
