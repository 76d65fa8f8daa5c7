/*
 * Runs a menu in which touching an item activates it at once. The handler set in initWithArray
 * passes a new touch to touchBegan, which selects and activates the item under it; touchMoved
 * shifts the selection, and touchEnded activates the selected item again if isTap agrees.
 * Cancelling, leaving the scene or a lost touch end goes through endTracking, which deselects
 * without activating.
 */
#include "toolkit/MenuPanel.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <new>

#include "engine/director/Director.h"
#include "engine/events/Touch.h"
#include "engine/events/TouchListener.h"

namespace {

// x truncated toward zero, clamped to the int range.
int32_t wholeUnits(float x) {
    const double t = std::trunc(static_cast<double>(x));
    // Written as a negated comparison so that NaN also lands here. Ordinary values lose their
    // fraction: -7.9 becomes -7.
    if (!(t > INT32_MIN)) {
        return INT32_MIN;
    }
    return t < INT32_MAX ? static_cast<int32_t>(t) : INT32_MAX;
}

}  // namespace

MenuPanel* MenuPanel::create(engine::MenuItem* item, ...) {
    va_list args;
    va_start(args, item);
    MenuPanel* panel = createWithItems(item, args);
    va_end(args);
    return panel;
}

MenuPanel* MenuPanel::createWithItems(engine::MenuItem* firstItem, va_list args) {
    std::vector<engine::MenuItem*> items;
    // The null item is the only end mark; without it va_arg would read past the arguments. A null
    // first item gives an empty menu.
    for (engine::MenuItem* item = firstItem; item != nullptr;
         item = va_arg(args, engine::MenuItem*)) {
        items.push_back(item);
    }
    return createWithArray(items);
}

MenuPanel* MenuPanel::createWithArray(const std::vector<engine::MenuItem*>& items) {
    auto* panel = new (std::nothrow) MenuPanel();
    // If the allocation failed, panel is null and && skips the initialisation.
    return engine::autoreleaseIfInitialised(panel, panel && panel->initWithArray(items));
}

MenuPanel* MenuPanel::create() {
    return createWithArray({});
}

bool MenuPanel::initWithArray(const std::vector<engine::MenuItem*>& items) {
    if (!initWithItems(items)) {
        return false;
    }
    engine::TouchListener* listener = touchListener();
    listener->setSwallowTouches(false);
    listener->onBegan = [this](engine::Touch* touch, engine::Event*) {
        if (tracking_ && !touchListener()->claims(trackedTouch_)) {
            endTracking();  // the dispatcher dropped the end of the tracked touch
        }
        if (!touchBegan(touch->location())) {
            return false;
        }
        trackedTouch_ = touch->id();
        return true;
    };
    return true;
}

bool MenuPanel::touchBegan(engine::Vec2 location) {
    touchPoint_ = location;
    beginX_ = wholeUnits(location.x);
    // One finger at a time: a second touch is refused while the first is tracked.
    if (tracking_ || !acceptsTouches()) {
        return false;
    }
    engine::MenuItem* item = itemForTouch(location);
    if (item == nullptr) {
        return false;
    }
    engine::Retained<MenuPanel> keep(this);  // the item's callback may remove the panel
    // The state is set before activate, so if the callback takes the panel off the scene, onExit
    // can clear it.
    selected_ = item;
    tracking_ = true;
    item->selected();
    item->activate();
    return true;
}

void MenuPanel::touchMoved(engine::Vec2 location) {
    touchPoint_ = location;
    movedX_ = wholeUnits(location.x);
    engine::MenuItem* item = itemForTouch(location);
    // Acting only on a change avoids deselecting and reselecting the same item on every move.
    if (item != selected_.get()) {
        select(item);
    }
}

void MenuPanel::select(engine::MenuItem* item) {
    if (selected_) {
        selected_->unselected();
    }
    selected_ = item;
    if (selected_) {
        selected_->selected();
    }
}

void MenuPanel::touchEnded(engine::Vec2 location) {
    endPoint_ = location;
    endX_ = wholeUnits(location.x);
    engine::Retained<MenuPanel> keep(this);  // the item's callback may remove the panel
    // The local reference keeps the item alive after selected_ is cleared.
    if (engine::Retained<engine::MenuItem> item = selected_) {
        selected_.reset();
        item->unselected();
        if (isTap(beginX_, endX_, location.x)) {
            item->activate();
        }
    }
    tracking_ = false;
}

void MenuPanel::touchCancelled() {
    endTracking();
}

void MenuPanel::onExit() {
    endTracking();
    engine::Menu::onExit();
}

void MenuPanel::endTracking() {
    if (selected_) {
        selected_->unselected();
        selected_.reset();
    }
    tracking_ = false;
}

bool MenuPanel::isTap(int32_t beginX, int32_t endX, float glX) {
    // Widened to 64 bits because the difference of two clamped extremes overflows 32.
    const int64_t dx = static_cast<int64_t>(endX) - beginX;
    if (dx == 0) {
        return true;
    }
    if (std::llabs(dx) > 9) {
        return false;
    }
    // A window 1536 wide gives unit 2, so small travel counts only for a lift strictly between 200
    // and 1400.
    const float unit = engine::Director::instance().windowSize().width / 768;
    return unit * 100 < glX && glX < unit * 700;
}
