/*
 * Turns finger moves into strokes on a canvas buffer. The brush picture is captured at its current
 * scale and reduced to runs of painting columns; a move event then places stamps along its line,
 * marks their union in covered_, and passes each marked row once to the subclass's paintRow before
 * the texture is told which rows changed. placeBase settles the canvas size and so has to run
 * before makeCanvas, which sizes the buffer and the row bookkeeping from it. Coverage must be
 * empty between moves, so paintCovered clears what coverStamp marked.
 */
#include "painting/BrushRevealLayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "common/DesignScale.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "painting/PictureCapture.h"

using engine::Rgba;
using engine::Vec2;

namespace {

// How many integers i >= 0 satisfy i < extent, at most `largest`.
int countBelow(float extent, int largest) {
    // The negated test sends NaN to 0 along with zero and negative extents.
    if (!(extent > 0)) {
        return 0;
    }
    // An extent of 2.5 admits 0, 1 and 2, so the ceiling, 3, is the count. The minimum is taken in
    // float, before the cast, because converting a float too large for int is undefined.
    return static_cast<int>(std::min(std::ceil(extent), static_cast<float>(largest)));
}

}  // namespace

bool BrushRevealLayer::init() {
    if (!Layer::init()) {
        return false;
    }
    listener_ = engine::TouchListener::create();
    listener_->onBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
    listener_->onMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
    listener_->onEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
    // The listener is registered disabled and switched on at the end of init, so no touch is
    // handled before the brush has been captured.
    listener_->setEnabled(false);
    engine::Director::instance().eventDispatcher().addListener(listener_.get(), this);
    isPaintEnabled = true;
    brushSprite_ = engine::Sprite::create("Pencil_Brush.png");
    if (brushSprite_) {
        brushSprite_->setPosition(0, 0);
        brushSprite_->setAnchorPoint(Vec2(0, 0));
        brushSprite_->setBlendFunc(engine::BlendFunc::premultiplied());
        brushSprite_->setVisible(false);
        addChild(brushSprite_, -1);
    }
    Get_BrushData();
    listener_->setEnabled(true);
    return true;
}

// Captures the brush at its present scale and rebuilds the runs from it. If the sprite could not
// be loaded, runStart_ stays all zero, so no brush row has a run and strokes mark nothing.
void BrushRevealLayer::Get_BrushData() {
    if (!brushSprite_) {
        return;
    }
    const engine::Size box = brushSprite_->boundingBox().size;
    const int w = countBelow(std::trunc(box.width), 1 << 15);
    const int h = countBelow(std::trunc(box.height), 1 << 15);
    if (w > kBrushSize || h > kBrushSize) {
        engine::log("Brush picture of %dx%d is clipped to %dx%d", w, h, kBrushSize, kBrushSize);
    }
    engine::RenderTexture* capture = engine::RenderTexture::create(w, h);
    engine::Image* image = PictureCapture::draw(capture, brushSprite_, false);
    if (image) {
        brush_.readImage(*image, w, h);
    }
    // Done even when the capture gave no image, so the runs agree with whatever brush_ holds.
    findBrushRuns();
}

// The whole array counts: a smaller brush leaves the larger one's pixels beyond its box, and a
// stamp's extent may reach them.
void BrushRevealLayer::findBrushRuns() {
    brushRuns_.clear();
    for (int by = 0; by < kBrushSize; ++by) {
        // Recorded before the row is scanned: a row that paints nothing gets the same start as the
        // row after it, which reads as an empty list.
        runStart_[by] = static_cast<int>(brushRuns_.size());
        const Rgba* row = brush_.row(by);
        for (int bx = 0; bx < kBrushSize;) {
            if (row[bx].a <= style_.alphaAbove) {
                ++bx;
                continue;
            }
            // With painting columns 3, 4, 5 and 8, the row yields the runs [3, 6) and [8, 9).
            const int from = bx;
            while (bx < kBrushSize && row[bx].a > style_.alphaAbove) {
                ++bx;
            }
            brushRuns_.push_back({from, bx});
        }
    }
    // The extra entry closes the last row, so coverStamp can read runStart_[by + 1] for it like
    // for the others.
    runStart_[kBrushSize] = static_cast<int>(brushRuns_.size());
}

// Timer callback set by playPaintSound; it ends the pause and lets the next stamp start the sound
// again.
void BrushRevealLayer::ChotliSFXManage(float /*dt*/) {
    paintSoundOn_ = false;
}

// The capture takes its size from the scaled bounding box, so the scale must be set first;
// otherwise the stamps would keep the old brush shape.
void BrushRevealLayer::setBrushSize(float s) {
    if (brushSprite_) {
        brushSprite_->setScale(s);
    }
    Get_BrushData();
}

void BrushRevealLayer::TouchOn() {
    listener_->setEnabled(true);
}

void BrushRevealLayer::TouchOff() {
    listener_->setEnabled(false);
}

// The sums are formed in int, so 255 + 255 does not wrap, and the shift rounds down: 200 and 101
// give 150.
Rgba BrushRevealLayer::getCode(Rgba a, Rgba b) {
    return {static_cast<uint8_t>((a.r + b.r) >> 1), static_cast<uint8_t>((a.g + b.g) >> 1),
            static_cast<uint8_t>((a.b + b.b) >> 1), static_cast<uint8_t>((a.a + b.a) >> 1)};
}

Rgba BrushRevealLayer::brushPixel(int x, int y) const {
    return brush_.contains(x, y) ? brush_.at(x, y) : Rgba{0, 0, 0, 0};
}

// Only records the starting point; stamps come from moves, so a tap without movement leaves no
// paint.
bool BrushRevealLayer::onTouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    if (!isPaintEnabled) {
        return false;
    }
    previousPoint_ = touchPoint_;
    return true;
}

void BrushRevealLayer::onTouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    previousPoint_ = toNodeSpace(touch->previousLocation());
    // Emptied before the flag is tested, so moveStamps() never shows an earlier move's stamps
    // after a move that painted nothing.
    stamps_.clear();
    if (!isPaintEnabled) {
        return;
    }
    const float dist = previousPoint_.distance(touchPoint_);
    if (dist > 1) {
        const engine::Size box = brushSprite_ ? brushSprite_->boundingBox().size : engine::Size();
        const engine::Size content = brushSprite_ ? brushSprite_->contentSize() : engine::Size();
        // The extent says how many brush columns and rows are stamped, while the corner below is
        // always half the scaled box away from the centre. Without a brush sprite both sizes are
        // expected to be empty, and the runs are empty in any case.
        const engine::Size extent =
            style_.halfBrush ? engine::Size(box.width / 2, box.height / 2) : content;
        const Vec2 half(box.width / 2, box.height / 2);
        const int steps = static_cast<int>(dist);
        // A distance of 10.5 with spacing 4 gives stamps at 0, 4 and 8 units from the previous
        // point. The end point itself is not stamped. The spacing must be positive or the loop
        // would not advance.
        for (int d = 0; d < steps; d += style_.spacing) {
            playPaintSound();
            const Vec2 centre = previousPoint_ + (touchPoint_ - previousPoint_) * (d / dist);
            stampCorner_ = centre - half;
            stamps_.push_back(stampAt(stampCorner_, extent));
            coverStamp(stamps_.back());
        }
        // Painting waits until all stamps are marked, so where stamps overlap a blending rule is
        // applied once instead of once per stamp.
        paintCovered();
    }
    if (canvasTexture_) {
        canvasTexture_->applyChanged();
    }
}

// Brush column bx lands on canvas column x[bx], and consecutive columns land on the same or the
// next canvas column, so a run of brush columns covers one run of canvas columns.
void BrushRevealLayer::coverStamp(const Stamp& stamp) {
    for (int by = stamp.firstY; by < stamp.endY; ++by) {
        const int y = stamp.y[by];
        uint8_t* row = covered_.data() + static_cast<std::ptrdiff_t>(y) * canvasWidth_;
        for (int r = runStart_[by]; r < runStart_[by + 1]; ++r) {
            // The run is cut to the stamp's range before x[] is read, because stampAt leaves the
            // entries outside [firstX, endX) unset.
            const int from = std::max(brushRuns_[r].from, stamp.firstX);
            const int to = std::min(brushRuns_[r].to, stamp.endX);
            if (from >= to) {
                continue;
            }
            // For a corner at x = 10.5, the run [2, 5) lands on columns 12 to 14: x0 is 12, x1 is
            // 15 and three marks are set. Taking x of the last column plus one keeps the end
            // exclusive.
            const int x0 = stamp.x[from];
            const int x1 = stamp.x[to - 1] + 1;
            std::memset(row + x0, 1, static_cast<std::size_t>(x1 - x0));
            rowFrom_[y] = std::min(rowFrom_[y], x0);
            rowTo_[y] = std::max(rowTo_[y], x1);
            // The empty state is 0, 0, so the first marked row has to replace it; a plain minimum
            // would hold coverFrom_ at 0.
            if (coverFrom_ >= coverTo_) {
                coverFrom_ = y;
                coverTo_ = y + 1;
            } else {
                coverFrom_ = std::min(coverFrom_, y);
                coverTo_ = std::max(coverTo_, y + 1);
            }
        }
    }
}

// Paints the marked rows and restores the empty state in the same pass. Clearing only each row's
// extent keeps the cost tied to the stroke and not to the canvas area.
void BrushRevealLayer::paintCovered() {
    for (int y = coverFrom_; y < coverTo_; ++y) {
        const int from = rowFrom_[y];
        const int to = rowTo_[y];
        // Rows between the first and last marked ones may have no marks of their own, for instance
        // where the brush has a gap.
        if (from >= to) {
            continue;
        }
        uint8_t* row = covered_.data() + static_cast<std::ptrdiff_t>(y) * canvasWidth_;
        paintRow(y, from, to, row);
        // The marks are wiped after paintRow has read them; leftovers would be painted again by a
        // later move that spans them.
        std::memset(row + from, 0, static_cast<std::size_t>(to - from));
        rowFrom_[y] = canvasWidth_;
        rowTo_[y] = 0;
    }
    if (canvasTexture_) {
        canvasTexture_->markRowsChanged(coverFrom_, coverTo_);
    }
    coverFrom_ = coverTo_ = 0;
}

void BrushRevealLayer::onTouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    touchPoint_ = toNodeSpace(touch->location());
    // paintSoundOn_ is left as it is, so a new touch still waits for the rest of the pause before
    // the sound can restart.
    engine::AudioEngine::instance().stopEffect(paintSoundId_);
}

// Called for each stamp, yet the flag lets at most one sound start until the timer clears it. The
// test uses a small square with its corner at the touch point, not the stamp's position.
void BrushRevealLayer::playPaintSound() {
    const engine::Rect square(touchPoint_, engine::Size(5 * SX(), 5 * SY()));
    if (paintSoundOn_ || !square.intersectsRect(outlineRect_)) {
        return;
    }
    paintSoundId_ = engine::AudioEngine::instance().playEffect(style_.sound, false, 1, 0, 1);
    paintSoundOn_ = true;
    scheduleOnce(&BrushRevealLayer::ChotliSFXManage, style_.soundPause);
}

// Canvas coordinates are the corner plus the brush offset, truncated toward zero; those that
// fall outside the canvas are cut off here, once per stamp, so the pixel loop needs no test.
BrushRevealLayer::Stamp BrushRevealLayer::stampAt(Vec2 corner, engine::Size extent) const {
    Stamp stamp;
    const int columns = countBelow(extent.width, kBrushSize);
    const int rows = countBelow(extent.height, kBrushSize);
    // With origin -2.5, count 5 and limit 100, the values are -2.5, -1.5, -0.5, 0.5 and 1.5: first
    // is 2, end is 5, and out[2..4] holds 0, 0, 1. The values rise with i, so the accepted indexes
    // form one unbroken range.
    auto clip = [](float origin, int count, int limit, int* out, int& first, int& end) {
        first = count;
        end = 0;
        for (int i = 0; i < count; ++i) {
            const float v = origin + static_cast<float>(i);
            // trunc(v) lies in [0, limit) exactly when -1 < v < limit.
            if (v > -1 && v < static_cast<float>(limit)) {
                out[i] = static_cast<int>(v);
                first = std::min(first, i);
                end = i + 1;
            }
        }
        // If nothing landed on the canvas, first is still count and end becomes count too, giving
        // an empty range.
        end = std::max(end, first);
    };
    clip(corner.x, columns, canvasWidth_, stamp.x, stamp.firstX, stamp.endX);
    clip(corner.y, rows, canvasHeight_, stamp.y, stamp.firstY, stamp.endY);
    return stamp;
}

bool BrushRevealLayer::placeBase(engine::Sprite* base, const std::string& outline, int largest) {
    if (!base) {
        engine::log("Brush-reveal layer: no base picture, no canvas");
        return false;
    }
    const engine::Size size = base->contentSize();
    // The float is bounded first so that its conversion to int is defined, then the integer is
    // limited to the array size. A width of 2000 with largest 1024 gives 1024.
    canvasWidth_ = std::clamp(static_cast<int>(std::clamp(size.width, 0.0f, 1e6f)), 0, largest);
    canvasHeight_ = std::clamp(static_cast<int>(std::clamp(size.height, 0.0f, 1e6f)), 0, largest);
    if (size.width > static_cast<float>(largest) || size.height > static_cast<float>(largest)) {
        engine::log("Brush-reveal canvas of %.0fx%.0f is clipped to %dx%d", size.width, size.height,
                    canvasWidth_, canvasHeight_);
    }
    base->setPosition(0, 0);
    base->setAnchorPoint(Vec2(0, 0));
    base->setFlippedY(true);
    if (engine::Sprite* line = engine::Sprite::create(outline)) {
        line->setPosition(size.width / 2, size.height / 2);
        line->setFlippedY(true);
        base->addChild(line);
        outlineRect_ = line->boundingBox();
        // The outline is never shown from here; its bounding box, taken just above, is what
        // playPaintSound tests against.
        line->setVisible(false);
    }
    return true;
}

bool BrushRevealLayer::makeCanvas() {
    // Everything tied to the previous canvas goes first, including canvasPixels_, which would
    // otherwise point into a texture this layer has released.
    if (canvasSprite_) {
        canvasSprite_->removeFromParent();
        canvasSprite_ = nullptr;
    }
    canvasTexture_.reset();
    canvasPixels_ = nullptr;
    covered_.clear();
    rowFrom_.clear();
    rowTo_.clear();
    coverFrom_ = coverTo_ = 0;
    const std::size_t count = static_cast<std::size_t>(canvasWidth_) * canvasHeight_;
    void* buffer = count ? std::calloc(count, sizeof(Rgba)) : nullptr;
    const engine::Size size(static_cast<float>(canvasWidth_), static_cast<float>(canvasHeight_));
    MutableTexture* texture =
        buffer ? MutableTexture::create(buffer, engine::PixelFormat::RGBA8888,
                                        static_cast<unsigned>(canvasWidth_),
                                        static_cast<unsigned>(canvasHeight_), size)
               : nullptr;
    if (!texture) {
        // Without a texture the buffer is still this method's to free, and free accepts null.
        // Zeroing the size makes later stamps clip to nothing and fillCanvas write nothing.
        std::free(buffer);
        canvasWidth_ = canvasHeight_ = 0;
        return false;
    }
    canvasTexture_ = texture;
    canvasPixels_ = static_cast<Rgba*>(texture->getTexData());
    covered_.assign(count, 0);
    // Width and 0 form an empty extent that the minimum and maximum in coverStamp can widen
    // without a special case for the first mark.
    rowFrom_.assign(static_cast<std::size_t>(canvasHeight_), canvasWidth_);
    rowTo_.assign(static_cast<std::size_t>(canvasHeight_), 0);
    canvasSprite_ = engine::Sprite::createWithTexture(texture);
    canvasSprite_->setPosition(0, 0);
    canvasSprite_->setAnchorPoint(Vec2(0, 0));
    canvasSprite_->setScale(SX(), SY());
    canvasSprite_->setFlippedY(true);
    addChild(canvasSprite_);
    return true;
}

void BrushRevealLayer::uploadCanvas() {
    if (canvasTexture_) {
        canvasTexture_->apply();
    }
}

void BrushRevealLayer::fillCanvas(Rgba color) {
    std::fill(canvasPixels_, canvasPixels_ + static_cast<std::size_t>(canvasWidth_) * canvasHeight_,
              color);
}

engine::Sprite* BrushRevealLayer::pictureSprite(const std::string& file, const engine::Rgb* tint) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    sprite->setScale(SX(), SY());
    sprite->setPosition(0, 0);
    sprite->setAnchorPoint(Vec2(0, 0));
    sprite->setFlippedY(true);
    if (tint) {
        sprite->setColor(*tint);
    }
    return sprite;
}

// The render texture is made once and then reused, so the canvas size should be settled before the
// first call; later calls do not resize it.
engine::Image* BrushRevealLayer::drawIntoSource(engine::Node* node) {
    if (!sourceTexture_) {
        if (canvasWidth_ <= 0 || canvasHeight_ <= 0) {
            return nullptr;
        }
        sourceTexture_ = engine::RenderTexture::create(canvasWidth_, canvasHeight_);
        if (!sourceTexture_) {
            return nullptr;
        }
        sourceTexture_->setVisible(false);
        addChild(sourceTexture_.get());
    }
    return PictureCapture::draw(sourceTexture_.get(), node, true);
}
