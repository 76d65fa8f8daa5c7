#include "painting/SpriteFloodFill.h"

#include "common/SceneFactory.h"
#include "engine/render/Image.h"

using engine::Rgba;

namespace {

constexpr Rgba kClear{0, 0, 0, 0};

}  // namespace

SpriteFloodFill::SpriteFloodFill()
    : BrushRevealLayer({.spacing = 4,
                        .alphaAbove = 100,
                        .halfBrush = false,
                        .sound = "eraser 2.mp3",
                        .soundPause = 0.77f}) {}

engine::Scene* SpriteFloodFill::scene() {
    return createSceneWithLayer<SpriteFloodFill>();
}

void SpriteFloodFill::createTexture(engine::Sprite* base, const std::string& outline) {
    if (!placeBase(base, outline, kArraySize)) {
        return;
    }
    if (makeCanvas()) {
        source_.fill({255, 255, 255, 255});
        pattern_.fill(kClear);
        color_.fill(kClear);
        fillCanvas({255, 255, 255, 0});
        uploadCanvas();
    }
    base->setVisible(false);
}

void SpriteFloodFill::Change_Texture(const std::string& file, engine::Rgb color, bool isPattern) {
    isPattern_ = isPattern;
    engine::Sprite* picture = pictureSprite(file, isPattern ? nullptr : &color);
    if (!picture) {
        return;
    }
    addChild(picture);
    if (engine::Image* image = drawIntoSource(picture)) {
        source_.readImage(*image, canvasWidth(), canvasHeight());
    }
    // Only its pixels are kept; leaving the sprite would add one per call.
    picture->removeFromParent();
}

void SpriteFloodFill::paintStamp(const Stamp& stamp) {
    const CanvasView view = canvas();
    if (isPattern_) {
        forEachBrushPixel(stamp, [this, view](int x, int y) {
            Rgba& pattern = pattern_.at(x, y);
            const Rgba source = source_.at(x, y);
            if (pattern.a != 0) {
                pattern = kClear;
                view.put(x, y, color_.at(x, y));
            }
            if (source.a != 0) {
                pattern = source;
                view.put(x, y, source);
            }
        });
        return;
    }
    forEachBrushPixel(stamp, [this, view](int x, int y) {
        const Rgba pattern = pattern_.at(x, y);
        const Rgba source = source_.at(x, y);
        color_.at(x, y) = source;
        view.put(x, y, pattern.a != 0 ? getCode(pattern, source) : source);
    });
}
