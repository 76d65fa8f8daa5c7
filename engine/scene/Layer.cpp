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

void Layer::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
}

void Layer::setKeypadEnabled(bool enabled) {
    keypadEnabled_ = enabled;
}

}  // namespace engine
