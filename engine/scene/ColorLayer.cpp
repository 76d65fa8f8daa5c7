/*
 * Fills the layer's content rectangle with one colour. The fill has no field of its own:
 * initWithColor() splits it into node colour and node opacity, and draw() reads both back in their
 * displayed form, so later changes to either show in the next quad.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/director/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"

namespace engine {

ColorLayer* ColorLayer::create(Rgba color) {
    const Size window = Director::instance().windowSize();
    return create(color, window.width, window.height);
}

ColorLayer* ColorLayer::create(Rgba color, float width, float height) {
    auto* layer = new (std::nothrow) ColorLayer();
    return autoreleaseIfInitialised(layer, layer && layer->initWithColor(color, width, height));
}

bool ColorLayer::init() {
    const Size window = Director::instance().windowSize();
    // Alpha 0 makes a layer from plain init() invisible until its opacity is raised.
    return initWithColor({0, 0, 0, 0}, window.width, window.height);
}

bool ColorLayer::initWithColor(Rgba color, float width, float height) {
    if (!Layer::init()) {
        return false;
    }
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    // Must follow Layer::init(), which sets the window size and would overwrite this one.
    setContentSize({width, height});
    return true;
}

void ColorLayer::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    const Rgb c = displayedColor();
    const Quad quad = Quad::make(nodeToWorld, Rect(Vec2(), contentSize()), 0, 0, 1, 1,
                                 {c.r, c.g, c.b, displayedOpacity()});
    // The colour channels are not multiplied by the opacity, hence the straight-alpha blend.
    const QuadMaterial material{nullptr,
                                ShaderCache::instance().program(ShaderCache::kPositionColor),
                                nullptr, BlendFunc::straight()};
    renderer.drawQuad(quad, material, globalZOrder());
}

}  // namespace engine
