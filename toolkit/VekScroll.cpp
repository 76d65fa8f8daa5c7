/*
 * Builds a strip of menu items that can be dragged, thrown and snapped back to its ends. init()
 * gives each item a hidden badge, lines the items up and derives half the strip's length, from
 * which both end positions follow. The touch handlers share lastTouch_, the last deltas and
 * inBand_: a touch records its start, moves shift the menu, and the release either returns an
 * overshot menu or throws it on. The other methods use menu_ unchecked, so init() must have
 * succeeded first.
 */
#include "toolkit/VekScroll.h"

#include <new>

#include "common/DesignScale.h"
#include "engine/actions/Ease.h"
#include "engine/actions/MoveTo.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/PictureItem.h"
#include "toolkit/VekScrollingMenu.h"

namespace {

constexpr const char* kBadgePicture = "Icon-Small.png";
constexpr int kBadgeZ = 10;

engine::Size window() {
    return engine::Director::instance().windowSize();
}

}  // namespace

VekScroll* VekScroll::create(const std::vector<engine::MenuItem*>& items, int padding,
                             engine::Vec2 position, SlideDirection1 direction) {
    auto* scroll = new (std::nothrow) VekScroll();
    return engine::autoreleaseIfInitialised(
        scroll, scroll && scroll->init(items, padding, position, direction));
}

bool VekScroll::init(const std::vector<engine::MenuItem*>& items, int padding,
                     engine::Vec2 position, SlideDirection1 direction) {
    if (!Layer::init()) {
        return false;
    }
    padding_ = static_cast<float>(padding);
    direction_ = direction;
    anchor_ = position;
    scrollingOff_ = false;
    for (engine::MenuItem* item : items) {
        // A null entry gets no badge, so badge indices count the non-null items only.
        if (!item) {
            continue;
        }
        const engine::Size size = item->contentSize();
        // Overwritten for each item: the last one's size stands for all in the strip length and
        // the touch band, which therefore suit items of equal size.
        itemWidth_ = SX() * (size.width + 10);
        itemHeight_ = SY() * size.height;
        engine::PictureItem* badge = engine::PictureItem::create(kBadgePicture, kBadgePicture);
        if (!badge) {
            return false;
        }
        badge->setPosition(size.width / 2, size.height / 2);
        item->addChild(badge, kBadgeZ);
        badge->setVisible(false);
        badges_.push_back(badge);
    }
    count_ = static_cast<float>(badges_.size());
    menu_ = VekScrollingMenu::createWithArray(items);
    if (!menu_) {
        return false;
    }
    if (direction_ == SlideDirection1::Vertical) {
        // Five items of scaled height 100 with padding 20 give (500 + 100) / 2 = 300.
        halfDown_ = (itemHeight_ * count_ + count_ * padding_) / 2;
        menu_->alignItemsVerticallyWithPadding(padding_);
        // Treats the menu's position as the middle of the strip: with a window height of 800 and
        // halfDown_ = 600, y = 200 puts the strip's top at 800, the window's top edge.
        menu_->setPosition(anchor_.x, window().height - halfDown_);
    } else {
        halfAcross_ = (itemWidth_ * count_ + count_ * padding_) / 2;
        menu_->alignItemsHorizontallyWithPadding(padding_);
        // The horizontal strip starts with its left end at x = 0.
        menu_->setPosition(halfAcross_, anchor_.y);
    }
    addChild(menu_);

    listener_ = engine::TouchListener::create();
    listener_->onBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener_->onMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // The callbacks capture this, so the listener must not outlive the layer; onExit() removes it.
    engine::Director::instance().eventDispatcher().addListener(listener_, this);
    return true;
}

// Goes straight to the far end, not one screen on. For a window height of 800 and halfDown_ = 600
// the menu moves to y = 600, where the strip's bottom meets the window's bottom.
void VekScroll::moveToNextPage() {
    if (direction_ == SlideDirection1::Vertical) {
        moveMenu(0.1f, {anchor_.x, halfDown_});
    } else {
        moveMenu(0.1f, {window().width - halfAcross_, anchor_.y});
    }
}

void VekScroll::moveToPreviousPage() {
    if (direction_ == SlideDirection1::Vertical) {
        moveMenu(0.1f, {anchor_.x, window().height - halfDown_});
    } else {
        moveMenu(0.1f, {halfAcross_, anchor_.y});
    }
}

// Has the same destination as moveToPreviousPage(), but with a duration too short to be seen as a
// slide.
void VekScroll::resetPosition() {
    if (direction_ == SlideDirection1::Vertical) {
        moveMenu(0.001f, {anchor_.x, window().height - halfDown_});
    } else {
        moveMenu(0.001f, {halfAcross_, anchor_.y});
    }
}

void VekScroll::applyHidden(bool hidden) {
    menu_->setVisible(!hidden);
}

// Blocks dragging as well as the menu itself, whereas offScrolling() leaves the menu enabled.
void VekScroll::touchOff(bool off) {
    touchOff_ = off;
    menu_->setEnabled(!off);
}

void VekScroll::offScrolling(bool off) {
    scrollingOff_ = off;
}

engine::MenuItem* VekScroll::badge(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= badges_.size()) {
        return nullptr;
    }
    return badges_[static_cast<size_t>(index)];
}

// Positions here start at 1 and include both ends: addLock(1, 3) shows badges 0 to 2. Positions
// without a badge are ignored.
void VekScroll::addLock(int from, int to) {
    for (int i = from; i <= to; ++i) {
        if (engine::MenuItem* b = badge(i - 1)) {
            b->setVisible(true);
        }
    }
}

// Takes an index starting at 0, unlike addLock().
void VekScroll::removeLock(int index) {
    if (engine::MenuItem* b = badge(index)) {
        b->setVisible(false);
    }
}

void VekScroll::removeLocks() {
    for (engine::MenuItem* b : badges_) {
        b->setVisible(false);
    }
}

void VekScroll::onExit() {
    engine::Director::instance().eventDispatcher().removeListenersForNode(this);
    Layer::onExit();
}

void VekScroll::moveMenu(float duration, engine::Vec2 to) {
    menu_->runAction(engine::MoveTo::create(duration, to));
}

// Tests the coordinate across the scrolling direction. A reach of 0.5 makes the band one item wide
// and 1.0 makes it two: around anchor 300 with item width 100, that is 250 to 350 or 200 to 400.
bool VekScroll::inBand(engine::Vec2 point, float reach) {
    const bool vertical = direction_ == SlideDirection1::Vertical;
    const float centre = vertical ? anchor_.x : anchor_.y;
    const float half = (vertical ? itemWidth_ : itemHeight_) * reach;
    bandLow_ = centre - half;
    bandHigh_ = centre + half;
    const float across = vertical ? point.x : point.y;
    return across >= bandLow_ && across <= bandHigh_;
}

bool VekScroll::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    const engine::Vec2 point = toNodeSpace(touch->location());
    if (inBand(point, 0.5f)) {
        inBand_ = true;
    }
    lastTouch_ = point;
    return true;
}

void VekScroll::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (touchOff_ || !inBand_ || scrollingOff_) {
        return;
    }
    const engine::Vec2 point = toNodeSpace(touch->location());
    // Set before the band test, so a move that leaves the band still counts for the throw at
    // release. lastTouch_ then stays at the last point inside, and the next delta is measured from
    // there.
    lastDeltaX_ = lastTouch_.x - point.x;
    lastDeltaY_ = lastTouch_.y - point.y;
    if (!inBand(point, 0.5f)) {
        return;
    }
    engine::Vec2 at = menu_->position();
    if (direction_ == SlideDirection1::Vertical) {
        at.y += point.y - lastTouch_.y;
    } else {
        at.x += point.x - lastTouch_.x;
    }
    menu_->setPosition(at);
    lastTouch_ = point;
}

void VekScroll::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (scrollingOff_) {
        return;
    }
    const engine::Vec2 point = toNodeSpace(touch->location());
    // The release is judged with the wider band, so a finger that has drifted slightly can still
    // throw the menu.
    const bool band = inBand(point, 1.0f);
    const engine::Vec2 at = menu_->position();
    if (direction_ == SlideDirection1::Horizontal) {
        // Overshoot is handled before any throw. With a window width of 800 and halfAcross_ = 600,
        // the menu may rest between x = 200 and 600; 650 goes back to 600 and 150 to 200.
        if (at.x > halfAcross_) {
            moveToPreviousPage();
        } else if (at.x < window().width - halfAcross_) {
            moveToNextPage();
        } else if (band) {
            throwMenu(lastDeltaX_, true);
        }
    } else {
        if (at.y > halfDown_) {
            moveToNextPage();
        } else if (at.y < window().height - halfDown_) {
            moveToPreviousPage();
        } else if (band) {
            throwMenu(lastDeltaY_, false);
        }
    }
    // Cleared so that a following tap without movement does not repeat this throw.
    lastDeltaX_ = lastDeltaY_ = 0;
    inBand_ = false;
}

void VekScroll::throwMenu(float delta, bool horizontal) {
    // A last step of 10 units or less is no throw.
    if (delta <= 10 && delta >= -10) {
        return;
    }
    engine::Vec2 to = menu_->position();
    (horizontal ? to.x : to.y) -= 3 * delta;
    menu_->runAction(
        engine::Ease::create(engine::EaseKind::BackOut, engine::MoveTo::create(0.2f, to)));
}
