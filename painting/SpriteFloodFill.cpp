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

// Both rules give the same pixels however many of the move's stamps reach a pixel: the pattern
// rule ends on the source wherever the source is opaque and on the colour elsewhere.
void SpriteFloodFill::paintRow(int y, int from, int to, const uint8_t* covered) {
    Rgba* canvas = canvasRow(y);
    Rgba* pattern = pattern_.row(y);
    Rgba* color = color_.row(y);
    const Rgba* source = source_.row(y);
    if (isPattern_) {
        for (int x = from; x < to; ++x) {
            if (!covered[x]) {
                continue;
            }
            if (pattern[x].a != 0) {
                pattern[x] = kClear;
                canvas[x] = color[x];
            }
            if (source[x].a != 0) {
                pattern[x] = source[x];
                canvas[x] = source[x];
            }
        }
        return;
    }
    for (int x = from; x < to; ++x) {
        if (covered[x]) {
            color[x] = source[x];
            canvas[x] = pattern[x].a != 0 ? getCode(pattern[x], source[x]) : source[x];
        }
    }
}
