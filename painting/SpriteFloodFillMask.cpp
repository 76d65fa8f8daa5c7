/*
 * Keeps a mask grid and a source grid beside the canvas of the base layer and decides, pixel by
 * pixel, what a brush stroke writes. createTexture makes the canvas and fills the mask from the
 * rendered base, ChangeMask replaces the mask, and Change_Texture fills the source; paintRow then
 * combines the two. Pictures are read at the canvas size, so createTexture comes before the calls
 * that load them.
 */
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
            // Shown for the capture only, so that their pixels get into the mask; the loop after
            // the canvas block hides them again.
            child->setVisible(true);
        }
        if (engine::Image* image = drawIntoSource(base)) {
            mask_.readImage(*image, canvasWidth(), canvasHeight());
        }
        for (int y = 0; y < canvasHeight(); ++y) {
            Rgba* canvas = canvasRow(y);
            const Rgba* mask = mask_.row(y);
            for (int x = 0; x < canvasWidth(); ++x) {
                // Alpha 0 keeps the canvas invisible at first: a mask pixel (200, 40, 40, 255)
                // starts as (200, 40, 40, 0).
                canvas[x] = {mask[x].r, mask[x].g, mask[x].b, 0};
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
    // A picture that is null or cannot be drawn leaves the grid with its former pixels.
    if (!picture) {
        return;
    }
    addChild(picture);
    if (engine::Image* image = drawIntoSource(picture)) {
        grid.readImage(*image, canvasWidth(), canvasHeight());
    }
    picture->removeFromParent();
}

void SpriteFloodFillMask::paintRow(int y, int from, int to, const uint8_t* covered) {
    Rgba* canvas = canvasRow(y);
    const Rgba* mask = mask_.row(y);
    const Rgba* source = source_.row(y);
    for (int x = from; x < to; ++x) {
        // Only alpha exactly 0 lets the brush through; a mask pixel with alpha 1 already blocks
        // it.
        if (covered[x] && mask[x].a == 0) {
            // The mask's alpha is 0 here, so copying the mask pixel makes the canvas transparent
            // again.
            canvas[x] = eraser_ ? mask[x] : source[x];
        }
    }
}
