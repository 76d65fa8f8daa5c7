/*
 * Sets up a window-sized node and switches its default touch and key listeners. Each setter acts
 * only when its flag changes, then hands its own listener slot to switchDefaultListener(), which
 * takes out the old listener before it makes a new one.
 */
#include "engine/scene/Layer.h"

#include "engine/director/Director.h"

namespace engine {

Layer* Layer::create() {
    auto* layer = new (std::nothrow) Layer();
    return autoreleaseIfInitialised(layer, layer && layer->init());
}

bool Layer::init() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().windowSize());
    return true;
}

namespace {

// Adds a fresh handler-less listener (it claims nothing and calls nothing) or removes the old one.
template <typename T>
void switchDefaultListener(Retained<T>& listener, bool enabled, Node* node) {
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    if (listener) {
        // The dispatcher is told first, while the slot still holds the listener and the pointer is
        // valid.
        dispatcher.removeListener(listener.get());
        listener.reset();
    }
    if (enabled) {
        listener = T::create();
        dispatcher.addListener(listener.get(), node);
    }
}

}  // namespace

void Layer::setTouchEnabled(bool enabled) {
    if (enabled != touchEnabled_) {
        touchEnabled_ = enabled;
        switchDefaultListener(touchListener_, enabled, this);
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (enabled != keypadEnabled_) {
        keypadEnabled_ = enabled;
        switchDefaultListener(keyListener_, enabled, this);
    }
}

}  // namespace engine
