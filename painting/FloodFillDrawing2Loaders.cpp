/*
 * Loads pictures for the painting canvas by drawing sprites into render textures and reading the
 * pixels back. createTexture builds the canvas: canvasPixels_ is the texture's own buffer, canvas_
 * a second copy, and source_ holds the pixels that strokes copy in. Choosing a colour or picture
 * therefore replaces source_, and the canvas stays as it is until a stroke runs. createTexture
 * must come before the other picture loads, since loadPicture gives up while its target texture is
 * missing.
 */
#include "painting/FloodFillDrawing2.h"

#include <cstdlib>
#include <cstring>

#include "common/DesignScale.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "painting/FloodFillDrawing2Internal.h"
#include "painting/PictureCapture.h"

using engine::Rgba;
using engine::Vec2;
using namespace facecanvas;

// The two dot masks come from one picture at different scales, so DrawUsingBrush marks a smaller
// dab than DrawUsingTexture although both walk the box of dotSprite_.
void FloodFillDrawing2::BufferAllocation() {
    captureMask("Pencil_Brush.png", 0.6f * S(), pencilMask_);
    captureMask("Brush_Dot.png", S(), dotMask_);
    captureMask("Brush_Dot.png", 0.7f * S(), smallDotMask_);
    if (cursor_) {
        cursor_->setVisible(false);
    }
}

// The mask keeps the picture's whole unscaled area; the scaled brush sits in its corner.
void FloodFillDrawing2::captureMask(const std::string& file, float scale, Mask& mask) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // A missing file leaves the mask as it was.
    if (!sprite) {
        return;
    }
    sprite->setScale(scale);
    sprite->setPosition(0, 0);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setFlippedY(true);
    addChild(sprite, 0, kMaskTag);
    // Content size ignores the scale: with S() = 1, a 50x50 pencil picture gives a 50x50 mask
    // whose brush fills about 30x30 of it.
    const int w = truncated(sprite->contentSize().width);
    const int h = truncated(sprite->contentSize().height);
    if (w > kMaskSize || h > kMaskSize) {
        engine::log("Brush mask \"%s\" of %dx%d is clipped to %dx%d", file.c_str(), w, h, kMaskSize,
                    kMaskSize);
    }
    if (engine::Image* image =
            PictureCapture::draw(engine::RenderTexture::create(w, h), sprite, false)) {
        mask.readImage(*image, w, h);
    }
    removePictures(kMaskTag);
}

void FloodFillDrawing2::removePictures(int tag) {
    // Several children may carry one tag, so removal repeats until none is found.
    while (getChildByTag(tag)) {
        removeChildByTag(tag);
    }
}

// Returns null if the render texture can't be made, and callers must allow for that. The texture
// starts hidden because it is a drawing target; createTexture shows the overlay again.
engine::RenderTexture* FloodFillDrawing2::addCanvasTexture(engine::PixelFormat format,
                                                           engine::Size size) {
    engine::RenderTexture* texture =
        engine::RenderTexture::create(truncated(size.width), truncated(size.height), format);
    if (texture) {
        texture->setPosition(size.width / 2, size.height / 2);
        texture->setVisible(false);
        addChild(texture);
    }
    return texture;
}

void FloodFillDrawing2::createTexture(const std::string& background) {
    canvasSize_ = engine::Size(kCanvasWidth, kCanvasHeight);
    // workTexture_ stands for the whole set: once it exists, later calls reuse the render textures
    // and rebuild just the canvas.
    if (!workTexture_) {
        workTexture_ = addCanvasTexture(engine::PixelFormat::RGBA8888, canvasSize_);
        pictureTexture_ = addCanvasTexture(engine::PixelFormat::RGBA8888, canvasSize_);
        tintTexture_ = addCanvasTexture(engine::PixelFormat::RGBA8888, canvasSize_);
        const engine::Size window = engine::Director::instance().windowSize();
        overlay_ = addCanvasTexture(engine::PixelFormat::RGBA4444, window);
        if (overlay_) {
            overlay_->setVisible(true);
            overlay_->setLocalZOrder(100);
        }
    }
    engine::Sprite* picture = engine::Sprite::create(background);
    if (!picture) {
        return;
    }
    picture->setScale(SX(), SY());
    picture->setPosition(0, 0);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setFlippedY(true);
    addChild(picture);
    engine::Image* image = PictureCapture::draw(workTexture_, picture, false);
    // Another size would not fit the fixed row length used to index canvasPixels_, so the previous
    // canvas stays in place.
    if (!image || image->width() != kCanvasWidth || image->height() != kCanvasHeight) {
        return;
    }
    const std::size_t bytes = image->data().size();
    void* buffer = std::malloc(bytes);
    MutableTexture* texture = buffer
                                  ? MutableTexture::create(buffer, engine::PixelFormat::RGBA8888,
                                                           kCanvasWidth, kCanvasHeight, canvasSize_)
                                  : nullptr;
    if (!texture) {
        // A failed create has not taken the buffer, so it is freed here. After success the
        // texture's destructor frees it, and canvasPixels_ is valid only while that texture lives.
        std::free(buffer);
        return;
    }
    // The texture was created over uninitialised memory, so the pixels must be filled in and
    // uploaded before the sprite shows them.
    std::memcpy(buffer, image->data().data(), bytes);
    texture->apply();
    canvasTexture_ = texture;
    canvasPixels_ = static_cast<Rgba*>(buffer);
    canvas_.readImage(*image, kCanvasWidth, kCanvasHeight);
    source_.readImage(*image, kCanvasWidth, kCanvasHeight);
    if (canvasSprite_) {
        canvasSprite_->removeFromParent();
    }
    canvasSprite_ = engine::Sprite::createWithTexture(texture);
    canvasSprite_->setPosition(0, 0);
    canvasSprite_->setAnchorPoint(Vec2(0, 0));
    canvasSprite_->setFlippedY(true);
    addChild(canvasSprite_);
}

// Returns the target's pixels, or null if the target or file is missing or the drawing fails;
// callers then leave their buffers untouched. The sprite stays a child under kPictureTag until the
// next load removes it.
engine::Image* FloodFillDrawing2::loadPicture(const std::string& file,
                                              engine::RenderTexture* target, bool flipped,
                                              const Rgba* tint) {
    engine::TextureCache::instance().removeUnused();
    removePictures(kPictureTag);
    engine::Sprite* picture = target ? engine::Sprite::create(file) : nullptr;
    if (!picture) {
        return nullptr;
    }
    picture->setScale(SX(), SY());
    picture->setPosition(0, 0);
    picture->setAnchorPoint(Vec2(0, 0));
    picture->setFlippedY(flipped);
    if (tint) {
        picture->setColor({tint->r, tint->g, tint->b});
        picture->setOpacity(tint->a);
    }
    addChild(picture, 0, kPictureTag);
    // Never cleared: the picture lands on whatever earlier loads left there.
    engine::Image* image = PictureCapture::draw(target, picture, false);
    lockInput();
    return image;
}

// eraserBackground_ takes the picture along with source_; the overload with a colour leaves
// eraserBackground_ alone.
void FloodFillDrawing2::Change_Texture(const std::string& file) {
    if (cursor_) {
        cursor_->setScale(0.5f * S());
    }
    engine::TextureCache::instance().addImage("Crayon_Brush.png");
    if (engine::Image* image = loadPicture(file, pictureTexture_, true, nullptr)) {
        source_.readImage(*image, kCanvasWidth, kCanvasHeight);
        eraserBackground_.readImage(*image, kCanvasWidth, kCanvasHeight);
    }
}

void FloodFillDrawing2::Change_Texture(const std::string& file, int type, Rgba color) {
    struct Style {
        float scale;
        const char* picture;
    };
    static constexpr Style kStyles[] = {
        {0.2f, "Pencil_Brush.png"}, {0.8f, "Plain_Brush.png"}, {1.0f, "Crayon_Brush.png"}};
    // Type 2 picks kStyles[1], scale 0.8 with Plain_Brush.png. A type outside 1 to 3 keeps the
    // cursor's look but still loads the picture.
    if (cursor_ && type >= 1 && type <= 3) {
        const Style& style = kStyles[type - 1];
        cursor_->setScale(style.scale * S());
        cursor_->setTexture(style.picture);
    }
    if (engine::Image* image = loadPicture(file, tintTexture_, false, &color)) {
        source_.readImage(*image, kCanvasWidth, kCanvasHeight);
    }
}

// Puts the canvas back to the picture without touching source_, so the chosen paint survives.
void FloodFillDrawing2::ClearAll(const std::string& file) {
    engine::Image* image = loadPicture(file, pictureTexture_, true, nullptr);
    if (!image) {
        return;
    }
    canvas_.readImage(*image, kCanvasWidth, kCanvasHeight);
    if (canvasPixels_ && image->width() == kCanvasWidth && image->height() == kCanvasHeight) {
        // Canvas row y is the image's row y: the buffers have the same layout.
        std::memcpy(canvasPixels_, image->data().data(), image->data().size());
        // memcpy marks no rows, so applyChanged would miss this change; the full upload is needed.
        canvasTexture_->apply();
    }
    if (overlay_) {
        overlay_->clear({0, 0, 0, 0});
    }
}
