#include "painting/SpriteFloodFillMask.h"

#include "common/SceneFactory.h"
#include "engine/render/Image.h"

using engine::Rgba;

SpriteFloodFillMask::SpriteFloodFillMask()
    : BrushRevealLayer({.spacing = 5,
                        .alphaAbove = 20,
                        .halfBrush = true,
                        .sound = "Nail paint.mp3",
                        .soundPause = 0.72f}) {}

engine::Scene* SpriteFloodFillMask::scene() {
    return createSceneWithLayer<SpriteFloodFillMask>();
}

bool SpriteFloodFillMask::init() {
    if (!BrushRevealLayer::init()) {
        return false;
    }
    brushSize_ = 1;
    return true;
}

void SpriteFloodFillMask::createTexture(engine::Sprite* base, const std::string& outline) {
    if (!placeBase(base, outline, kArraySize)) {
        return;
    }
    if (makeCanvas()) {
        // The base draws its outline child with it.
        for (engine::Node* child : base->children()) {
            child->setVisible(true);
        }
        if (engine::Image* image = drawIntoSource(base)) {
            mask_.readImage(*image, canvasWidth(), canvasHeight());
        }
        const CanvasView view = canvas();
        for (int x = 0; x < canvasWidth(); ++x) {
            for (int y = 0; y < canvasHeight(); ++y) {
                const Rgba m = mask_.at(x, y);
                view.put(x, y, {m.r, m.g, m.b, 0});
            }
        }
        uploadCanvas();
    }
    for (engine::Node* child : base->children()) {
        child->setVisible(false);
    }
    base->setVisible(false);
}

void SpriteFloodFillMask::Change_Texture(const std::string& file, engine::Rgb color, bool flag) {
    changeFlag_ = flag;
    readPicture(pictureSprite(file, &color), source_);
}

void SpriteFloodFillMask::ChangeMask(const std::string& file) {
    ClearTexture();
    readPicture(pictureSprite(file, nullptr), mask_);
}

void SpriteFloodFillMask::ClearTexture() {
    fillCanvas({255, 255, 255, 0});
    uploadCanvas();
}

void SpriteFloodFillMask::setBrushSize(float s) {
    BrushRevealLayer::setBrushSize(s);
    brushSize_ = s;
}

void SpriteFloodFillMask::readPicture(engine::Sprite* picture, Grid& grid) {
    if (!picture) {
        return;
    }
    addChild(picture);
    if (engine::Image* image = drawIntoSource(picture)) {
        grid.readImage(*image, canvasWidth(), canvasHeight());
    }
    picture->removeFromParent();
}

void SpriteFloodFillMask::paintStamp(const Stamp& stamp) {
    const CanvasView view = canvas();
    if (eraser_) {
        forEachBrushPixel(stamp, [this, view](int x, int y) {
            const Rgba mask = mask_.at(x, y);
            if (mask.a == 0) {
                view.put(x, y, mask);
            }
        });
        return;
    }
    forEachBrushPixel(stamp, [this, view](int x, int y) {
        if (mask_.at(x, y).a == 0) {
            view.put(x, y, source_.at(x, y));
        }
    });
}
