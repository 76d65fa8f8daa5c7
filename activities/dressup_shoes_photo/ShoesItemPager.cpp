/*
 * Shows ten item buttons four at a time, in slots that the pages share. The buttons all exist from
 * the start, and turning a page only scales them between 0 and 1. An arrow's opacity is also its
 * state: it takes taps only while at kUsable, and this is what keeps page_ in range. The owner
 * calls build first, then passes taps in the panel layer's space, and can swap the icons without
 * rebuilding the buttons.
 */
#include "activities/dressup_shoes_photo/ShoesItemPager.h"

#include "activities/dressup_shoes_photo/ShoesSceneSteps.h"
#include "common/ActivityList.h"
#include "common/ActivitySteps.h"
#include "common/Helpers.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Ease.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace {

engine::Vec2 placeOf(const shoes::PanelPlace& p) {
    return shoes::designPoint(p.x, p.y, p.offset);
}

// Accepts null because a picture may have failed to load; the pager then works without that
// sprite.
void setOpacity(engine::Sprite* sprite, unsigned char opacity) {
    if (sprite) {
        sprite->setOpacity(opacity);
    }
}

bool usable(const engine::Sprite* sprite) {
    return sprite && sprite->opacity() == ShoesItemPager::kUsable;
}

}  // namespace

void ShoesItemPager::build(engine::Node* owner, const shoes::PagerLayout& layout,
                           const char* iconFormat, int first) {
    layer_ = engine::Layer::create();
    owner->addChild(layer_, 10);
    panel_ = createSprite(layer_, shoes::kRightPanel, placeOf(layout.panel), 0);
    if (panel_) {
        // Anchored at the middle of its right edge, so the panel extends to the left from its x
        // whatever the picture's width.
        panel_->setAnchorPoint(engine::Vec2(1, 0.5f));
    }
    pageDown_ = createSprite(layer_, shoes::kPageDown, placeOf(layout.pageDown), 0);
    pageUp_ = createSprite(layer_, shoes::kPageUp, placeOf(layout.pageUp), 0);
    setOpacity(pageUp_, kSpent);
    for (int i = 0; i < shoes::kItemCount; ++i) {
        // Buttons four apart share a slot: button 6 stands in slot 6 % 4 = 2 of the second page.
        buttons_[i] = createSprite(layer_, layout.button, placeOf(layout.slots[i % kPerPage]), 0);
        if (!buttons_[i]) {
            continue;
        }
        if (i >= kPerPage) {
            buttons_[i]->setScale(0);
        }
        const engine::Size size = buttons_[i]->contentSize();
        // The icon is a child of its button, so it shrinks and grows with it. With first at 15,
        // button 9 shows picture 24.
        icons_[i] = createSprite(buttons_[i], getFormatedString(iconFormat, first + i),
                                 size.width / 2, size.height / 2, 0);
    }
}

bool ShoesItemPager::tapPageDown(engine::Vec2 point) {
    if (!usable(pageDown_) || !hits(pageDown_, point)) {
        return false;
    }
    shoes::playVoice(kOtherButtonSound);
    setOpacity(pageUp_, kUsable);
    turnTo(page_ + 1);
    // turnTo has already updated page_, so this tests the page just reached. Spending the arrow
    // here stops a further tap from going past the last page.
    if (page_ == kLastPage) {
        setOpacity(pageDown_, kSpent);
    }
    return true;
}

bool ShoesItemPager::tapPageUp(engine::Vec2 point) {
    if (!usable(pageUp_) || !hits(pageUp_, point)) {
        return false;
    }
    shoes::playVoice(kOtherButtonSound);
    pageUp_->runAction(
        engine::Ease::create(engine::EaseKind::BounceOut,
                             engine::Sequence::create({engine::ScaleTo::create(0.2f, 0.9f),
                                                       engine::ScaleTo::create(0.1f, 1.0f)})));
    setOpacity(pageDown_, kUsable);
    turnTo(page_ - 1);
    if (page_ == 0) {
        setOpacity(pageUp_, kSpent);
    }
    return true;
}

// The new page's buttons grow after 0.2 s while the old page's shrink at once.
void ShoesItemPager::turnTo(int page) {
    const int old = page_;
    page_ = page;
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int i = page_ * kPerPage + slot;
        // The last page is not full: page 2 has buttons 8 and 9, and its slots 2 and 3 would give
        // 10 and 11.
        if (i < shoes::kItemCount && buttons_[i]) {
            buttons_[i]->stopAllActions();
            buttons_[i]->runAction(engine::Sequence::create(
                {engine::Delay::create(0.2f), engine::ScaleTo::create(0.2f, 1.0f)}));
        }
    }
    for (int slot = 0; slot < kPerPage; ++slot) {
        const int i = old * kPerPage + slot;
        if (i < shoes::kItemCount && buttons_[i]) {
            // Ends a growth still under way from a quick earlier turn, which would otherwise work
            // against the shrinking.
            buttons_[i]->stopAllActions();
            buttons_[i]->runAction(engine::ScaleTo::create(0.2f, 0.0f));
        }
    }
}

void ShoesItemPager::showFirstPage() {
    page_ = 0;
    for (int i = 0; i < shoes::kItemCount; ++i) {
        if (engine::Sprite* b = buttons_[i]) {
            // A page turn still under way would otherwise bring its buttons back.
            b->stopAllActions();
            // Set directly rather than animated, so the first page is in place at once, as a
            // change of tab needs.
            b->setScale(i < kPerPage ? 1.0f : 0.0f);
            shoes::setSelected(b, false);
        }
    }
    setOpacity(pageDown_, kUsable);
    setOpacity(pageUp_, kSpent);
}

// Changes the pictures only. The page and the selection stay, so a caller that switches tabs also
// calls showFirstPage.
void ShoesItemPager::setIcons(const char* iconFormat, int first) {
    for (int i = 0; i < shoes::kItemCount; ++i) {
        if (icons_[i]) {
            icons_[i]->setTexture(getFormatedString(iconFormat, first + i));
        }
    }
}
