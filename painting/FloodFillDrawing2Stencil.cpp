/*
 * Limits painting to the clear parts of a stencil picture. ReadStencilData renders the picture
 * into stencil_, setStencilPoint places it on the canvas, and a pixel may then be painted where
 * its stencil pixel has all four channels zero. Inside areaRect_ the stencil is read shifted by
 * the stencil offset, outside it unshifted. This rule exists in two forms, isDrawInsideStencil for
 * one pixel and paintStencilledRow for a row of marked pixels, so a change to one must be made in
 * the other.
 */
#include "painting/FloodFillDrawing2.h"

#include "common/DesignScale.h"
#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"
#include "painting/FloodFillDrawing2Internal.h"
#include "painting/PictureCapture.h"

using engine::Rgba;
using engine::Vec2;
using namespace facecanvas;

void FloodFillDrawing2::ReadStencilData(const std::string& file, float scale) {
    engine::TextureCache::instance().removeUnused();
    removePictures(kPictureTag);
    engine::Sprite* picture = engine::Sprite::create(file);
    if (!picture) {
        return;
    }
    const engine::Size window = engine::Director::instance().windowSize();
    picture->setScale(scale);
    picture->setPosition(window.width / 2, window.height / 2);
    picture->setFlippedY(true);
    addChild(picture, 0, kPictureTag);
    // One render texture serves every call; it is cleared, as a new one would be.
    if (!stencilTexture_) {
        stencilTexture_ = addCanvasTexture(engine::PixelFormat::RGBA8888, window);
    }
    engine::Image* image = PictureCapture::draw(stencilTexture_, picture, true);
    if (!image) {
        return;
    }
    // Start fully blocked: whatever the picture's box does not cover stays opaque and can't be
    // painted.
    for (int y = 0; y < kCanvasHeight; ++y) {
        std::fill(stencil_.row(y), stencil_.row(y) + kCanvasWidth, kOpaqueWhite);
    }
    const engine::Rect box = picture->boundingBox();
    // Cut to both the canvas and the image, so that neither buffer is indexed past its end.
    const int xEnd = std::min({kCanvasWidth, image->width(), truncated(std::ceil(box.maxX()))});
    const int yEnd = std::min({kCanvasHeight, image->height(), truncated(std::ceil(box.maxY()))});
    const uint8_t* pixels = image->data().data();
    for (int y = std::max(0, truncated(box.minY())); y < yEnd; ++y) {
        for (int x = std::max(0, truncated(box.minX())); x < xEnd; ++x) {
            const uint8_t* p = pixels + (static_cast<std::size_t>(y) * image->width() + x) * 4;
            stencil_.at(x, y) = {p[0], p[1], p[2], p[3]};
        }
    }
    lockInput();
}

void FloodFillDrawing2::setStencilPoint(Vec2 position, engine::Rect area) {
    stencilPosition_ = position;
    const float sx = SX();
    // With SX() = 1, a 100x100 area at (0, 0) becomes x 5 to 95 and y 5 to 100: the upper y edge
    // stays in place.
    areaRect_ = engine::Rect(area.origin.x + 5 * sx, area.origin.y + 5 * sx,
                             area.size.width - 10 * sx, area.size.height - 5 * sx);
    // With both scales 1, position (400, 600) gives offsets 16 and 88, so inside the area canvas
    // pixel (16, 88) reads stencil pixel (0, 0).
    stencilOffsetX_ = truncated(position.x - 384 * SX());
    stencilOffsetY_ = truncated(position.y - 512 * SY());
}

bool FloodFillDrawing2::isDrawInsideStencil(int x, int y) {
    const Vec2 point(static_cast<float>(x), static_cast<float>(y));
    int offsetX = 0;
    int offsetY = 0;
    if (areaRect_.containsPoint(point)) {
        offsetX = stencilOffsetX_;
        offsetY = stencilOffsetY_;
        // Set before the check below, which fails while touchInArea_ is 0. One hit in the area
        // also lets later calls accept points outside it.
        touchInArea_ = 1;
    }
    if (!checkStencilCondition(x - offsetX, y - offsetY)) {
        return false;
    }
    return point.y < areaRect_.maxY() - 30 * SY();
}

// Outside the stencil picture counts as opaque: nothing is painted there.
bool FloodFillDrawing2::checkStencilCondition(int x, int y) const {
    return x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight &&
           isClear(stencil_.at(x, y)) && touchInArea_ != 0;
}

// Row y, split where the stencil offset starts and stops applying: inside the area the pixel
// (x, y) reads the stencil at (x - offsetX, y - offsetY). Pixels whose stencil pixel lies
// outside the stencil count as opaque and are cut off.
void FloodFillDrawing2::paintStencilledRow(int y, int from, int to) {
    const bool rowInArea = !areaRect_.isEmpty() && y >= truncated(std::ceil(areaRect_.minY())) &&
                           y < truncated(std::floor(areaRect_.maxY())) + 1;
    if (!rowInArea) {
        copyCovered(y, from, to, stencil_.row(y), 0);
        return;
    }
    // Whole pixels inside the area: minX 10.2 and maxX 20 give 11 up to but not including 21.
    // Clamping to [from, to) keeps the three stretches in order and apart.
    const int inFrom = std::clamp(truncated(std::ceil(areaRect_.minX())), from, to);
    const int inTo = std::clamp(truncated(std::floor(areaRect_.maxX())) + 1, inFrom, to);
    copyCovered(y, from, inFrom, stencil_.row(y), 0);
    copyCovered(y, inTo, to, stencil_.row(y), 0);
    const int sy = y - stencilOffsetY_;
    if (sy < 0 || sy >= kCanvasHeight) {
        return;
    }
    // These bounds keep x - stencilOffsetX_ between 0 and kCanvasWidth - 1, the valid indices of
    // the stencil row.
    const int x0 = std::max(inFrom, stencilOffsetX_);
    const int x1 = std::min(inTo, kCanvasWidth + stencilOffsetX_);
    if (x0 < x1) {
        copyCovered(y, x0, x1, stencil_.row(sy), stencilOffsetX_);
    }
}
