/*
 * Sets up the face-painting layer and routes touches to the tool chosen in Selected_Brush. The
 * start of a touch decides whether it drags the stencil or draws; while it draws, each move stores
 * the previous and current points and then calls the tool's stroke routine, which reads them.
 * Loaders use lockInput to shut off the whole event dispatcher for a delay, and TouchOn opens it
 * again. The remaining methods are small settings and pixel tests over the in-memory grids.
 */
#include "painting/FloodFillDrawing2.h"

#include "common/DesignScale.h"
#include "common/SceneFactory.h"
#include "engine/actions/Delay.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "painting/FloodFillDrawing2Internal.h"

using engine::Rgba;
using engine::Vec2;
using namespace facecanvas;

FloodFillDrawing2* freeHand = nullptr;
int Selected_Brush = 0;
bool isMoveStencil = false;

engine::Scene* FloodFillDrawing2::scene() {
    return createSceneWithLayer<FloodFillDrawing2>();
}

FloodFillDrawing2::~FloodFillDrawing2() {
    // Another layer may have taken the global before this one is destroyed; the test keeps its
    // pointer intact.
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
    // The cache is emptied before the sprites below are created, so the pictures they load are not
    // dropped from it again.
    engine::TextureCache::instance().removeAll();
    borderOffset_ = 2;
    tapDelay_ = 0;
    cursor_ = addParkedSprite("Pencil_Brush_Main.png");
    dotSprite_ = addParkedSprite("Brush_Dot.png");
    pencilSprite_ = addParkedSprite("Pencil_Brush.png");
    eraserCursor_ = addParkedSprite("Pencil_Brush.png");
    if (eraserCursor_) {
        // Both blend factors are zero, so whatever the sprite covers becomes 0 in all channels:
        // drawing it erases.
        eraserCursor_->setBlendFunc({GL_ZERO, GL_ZERO});
    }
    dispatcher().setEnabled(true);
    BufferAllocation();
    // One byte per pixel, held as two planes of 384 bytes per row. The odd columns of row 3 start
    // at (3 * 2 + 1) * 384 = 2688.
    covered_.assign(static_cast<std::size_t>(kCanvasWidth) * kCanvasHeight, 0);
    // Width as the start and 0 as the end mean that no column of the row is marked.
    rowFrom_.assign(kCanvasHeight, kCanvasWidth);
    rowTo_.assign(kCanvasHeight, 0);
    listener_ = engine::TouchListener::create();
    listener_->onBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener_->onMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    dispatcher().addListener(listener_.get(), this);
    dispatcher().setEnabled(true);
    return true;
}

// Returns null if the picture cannot be loaded, so the sprite members may be null and need testing
// before use.
engine::Sprite* FloodFillDrawing2::addParkedSprite(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (sprite) {
        sprite->setPosition(kParked, 0);
        sprite->setAnchorPoint(Vec2(0, 0));
        addChild(sprite, -1);
    }
    return sprite;
}

// Input stays off until the tap delay has passed (the next frame by default).
void FloodFillDrawing2::lockInput() {
    dispatcher().setEnabled(false);
    // A second loader call replaces the pending timer, so the delay counts from the latest call
    // and input is not reopened early.
    unschedule(&FloodFillDrawing2::TouchOn);
    scheduleOnce(&FloodFillDrawing2::TouchOn, tapDelay_);
}

void FloodFillDrawing2::TouchOn(float /*dt*/) {
    dispatcher().setEnabled(true);
}

void FloodFillDrawing2::TouchOff() {
    dispatcher().setEnabled(false);
}

// Claims the touch on every path, even when nothing will be drawn, so that the later moves and the
// end still arrive here.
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
    // The range test comes first and guards the grid read. With a stencil offset of 100, a touch
    // at x = 300 reads column 200; a point outside the canvas range counts as opaque.
    const bool opaque = !(sx >= 0 && sx < kCanvasWidth && sy >= 0 && sy < kCanvasHeight &&
                          isClear(stencil_.at(sx, sy)));
    // A touch on a solid part of the stencil inside the area drags it, while one on a clear part
    // paints through it.
    isMoveStencil = areaRect_.containsPoint(touchPoint_) && opaque;
    return true;
}

void FloodFillDrawing2::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    previousPoint_ = toNodeSpace(touch->previousLocation());
    currentPoint_ = touchPoint_;
    // Emptied before the early return, so strokeDabs() is empty after a move that does not paint.
    dabs_.clear();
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
    // Cleared so that the next touch decides afresh between dragging and drawing.
    isMoveStencil = false;
    // Of the tools handled in onTouchMoved, only the eraser and the brush start a sound there.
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

void FloodFillDrawing2::SetBrushSize(float s) {
    // An exact comparison: a computed value merely close to 0.8 is handled as the zoom eraser.
    const bool small = s == 0.8f;
    isZoomEraser_ = small ? 0 : 1;
    if (eraserCursor_) {
        eraserCursor_->setScale((small ? 0.8f : s) * S());
    }
    engine::log(small ? "Small Eraser" : "Zoom Eraser");
}

// Affects only the brush and the pencil; with another tool selected the colour is ignored.
void FloodFillDrawing2::setBrushColor(engine::Rgb color) {
    engine::Sprite* sprite = Selected_Brush == 5   ? dotSprite_
                             : Selected_Brush == 4 ? pencilSprite_
                                                   : nullptr;
    if (sprite) {
        sprite->setColor(color);
    }
}

void FloodFillDrawing2::setBorderOffset(int n) {
    // Values of 1 or less are ignored and the present offset stays.
    if (n > 1) {
        borderOffset_ = n;
    }
}

void FloodFillDrawing2::stopSFX() {
    engine::AudioEngine::instance().stopEffect(otherSoundId_);
    otherSoundOn_ = false;
}

// Both edges are excluded: with a width of 768, x passes from 1 to 767.
bool FloodFillDrawing2::CheckBorder(int x, int y) const {
    return x > 0 && static_cast<float>(x) < canvasSize_.width && y > 0 &&
           static_cast<float>(y) < canvasSize_.height;
}

// True where the canvas differs from the paint source. Points outside the canvas give false, and
// the range test keeps them from reaching the grids.
bool FloodFillDrawing2::CheckColor(int x, int y) const {
    return x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight &&
           !(canvas_.at(x, y) == source_.at(x, y));
}

// Other tools always pass. For the eraser, a pixel passes while its colour differs from the
// background; alpha is left out of the comparison.
bool FloodFillDrawing2::checkEraserColor(int x, int y) const {
    if (Selected_Brush != 3) {
        return true;
    }
    return x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight &&
           !sameRgb(canvas_.at(x, y), eraserBackground_.at(x, y));
}
