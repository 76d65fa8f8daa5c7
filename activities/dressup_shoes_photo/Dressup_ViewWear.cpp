// Dressup_View: the thumbnails, wearing and taking off items, the fly-in, the hue and the
// compliments.

#include <string>

#include "activities/dressup_shoes_photo/Dressup_View.h"
#include "activities/dressup_shoes_photo/Dressup_ViewCatalog.h"
#include "common/ActivitySteps.h"
#include "common/GameGlobals.h"
#include "common/Helpers.h"
#include "common/LookPieces.h"
#include "common/MakeoverLook.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Forever.h"
#include "engine/actions/Hide.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Slider.h"
#include "toolkit/ParticleSetup.h"
#include "toolkit/SpriteWithHue.h"

using dressup::Category;
using dressup::category;
using dressup::dressPosition;
using dressup::isCategory;
using dressup::kDress;
using dressup::kHair;
using engine::Vec2;

// Places each category's thumbnails in five slots that repeat, so item 6 gets slot index (6 - 1) %
// 5 = 0, the same place as item 1. A category without a panel is skipped.
void Dressup_View::createThumb() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        const Category& cat = category(c);
        Outfit& o = outfit(c);
        if (!o.panel) {
            continue;
        }
        for (int n = 1; n <= kItemCount; ++n) {
            float y = cat.thumbSlots[(n - 1) % 5];
            engine::Sprite* t =
                createSprite(o.panel, getFormatedString(cat.items.thumbPicture, n), Vec2(96, y));
            if (t) {
                // Items after the fifth share slots with the first five, so they start with zero
                // width. thumbnailTaken relies on this, since it refuses a thumbnail whose scaleX
                // is not above 0.
                n > 5 ? t->setScale(0, 1) : t->setScale(1, cat.firstPageScaleY);
            }
            o.thumbs[n - 1] = t;
        }
    }
}

void Dressup_View::tapThumbnails() {
    for (int c = 1; c <= kCategoryCount; ++c) {
        for (int n = 1; n <= kItemCount; ++n) {
            if (thumbnailTaken(c, n)) {
                *category(c).memory = n;
                // The tapped item has to be in the category's memory before this call, because
                // categoryAction reads its choice from there and not from an argument.
                categoryAction(c);
            }
        }
    }
}

// Not a pure test: for categories other than hair, a yes also starts the 0.5 s delay on the
// background that blocks the next tap. Call it once per tap and act on the answer.
bool Dressup_View::thumbnailTaken(int c, int n) {
    const engine::Sprite* t = thumb(c, n);
    if (doneFlag_ || !t || t->scaleX() <= 0 || !hits(t, panelPoints_[c - 1])) {
        return false;
    }
    // One fly-in at a time: the hair's own copy, the background's delay for the others.
    if (c == kHair) {
        // Hair neither checks nor starts the background's delay, so a flight in another category
        // does not hold it up. It waits just for its own copy to have no running action.
        const SpriteWithHue* copy = flyingCopy(kHair);
        return !copy || copy->runningActionCount() == 0;
    }
    if (!background_) {
        return true;
    }
    if (background_->runningActionCount() > 0) {
        return false;
    }
    // The delay changes nothing on screen. It counts as a running action for 0.5 s, as long as the
    // move in fly, and the check above refuses taps until it ends.
    background_->runAction(engine::Delay::create(0.5f));
    return true;
}

void Dressup_View::HairAction() {
    categoryAction(1);
}

void Dressup_View::EyeringAction() {
    categoryAction(2);
}

void Dressup_View::NeclessAction() {
    categoryAction(3);
}

void Dressup_View::BresletAction() {
    categoryAction(4);
}

void Dressup_View::DressAction() {
    categoryAction(5);
}

void Dressup_View::SoksAction() {
    categoryAction(6);
}

void Dressup_View::ShoesAction() {
    categoryAction(7);
}

// Makes repeated taps on one item alternate. With another item current, tapping item 3 sets
// wearFlag to 1 and wears it, which leaves the flag at 0. A second tap on 3 finds the flag at 0
// and takes it off, which sets it to 1, so a third tap wears it again.
void Dressup_View::categoryAction(int c) {
    Outfit& o = outfit(c);
    int chosen = *category(c).memory;
    if (o.currentItem != chosen) {
        o.wearFlag = 1;
        o.currentItem = chosen;
    }
    if (o.wearFlag == 1) {
        wear(c, chosen);
    } else {
        takeOff(c);
    }
}

void Dressup_View::wear(int c, int item) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    // The flag lets a category add to firstWearCount_ once, however often its items change, since
    // LevelDone reads the count as a number of different categories.
    if (!o.firstWear) {
        o.firstWear = true;
        ++firstWearCount_;
        scheduleOnce(&Dressup_View::LevelDone, 1.0f);
        if (cat.firstWearLine) {
            playSoundFile(cat.firstWearLine);
            // Taken before the compliment check below, so that a category's own first line is not
            // talked over. Without such a line the first wear may get a compliment.
            appreciationLock_ = true;
            scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
        }
    }
    if (!appreciationLock_) {
        appreciationLock_ = true;
        RandomApprecition();
        scheduleOnce(&Dressup_View::RandomEnable, 2.0f);
    }
    // The swaying never ends by itself, so the thumbnails are stilled before sway starts the new
    // one. Otherwise the earlier choice would go on moving.
    for (int n = 1; n <= kItemCount; ++n) {
        stillThumb(c, n);
    }
    if (slider_) {
        slider_->setScale(1);
    }
    if (o.flying) {
        o.flying->setLocalZOrder(100);
        o.flying->setPosition(touchPoint_);
        o.flying->setTexture(getFormatedString(cat.items.worn.pattern, item));
    }
    o.wearFlag = 0;
    // Shown, stored and on the slider: one value.
    if (slider_) {
        slider_->setValue(cat.wearHue);
    }
    sway(c, item);
    if (o.worn) {
        o.worn->setHue(cat.wearHue);
    }
    *cat.items.worn.hue = cat.wearHue;
    fly(c);
    // The scheduled callback receives just a time, so the category reaches ChangeAllObject through
    // this member. The 0.5 s matches the flight in fly.
    changeCategory_ = c;
    scheduleOnce(&Dressup_View::ChangeAllObject, 0.5f);
    TapButtonSound();
    *cat.items.worn.item = item;
}

void Dressup_View::takeOff(int c) {
    const Category& cat = category(c);
    Outfit& o = outfit(c);
    // This needs the number of the worn item, so it must come before the record is set to 0.
    stillThumb(c, *cat.items.worn.item);
    *cat.items.worn.item = 0;
    o.wearFlag = 1;
    if (slider_) {
        slider_->setScale(cat.keepsSlider ? 1.0f : 0.0f);
        slider_->setValue(0.2f);
    }
    if (o.worn) {
        o.worn->setHue(0);
    }
    *cat.items.worn.hue = 0;
    // Comes after the item and hue in the record are cleared, because the sprite is dressed from
    // that record.
    dressLookPiece(o.worn, cat.items.worn);
    TapButtonSound();
}

void Dressup_View::sway(int c, int item) {
    if (engine::Sprite* t = thumb(c, item)) {
        // Turns 10 degrees and back in one second, without end. Stopping midway leaves the
        // thumbnail tilted, which is why stillThumb also resets the rotation.
        t->runAction(engine::Forever::create(engine::Sequence::create(
            {engine::RotateBy::create(0.5f, 10), engine::RotateBy::create(0.5f, -10)})));
    }
}

void Dressup_View::stillThumb(int c, int item) {
    if (engine::Sprite* t = thumb(c, item)) {
        t->stopAllActions();
        t->setRotation(0);
    }
}

void Dressup_View::fly(int c) {
    SpriteWithHue* copy = flyingCopy(c);
    const SpriteWithHue* target = worn(c);
    if (!copy || !target) {
        return;
    }
    // Just the move takes time. The zero-length steps after it hide the copy and bring it back to
    // half of S(), the size for its next flight.
    copy->runAction(engine::Sequence::create(
        {engine::Show::create(), engine::MoveTo::create(0.5f, target->position()),
         engine::ScaleTo::create(0, SX(), SY()), engine::Hide::create(),
         engine::ScaleTo::create(0, S() * 0.5f)}));
}

// Puts the chosen picture on the girl once the flying copy has had its 0.5 s. Until then the worn
// sprite keeps its earlier look.
void Dressup_View::ChangeAllObject(float /*dt*/) {
    int c = changeCategory_;
    if (!isCategory(c)) {
        return;
    }
    SpriteWithHue* target = worn(c);
    if (target) {
        target->setTexture(getFormatedString(category(c).items.worn.pattern, *category(c).memory));
        target->setVisible(true);
        if (c == kDress) {
            target->setPosition(dressPosition(WhichDress));
        }
    }
    if (SpriteWithHue* copy = flyingCopy(c)) {
        copy->stopAllActions();
    }
    if (Particledressup && target) {
        Particledressup->ResetParticle(false, target->position(), 0, true);
    }
}

// A stored hue of 0 stands for no tint: the sprite is left alone, and the slider is scaled to
// nothing unless the category keeps it.
void Dressup_View::setSliderForCategory(int k) {
    const Category& cat = category(k);
    float hue = *cat.items.worn.hue;
    if (hue != 0 && worn(k)) {
        worn(k)->setHue(hue);
    }
    if (slider_) {
        slider_->setScale(hue != 0 || cat.keepsSlider ? 1.0f : 0.0f);
        slider_->setValue(hue);
    }
}

// Writes the hue to the sprite and to the look record, so that scenes which rebuild the girl from
// the record show the same colour. The record is updated even when there is no sprite.
void Dressup_View::valueChanged(engine::Slider* sender) {
    if (!sender || !isCategory(WhichPanel)) {
        return;
    }
    float hue = sender->value();
    if (SpriteWithHue* target = worn(WhichPanel)) {
        target->setHue(hue);
    }
    *category(WhichPanel).items.worn.hue = hue;
}

void Dressup_View::LevelDone(float /*dt*/) {
    scheduleOnce(&Dressup_View::RandomEnable, 1.0f);
    // More than 6 means that a seventh category has been worn for the first time. Before that the
    // done button gets no effect.
    if (firstWearCount_ > 6 && done_) {
        ScaleInOutEffect(done_);
    }
}

void Dressup_View::RandomApprecition() {
    playSoundFile(dressup::appreciationLine(engine::Random::game().arc4random()));
}

void Dressup_View::RandomEnable(float /*dt*/) {
    appreciationLock_ = false;
}
