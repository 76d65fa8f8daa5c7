#include "painting/FloodFillDrawing2.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/DesignScale.h"
#include "common/SceneFactory.h"
#include "engine/actions/Delay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "painting/PictureCapture.h"

using engine::Rgba;
using engine::Vec2;

FloodFillDrawing2* freeHand = nullptr;
int Selected_Brush = 0;
bool isMoveStencil = false;

namespace {

constexpr int kPictureTag = 3333;
constexpr int kMaskTag = 3895;
constexpr float kParked = 1000000;
constexpr Rgba kOpaqueWhite{255, 255, 255, 255};

// Truncation toward zero of any float, kept far inside the int range.
int truncated(float v) {
    return static_cast<int>(std::clamp(v, -1e7f, 1e7f));
}

// How many integers i >= 0 satisfy i < extent, at most `largest`.
int countBelow(float extent, int largest) {
    if (!(extent > 0)) {
        return 0;
    }
    return static_cast<int>(std::min(std::ceil(extent), static_cast<float>(largest)));
}

bool isClear(Rgba c) {
    return (c.r | c.g | c.b | c.a) == 0;
}

// The smallest multiple of step that is >= v, for v >= 0.
int roundUp(int v, int step) {
    return (v + step - 1) / step * step;
}

bool sameRgb(Rgba a, Rgba b) {
    return a.r == b.r && a.g == b.g && a.b == b.b;
}

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

}  // namespace

// One dab of a stroke: the tool's w × h box with its corner at (x, y), every second column and
// every rowStep-th row, under the mask when there is one, tested against the stencil or not.
struct FloodFillDrawing2::Dab {
    int x = 0;
    int y = 0;
    int columns = 0;
    int rows = 0;
    int rowStep = 1;
    const Mask* mask = nullptr;
    bool stencilTest = false;
};

engine::Scene* FloodFillDrawing2::scene() {
    return createSceneWithLayer<FloodFillDrawing2>();
}

FloodFillDrawing2::~FloodFillDrawing2() {
    if (freeHand == this) {
        freeHand = nullptr;
    }
}

bool FloodFillDrawing2::init() {
    if (!Layer::init()) {
        return false;
    }
    isZoomEraser_ = 1;
    isMoveStencil = false;
    drawingEnabled_ = true;
    engine::TextureCache::instance().removeUnused();
    engine::TextureCache::instance().removeAll();
    borderOffset_ = 2;
    tapDelay_ = 0;
    cursor_ = addParkedSprite("Pencil_Brush_Main.png");
    dotSprite_ = addParkedSprite("Brush_Dot.png");
    pencilSprite_ = addParkedSprite("Pencil_Brush.png");
    eraserCursor_ = addParkedSprite("Pencil_Brush.png");
    if (eraserCursor_) {
        eraserCursor_->setBlendFunc({GL_ZERO, GL_ZERO});
    }
    dispatcher().setEnabled(true);
    BufferAllocation();
    listener_ = engine::TouchListener::create();
    listener_->onBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener_->onMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    dispatcher().addListener(listener_.get(), this);
    dispatcher().setEnabled(true);
    return true;
}

engine::Sprite* FloodFillDrawing2::addParkedSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setPosition(kParked, 0);
        sprite->setAnchorPoint(Vec2(0, 0));
        addChild(sprite, -1);
    }
    return sprite;
}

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
    if (!sprite) {
        return;
    }
    sprite->setScale(scale);
    sprite->setPosition(0, 0);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setFlippedY(true);
    addChild(sprite, 0, kMaskTag);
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
    while (getChildByTag(tag)) {
        removeChildByTag(tag);
    }
}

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
        std::free(buffer);
        return;
    }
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

// Input stays off until the tap delay has passed (the next frame by default).
void FloodFillDrawing2::lockInput() {
    dispatcher().setEnabled(false);
    unschedule(&FloodFillDrawing2::TouchOn);
    scheduleOnce(&FloodFillDrawing2::TouchOn, tapDelay_);
}

void FloodFillDrawing2::TouchOn(float /*dt*/) {
    dispatcher().setEnabled(true);
}

void FloodFillDrawing2::TouchOff() {
    dispatcher().setEnabled(false);
}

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
    if (cursor_ && type >= 1 && type <= 3) {
        const Style& style = kStyles[type - 1];
        cursor_->setScale(style.scale * S());
        cursor_->setTexture(style.picture);
    }
    if (engine::Image* image = loadPicture(file, tintTexture_, false, &color)) {
        source_.readImage(*image, kCanvasWidth, kCanvasHeight);
    }
}

void FloodFillDrawing2::ClearAll(const std::string& file) {
    engine::Image* image = loadPicture(file, pictureTexture_, true, nullptr);
    if (!image) {
        return;
    }
    canvas_.readImage(*image, kCanvasWidth, kCanvasHeight);
    if (canvasPixels_ && image->width() == kCanvasWidth && image->height() == kCanvasHeight) {
        // Canvas row y is the image's row y: the buffers have the same layout.
        std::memcpy(canvasPixels_, image->data().data(), image->data().size());
        canvasTexture_->apply();
    }
    if (overlay_) {
        overlay_->clear({0, 0, 0, 0});
    }
}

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
    for (int x = 0; x < kCanvasWidth; ++x) {
        std::fill(stencil_.column(x), stencil_.column(x) + kCanvasHeight, kOpaqueWhite);
    }
    const engine::Rect box = picture->boundingBox();
    const int xEnd = std::min({kCanvasWidth, image->width(), truncated(std::ceil(box.maxX()))});
    const int yEnd = std::min({kCanvasHeight, image->height(), truncated(std::ceil(box.maxY()))});
    const uint8_t* pixels = image->data().data();
    for (int x = std::max(0, truncated(box.minX())); x < xEnd; ++x) {
        for (int y = std::max(0, truncated(box.minY())); y < yEnd; ++y) {
            const uint8_t* p = pixels + (static_cast<std::size_t>(y) * image->width() + x) * 4;
            stencil_.at(x, y) = {p[0], p[1], p[2], p[3]};
        }
    }
    lockInput();
}

void FloodFillDrawing2::setStencilPoint(Vec2 position, engine::Rect area) {
    stencilPosition_ = position;
    const float sx = SX();
    areaRect_ = engine::Rect(area.origin.x + 5 * sx, area.origin.y + 5 * sx,
                             area.size.width - 10 * sx, area.size.height - 5 * sx);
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

bool FloodFillDrawing2::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    previousPoint_ = currentPoint_ = touchPoint_;
    if (Selected_Brush == 1 || !drawingEnabled_ || isMoveStencil) {
        return true;
    }
    touchInArea_ = 1;
    if (Selected_Brush == 6 && cursor_) {
        cursor_->setScale(0.7f * S());
    }
    const int sx = truncated(touchPoint_.x - static_cast<float>(stencilOffsetX_));
    const int sy = truncated(touchPoint_.y - static_cast<float>(stencilOffsetY_));
    const bool opaque = !(sx >= 0 && sx < kCanvasWidth && sy >= 0 && sy < kCanvasHeight &&
                          isClear(stencil_.at(sx, sy)));
    isMoveStencil = areaRect_.containsPoint(touchPoint_) && opaque;
    return true;
}

void FloodFillDrawing2::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    previousPoint_ = toNodeSpace(touch->previousLocation());
    currentPoint_ = touchPoint_;
    if (Selected_Brush == 1 || !drawingEnabled_ || isMoveStencil) {
        return;
    }
    switch (Selected_Brush) {
        case 2:
            DrawUsingTexture();
            break;
        case 3:
            playToolSound(0.8f, "Eraser_Move.mp3");
            EraseDrawing();
            break;
        case 4:
            DrawUsingPencil();
            break;
        case 5:
            playToolSound(0.82f, "color paint.mp3");
            DrawUsingBrush();
            break;
        case 6:
            DrawUsingCrayon();
            break;
        default:
            break;
    }
}

void FloodFillDrawing2::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    isMoveStencil = false;
    if (Selected_Brush == 5 || Selected_Brush == 3) {
        engine::AudioEngine::instance().stopEffect(toolSoundId_);
    }
}

// The layer's running delay is the throttle.
void FloodFillDrawing2::playToolSound(float pause, const char* file) {
    const engine::Rect area(183, 400, 340, 440);
    if (!area.containsPoint(touchPoint_) || runningActionCount() != 0) {
        return;
    }
    runAction(engine::Delay::create(pause));
    engine::AudioEngine& audio = engine::AudioEngine::instance();
    audio.stopEffect(toolSoundId_);
    toolSoundId_ = audio.playEffect(file, false, 1, 0, 1);
}

void FloodFillDrawing2::DrawUsingTexture() {
    stroke(dotSprite_, &dotMask_, 2, -10, StencilRule::A);
}

void FloodFillDrawing2::EraseDrawing() {
    if (isZoomEraser_ != 0) {
        stroke(dotSprite_, nullptr, 1, -10, StencilRule::A);
    } else {
        stroke(pencilSprite_, &pencilMask_, 2, -10, StencilRule::A);
    }
}

void FloodFillDrawing2::DrawUsingPencil() {
    stroke(pencilSprite_, &pencilMask_, 2, -38, StencilRule::B);
}

void FloodFillDrawing2::DrawUsingBrush() {
    stroke(dotSprite_, &smallDotMask_, 1, -10, StencilRule::B);
}

// One cursor placement per unit of the move; each places a dab with its corner at the cursor.
void FloodFillDrawing2::stroke(const engine::Sprite* sizeSprite, const Mask* mask, int rowStep,
                               float dy, StencilRule rule) {
    const float dist = previousPoint_.distance(currentPoint_);
    if (!(dist > 1)) {
        return;
    }
    const bool test = stencilEnabled_ && touchInArea_ != 0;
    const bool paints = canvasPixels_ && sizeSprite && (test || rule == StencilRule::A);
    const engine::Size size = sizeSprite ? sizeSprite->contentSize() : engine::Size();
    const int largest = mask ? kMaskSize : 1 << 20;
    Dab dab;
    dab.columns = countBelow(size.width, largest);
    dab.rows = countBelow(size.height, largest);
    dab.rowStep = rowStep;
    dab.mask = mask;
    dab.stencilTest = test;
    const Vec2 offset(-20 * SX(), dy * SY());
    const int steps = truncated(dist);
    for (int k = 0; k < steps; ++k) {
        Vec2 at = previousPoint_ +
                  (currentPoint_ - previousPoint_) * (static_cast<float>(k) / dist) + offset;
        if (cursor_) {
            cursor_->setPosition(at);
            at = cursor_->position();
        }
        if (paints) {
            dab.x = truncated(at.x);
            dab.y = truncated(at.y);
            paintDab(dab);
        }
    }
    if (canvasTexture_) {
        canvasTexture_->apply();
    }
}

// Row by row (the canvas texture is stored row after row, and walking it down a column would
// land every store in the same few cache sets). Rows and columns outside the canvas are cut off
// first, and each row is split where the stencil offset starts and stops applying, so the pixel
// loop tests nothing but the mask and the stencil pixel. Every write copies the source, so the
// order of the visits does not change the result.
void FloodFillDrawing2::paintDab(const Dab& dab) {
    const int iFrom = roundUp(std::max(0, -dab.x), 2);
    const int iTo = std::min(dab.columns, kCanvasWidth - dab.x);
    int jTo = std::min(dab.rows, kCanvasHeight - dab.y);
    if (dab.stencilTest) {
        jTo = std::min(jTo, truncated(std::ceil(areaRect_.maxY() - 30 * SY())) - dab.y);
    }
    const bool areaEmpty = areaRect_.isEmpty();
    const int areaYFrom = truncated(std::ceil(areaRect_.minY()));
    const int areaYTo = truncated(std::floor(areaRect_.maxY())) + 1;
    // Dab columns whose x lies inside the area.
    const int inFrom = std::clamp(truncated(std::ceil(areaRect_.minX())) - dab.x, iFrom, iTo);
    const int inTo = std::clamp(truncated(std::floor(areaRect_.maxX())) + 1 - dab.x, inFrom, iTo);
    for (int j = roundUp(std::max(0, -dab.y), dab.rowStep); j < jTo; j += dab.rowStep) {
        const int y = dab.y + j;
        if (!dab.stencilTest) {
            paintSpan(dab, j, iFrom, iTo, false, 0, 0);
        } else if (areaEmpty || y < areaYFrom || y >= areaYTo) {
            paintSpan(dab, j, iFrom, iTo, true, 0, 0);
        } else {
            paintSpan(dab, j, iFrom, inFrom, true, 0, 0);
            paintSpan(dab, j, inFrom, inTo, true, stencilOffsetX_, stencilOffsetY_);
            paintSpan(dab, j, inTo, iTo, true, 0, 0);
        }
    }
}

// Dab row j, columns i in [iFrom, iTo) that the column step reaches, all inside the canvas. With
// the stencil, the pixel (x, y) reads the stencil at (x - offsetX, y - offsetY); columns whose
// stencil pixel lies outside the stencil count as opaque and are cut off here.
void FloodFillDrawing2::paintSpan(const Dab& dab, int j, int iFrom, int iTo, bool stencil,
                                  int offsetX, int offsetY) {
    const int y = dab.y + j;
    const int sy = y - offsetY;
    if (stencil) {
        if (sy < 0 || sy >= kCanvasHeight) {
            return;
        }
        iFrom = std::max(iFrom, offsetX - dab.x);
        iTo = std::min(iTo, kCanvasWidth + offsetX - dab.x);
    }
    iFrom = roundUp(iFrom, 2);
    if (iFrom >= iTo) {
        return;
    }
    const int x = dab.x + iFrom;
    const Span span{&source_.at(x, y),
                    &canvas_.at(x, y),
                    canvasPixels_ + static_cast<std::ptrdiff_t>(y) * kCanvasWidth + x,
                    dab.mask ? &dab.mask->at(iFrom, j) : nullptr,
                    stencil ? &stencil_.at(x - offsetX, sy) : nullptr,
                    (iTo - iFrom + 1) / 2};
    if (span.mask && span.stencil) {
        copySpan<true, true>(span);
    } else if (span.mask) {
        copySpan<true, false>(span);
    } else if (span.stencil) {
        copySpan<false, true>(span);
    } else {
        copySpan<false, false>(span);
    }
}

// One loop per combination, so the pixel loop tests only what the dab needs; every second
// column. Everything it reads is a local: its byte stores could otherwise change any member as
// far as the compiler knows.
template <bool kMasked, bool kStencil>
void FloodFillDrawing2::copySpan(const Span& span) {
    constexpr std::ptrdiff_t kGridStep = 2 * Grid::kHeight;
    constexpr std::ptrdiff_t kMaskStep = 2 * Mask::kHeight;
    const Rgba* source = span.source;
    Rgba* canvas = span.canvas;
    Rgba* texture = span.texture;
    const Rgba* mask = span.mask;
    const Rgba* stencil = span.stencil;
    for (int n = 0; n < span.count; ++n) {
        const std::ptrdiff_t g = n * kGridStep;
        if ((kMasked && mask[n * kMaskStep].a == 0) || (kStencil && !isClear(stencil[g]))) {
            continue;
        }
        canvas[g] = source[g];
        texture[2 * n] = source[g];
    }
}

void FloodFillDrawing2::putCanvas(int x, int y, Rgba color) {
    if (canvasPixels_ && x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight) {
        canvasPixels_[x + y * kCanvasWidth] = color;
    }
}

void FloodFillDrawing2::DrawUsingCrayon() {
    const float dist = previousPoint_.distance(currentPoint_);
    if (!(dist > 1) || !cursor_) {
        return;
    }
    const int steps = truncated(dist);
    for (int k = 0; k < steps; ++k) {
        cursor_->setPosition(previousPoint_ +
                             (currentPoint_ - previousPoint_) * (static_cast<float>(k) / dist));
        const Vec2 p = cursor_->position();
        const float xEnd = p.x + cursor_->contentSize().width * cursor_->scaleX();
        const float yEnd = p.y + cursor_->contentSize().height * cursor_->scaleY();
        for (int i = truncated(p.x); static_cast<float>(i) < xEnd; i += 2) {
            for (int j = truncated(p.y); static_cast<float>(j) < yEnd; j += 2) {
                if (i < 1 || i >= kCanvasWidth || j < 1 || j >= kCanvasHeight ||
                    sameRgb(canvas_.at(i, j), source_.at(i, j))) {
                    continue;
                }
                for (int r = 0; r <= 4; ++r) {
                    drawCircle(i, j, r, 255);
                }
            }
        }
    }
    if (canvasTexture_) {
        canvasTexture_->apply();
    }
    previousPoint_ = currentPoint_;
}

void FloodFillDrawing2::drawCircle(int cx, int cy, int r, int alpha) {
    int x = 0;
    int y = r;
    int d = 1 - r;
    circlePoints(cx, cy, x, y, alpha);
    while (x < y) {
        ++x;
        if (d < 0) {
            d += 2 * x + 1;
        } else {
            --y;
            d += 2 * (x - y) + 1;
        }
        circlePoints(cx, cy, x, y, alpha);
    }
}

// Points outside the canvas are skipped.
void FloodFillDrawing2::circlePoints(int cx, int cy, int x, int y, int alpha) {
    const int points[9][2] = {{cx, cy},         {cx + x, cy + y}, {cx - x, cy + y},
                              {cx + x, cy - y}, {cx - x, cy - y}, {cx + y, cy + x},
                              {cx - y, cy + x}, {cx + y, cy - x}, {cx - y, cy - x}};
    for (const auto& point : points) {
        const int px = point[0];
        const int py = point[1];
        if (px < 0 || px >= kCanvasWidth || py < 0 || py >= kCanvasHeight) {
            continue;
        }
        const Rgba source = source_.at(px, py);
        if (!sameRgb(canvas_.at(px, py), source)) {
            canvas_.at(px, py) = source;
            putCanvas(px, py, {source.r, source.g, source.b, static_cast<uint8_t>(alpha)});
        }
    }
}

void FloodFillDrawing2::SetBrushSize(float s) {
    const bool small = s == 0.8f;
    isZoomEraser_ = small ? 0 : 1;
    if (eraserCursor_) {
        eraserCursor_->setScale((small ? 0.8f : s) * S());
    }
    engine::log(small ? "Small Eraser" : "Zoom Eraser");
}

void FloodFillDrawing2::setBrushColor(engine::Rgb color) {
    engine::Sprite* sprite = Selected_Brush == 5   ? dotSprite_
                             : Selected_Brush == 4 ? pencilSprite_
                                                   : nullptr;
    if (sprite) {
        sprite->setColor(color);
    }
}

void FloodFillDrawing2::setBorderOffset(int n) {
    if (n > 1) {
        borderOffset_ = n;
    }
}

void FloodFillDrawing2::stopSFX() {
    engine::AudioEngine::instance().stopEffect(otherSoundId_);
    otherSoundOn_ = false;
}

bool FloodFillDrawing2::CheckBorder(int x, int y) const {
    return x > 0 && static_cast<float>(x) < canvasSize_.width && y > 0 &&
           static_cast<float>(y) < canvasSize_.height;
}

bool FloodFillDrawing2::CheckColor(int x, int y) const {
    return x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight &&
           !(canvas_.at(x, y) == source_.at(x, y));
}

bool FloodFillDrawing2::checkEraserColor(int x, int y) const {
    if (Selected_Brush != 3) {
        return true;
    }
    return x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight &&
           !sameRgb(canvas_.at(x, y), eraserBackground_.at(x, y));
}

// Its loops run over a brush size that nothing sets, so it paints nothing.
void FloodFillDrawing2::DrawPixelAt(int x, int y, int /*unused*/) {
    for (int i = 0; static_cast<float>(i) < pixelBrushSize_.width && i < kMaskSize; ++i) {
        for (int j = 0; static_cast<float>(j) < pixelBrushSize_.height && j < kMaskSize; ++j) {
            if (pencilMask_.at(i, j).a != 0) {
                const int px = x + i;
                const int py = y + j;
                if (px >= 0 && px < kCanvasWidth && py >= 0 && py < kCanvasHeight) {
                    canvas_.at(px, py) = source_.at(px, py);
                    putCanvas(px, py, source_.at(px, py));
                }
            }
        }
    }
}

// A stroke that also draws the cursor into the overlay and copies the source under its box.
void FloodFillDrawing2::MoveCode() {
    const float scales[] = {0, 0, 1.5f, 0, 0.3f, 3.0f};
    if (!cursor_ || !overlay_ || !canvasPixels_) {
        return;
    }
    if (Selected_Brush >= 2 && Selected_Brush <= 5 && scales[Selected_Brush] > 0) {
        cursor_->setScale(scales[Selected_Brush] * S());
    }
    const float dist = previousPoint_.distance(currentPoint_);
    if (!(dist > 1)) {
        return;
    }
    const bool ruleB = Selected_Brush == 4 || Selected_Brush == 5;
    const bool test = stencilEnabled_ && touchInArea_ != 0;
    engine::Renderer* renderer = engine::Renderer::current();
    const int steps = truncated(dist);
    for (int k = 0; k < steps; ++k) {
        cursor_->setPosition(previousPoint_ +
                             (currentPoint_ - previousPoint_) * (static_cast<float>(k) / dist));
        if (renderer) {
            overlay_->begin();
            cursor_->setVisible(true);
            cursor_->visit(*renderer, engine::AffineTransform::identity(), 0);
            cursor_->setVisible(false);
            overlay_->end();
        }
        if (ruleB && !test) {
            continue;
        }
        const engine::Rect box = cursor_->boundingBox();
        for (int x = std::max(0, truncated(box.minX())); x < kCanvasWidth && x < box.maxX(); ++x) {
            for (int y = std::max(0, truncated(box.minY())); y < kCanvasHeight && y < box.maxY();
                 ++y) {
                if (!test || isDrawInsideStencil(x, y)) {
                    canvas_.at(x, y) = source_.at(x, y);
                    putCanvas(x, y, source_.at(x, y));
                }
            }
        }
    }
    canvasTexture_->apply();
}
