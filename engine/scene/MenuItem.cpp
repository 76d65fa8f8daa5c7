/*
 * Implements a tappable node that holds two flags and a callback. The hit test maps the world
 * point into the item's own space, so the scale, rotation and skew of the item and its ancestors
 * count.
 */
#include "engine/scene/MenuItem.h"

#include <new>

#include "engine/base/Retained.h"

namespace engine {

MenuItem* MenuItem::create(Callback callback) {
    auto* item = new (std::nothrow) MenuItem();
    if (item) {
        item->callback_ = std::move(callback);
    }
    return autoreleaseIfInitialised(item, item && item->init());
}

bool MenuItem::init() {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void MenuItem::setEnabled(bool enabled) {
    enabled_ = enabled;
}

void MenuItem::selected() {
    selected_ = true;
}

void MenuItem::unselected() {
    selected_ = false;
}

void MenuItem::activate() {
    if (!enabled_ || !callback_) {
        return;
    }
    // The callback may remove the item (or its whole scene) from the tree.
    Retained<MenuItem> keep(this);
    // Runs a copy, so a callback that calls setCallback on this item does not destroy itself
    // mid-call.
    Callback callback = callback_;
    callback(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
    const Size size = contentSize();
    return Rect(0, 0, size.width, size.height).containsPoint(toNodeSpace(worldPoint));
}

}  // namespace engine
