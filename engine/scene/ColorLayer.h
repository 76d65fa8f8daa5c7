#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

// A layer filled with one colour. The node colour and opacity are the fill; the size defaults to
// the window size.
class ColorLayer : public Layer {
  public:
    static ColorLayer* create(Rgba color);
    static ColorLayer* create(Rgba color, float width, float height);
    bool initWithColor(Rgba color, float width, float height);
    bool init() override;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;
};

}  // namespace engine
