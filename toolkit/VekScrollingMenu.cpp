/*
 * Keeps one menu item selected under the finger and decides at release whether it fires. A touch
 * that lands on an item starts the selection, moves pass it on to whatever lies under the finger,
 * possibly nothing, and a lift or cancel ends it. The handlers share the start x, the last moved x
 * and the last point, which firesAt() and touchCancelled() read.
 */
#include "toolkit/VekScrollingMenu.h"

#include <new>

#include "common/DesignScale.h"
#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"

VekScrollingMenu* VekScrollingMenu::create() {
    return createWithArray({});
}

VekScrollingMenu* VekScrollingMenu::createWithItems(const std::vector<engine::MenuItem*>& items) {
    return createWithArray(items);
}

VekScrollingMenu* VekScrollingMenu::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* menu = new (std::nothrow) VekScrollingMenu();
    return engine::autoreleaseIfInitialised(menu, menu && menu->initWithArray(items));
}

bool VekScrollingMenu::initWithArray(const std::vector<engine::MenuItem*>& items) {
    if (!initWithItems(items)) {
        return false;
    }
    // The strip underneath drags on the same touches.
    touchListener()->setSwallowTouches(false);
    window_ = engine::Director::instance().windowSize();
    return true;
}

// Refused while an item is still selected, so a second touch cannot take the selection over.
bool VekScrollingMenu::touchBegan(engine::Vec2 location) {
    if (selected_ || !acceptsTouches()) {
        return false;
    }
    engine::MenuItem* item = itemForTouch(location);
    if (!item) {
        return false;
    }
    lastPoint_ = location;
    beganX_ = location.x;
    select(item);
    return true;
}

void VekScrollingMenu::touchMoved(engine::Vec2 location) {
    lastPoint_ = location;
    movedX_ = location.x;
    // Null once the finger leaves the items: nothing is selected then, but a later move can still
    // pick an item up.
    engine::MenuItem* item = itemForTouch(location);
    if (item != selected_.get()) {
        if (selected_) {
            selected_->unselected();
        }
        select(item);
    }
}

void VekScrollingMenu::touchEnded(engine::Vec2 location) {
    // The local copy outlives the reset, so selected_ is already empty when activate() runs.
    engine::Retained<engine::MenuItem> item = selected_;
    selected_.reset();
    if (!item) {
        return;
    }
    item->unselected();
    if (firesAt(location.x)) {
        item->activate();
    }
}

void VekScrollingMenu::touchCancelled() {
    touchEnded(lastPoint_);
}

bool VekScrollingMenu::firesAt(float endX) const {
    const float centre = window_.width / 2;
    const bool nearCentre = endX > centre - 200 * SX() && endX < centre + 200 * SX();
    // With a centre of 500 and SX() of 1 the band is 300 to 700, ends excluded. A touch from 480
    // moved right fires at 490 (10 travelled) but not at 500 (20).
    if (movedX_ > beganX_) {
        return endX - beganX_ < 15 && nearCentre;
    }
    if (movedX_ < beganX_) {
        return beganX_ - endX < 15 && nearCentre;
    }
    return true;
}

void VekScrollingMenu::select(engine::MenuItem* item) {
    selected_ = item;
    if (item) {
        item->selected();
    }
}
