/*
 * Lets a touch pick a menu item, shows it selected while the touch is over it, and activates it if
 * the touch ends there. Callbacks set up in initWithItems() pass touch locations to the touch
 * methods. These share selectedItem_: touchBegan() sets it and refuses a touch while it is set,
 * and endTracking() clears it when the touch ends or is cancelled or the menu leaves the stage.
 * The align methods only place the children around the menu's origin.
 */
#include "engine/scene/Menu.h"

#include <new>

#include "engine/director/Director.h"
#include "engine/events/TouchListener.h"
#include "engine/ui/ListenerBinding.h"
#include "engine/ui/ScrollView.h"

namespace engine {

Menu* Menu::create(const std::vector<MenuItem*>& items) {
    auto* menu = new (std::nothrow) Menu();
    return autoreleaseIfInitialised(menu, menu && menu->initWithItems(items));
}

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) {
        return false;
    }
    const Size window = Director::instance().windowSize();
    setPosition(window.width / 2, window.height / 2);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    int z = 0;
    for (MenuItem* item : items) {
        // Null items are skipped and use up no z value; the rest keep the order of the list.
        if (item) {
            addChild(item, z++);
        }
    }
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onBegan = [this](Touch* touch, Event*) {
        // A touch whose end the dispatcher dropped is tracked no longer.
        if (selectedItem_ && !listener_->claims(trackedTouch_)) {
            endTracking();
        }
        trackedTouch_ = touch->id();
        return touchBegan(touch->location());
    };
    listener->onMoved = [this](Touch* touch, Event*) { touchMoved(touch->location()); };
    listener->onEnded = [this](Touch* touch, Event*) { touchEnded(touch->location()); };
    listener->onCancelled = [this](Touch*, Event*) { touchCancelled(); };
    listener_ = listener;
    return true;
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at -padding cancels the one gap too many that the loop adds. Heights of 30 and 50
    // with padding 10 give 90, so y starts at 45 and the centres land at 30 and -20.
    float height = -padding;
    for (Node* child : children()) {
        height += child->contentSize().height * child->scaleY() + padding;
    }
    float y = height / 2;
    for (Node* child : children()) {
        const float h = child->contentSize().height * child->scaleY();
        child->setPosition(0, y - h / 2);
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : children()) {
        width += child->contentSize().width * child->scaleX() + padding;
    }
    // Runs left to right from the negative half: widths of 30 and 50 with padding 10 start at -45
    // and put the centres at -30 and 20.
    float x = -width / 2;
    for (Node* child : children()) {
        const float w = child->contentSize().width * child->scaleX();
        child->setPosition(x + w / 2, 0);
        x += w + padding;
    }
}

bool Menu::acceptsTouches() const {
    if (!enabled_ || !isVisible()) {
        return false;
    }
    // A node's own flag says nothing about its ancestors, and one hidden ancestor hides the menu,
    // so the whole chain is walked.
    for (const Node* up = parent(); up; up = up->parent()) {
        if (!up->isVisible()) {
            return false;
        }
    }
    return true;
}

MenuItem* Menu::itemForTouch(Vec2 worldPoint) const {
    if (!ScrollView::isWorldPointShown(this, worldPoint)) {
        return nullptr;
    }
    const std::vector<Node*>& items = children();
    // Goes from the last child to the first, so where items overlap the later one gets the touch.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item && item->isVisible() && item->isEnabled() &&
            item->containsWorldPoint(worldPoint)) {
            return item;
        }
    }
    return nullptr;
}

bool Menu::touchBegan(Vec2 location) {
    if (selectedItem_ || !acceptsTouches()) {
        return false;
    }
    MenuItem* item = itemForTouch(location);
    if (!item) {
        return false;
    }
    selectedItem_ = item;
    item->selected();
    return true;
}

void Menu::touchMoved(Vec2 location) {
    if (!selectedItem_) {
        return;
    }
    // Sliding off unselects the item but keeps it tracked, so sliding back selects it again;
    // another item under the touch is not picked up.
    if (itemForTouch(location) == selectedItem_.get()) {
        selectedItem_->selected();
    } else {
        selectedItem_->unselected();
    }
}

void Menu::touchEnded(Vec2 location) {
    // This second reference keeps the item alive after endTracking() drops the member and while
    // activate() runs.
    Retained<MenuItem> item = selectedItem_;
    const bool over = item && itemForTouch(location) == item.get();
    // Tracking ends before activate(), so whatever the item triggers finds no selection left in
    // the menu.
    endTracking();
    if (over) {
        item->activate();
    }
}

void Menu::touchCancelled() {
    endTracking();
}

void Menu::onExit() {
    // The menu may leave in the middle of a touch; without this the item would stay selected and
    // touchBegan() would refuse the next touch.
    endTracking();
    Layer::onExit();
}

void Menu::endTracking() {
    if (selectedItem_) {
        selectedItem_->unselected();
        selectedItem_.reset();
    }
}

void Menu::onEnter() {
    bindListener(listener_.get(), this);
    Layer::onEnter();
}

}  // namespace engine
