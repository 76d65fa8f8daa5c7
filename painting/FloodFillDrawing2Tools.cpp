/*
 * Turns a move from previousPoint_ to currentPoint_ into painted pixels by copying source_ into
 * both canvas_ and the texture buffer. The simple tools go through stroke, which marks pixels with
 * findDabRuns and coverDab, then paints them in paintCovered and copyCovered. The crayon and
 * MoveCode write pixel by pixel through putCanvas instead. These paths record changed rows as they
 * work and upload once at the end with applyChanged. The cover planes and row bounds are shared
 * scratch state that must be empty between strokes; paintCovered restores that.
 */
#include "painting/FloodFillDrawing2.h"

#include <cstddef>
#include <cstring>

#include "common/DesignScale.h"
#include "engine/render/Renderer.h"
#include "painting/FloodFillDrawing2Internal.h"

using engine::Rgba;
using engine::Vec2;
using namespace facecanvas;

void FloodFillDrawing2::DrawUsingTexture() {
    stroke(dotSprite_, &dotMask_, 2, -10, StencilRule::A);
}

void FloodFillDrawing2::EraseDrawing() {
    if (isZoomEraser_ != 0) {
        // With no mask and a row step of 1 this covers the sprite's whole box in every row, though
        // still just every second column.
        stroke(dotSprite_, nullptr, 1, -10, StencilRule::A);
    } else {
        stroke(pencilSprite_, &pencilMask_, 2, -10, StencilRule::A);
    }
}

// Rule B makes this tool paint only while the stencil test is on; rule A paints in either case.
void FloodFillDrawing2::DrawUsingPencil() {
    stroke(pencilSprite_, &pencilMask_, 2, -38, StencilRule::B);
}

void FloodFillDrawing2::DrawUsingBrush() {
    stroke(dotSprite_, &smallDotMask_, 1, -10, StencilRule::B);
}

// One cursor placement per unit of the move; each places a dab with its corner at the cursor.
// The dabs only mark the pixels they reach; each marked pixel is then painted once. Every write
// copies the source through a test that reads only the stencil, so this gives what painting
// dab after dab would.
void FloodFillDrawing2::stroke(const engine::Sprite* sizeSprite, const Mask* mask, int rowStep,
                               float dy, StencilRule rule) {
    const float dist = previousPoint_.distance(currentPoint_);
    // Written so that a NaN distance returns too.
    if (!(dist > 1)) {
        return;
    }
    // Fixed for the whole stroke, so the marking and the painting step agree on whether the
    // stencil counts.
    const bool test = stencilEnabled_ && touchInArea_ != 0;
    const bool paints = canvasPixels_ && sizeSprite && (test || rule == StencilRule::A);
    const engine::Size size = sizeSprite ? sizeSprite->contentSize() : engine::Size();
    // With a mask the cap keeps findDabRuns inside the mask's rows and columns.
    const int largest = mask ? kMaskSize : 1 << 20;
    Dab dab;
    dab.columns = countBelow(size.width, largest);
    dab.rows = countBelow(size.height, largest);
    dab.rowStep = rowStep;
    dab.mask = mask;
    dab.stencilTest = test;
    const Vec2 offset(-20 * SX(), dy * SY());
    // A distance of 3.5 gives k = 0, 1, 2, at 0, 0.29 and 0.57 of the way; the end point itself
    // gets no dab.
    const int steps = truncated(dist);
    if (paints) {
        // Must run before coverDab, which reads the run table. The runs are relative to the dab's
        // corner, so they fit every placement.
        findDabRuns(dab);
    }
    for (int k = 0; k < steps; ++k) {
        Vec2 at = previousPoint_ +
                  (currentPoint_ - previousPoint_) * (static_cast<float>(k) / dist) + offset;
        if (cursor_) {
            cursor_->setPosition(at);
            // Read back so that the dab follows the position the cursor really took.
            at = cursor_->position();
        }
        if (paints) {
            dab.x = truncated(at.x);
            dab.y = truncated(at.y);
            dabs_.push_back(dab);
            coverDab(dab);
        }
    }
    paintCovered(test);
    if (canvasTexture_) {
        canvasTexture_->applyChanged();
    }
}

// For each dab row j, the runs [from, to) of k whose column i = 2k lies in the box and passes
// the mask: found once per stroke, not once per dab.
void FloodFillDrawing2::findDabRuns(const Dab& dab) {
    dabRuns_.clear();
    dabRunStart_.assign(static_cast<std::size_t>(dab.rows) + 1, 0);
    // Seven columns give k = 0 to 3, that is i = 0, 2, 4, 6. If the mask's alpha there is 0, 9, 9,
    // 0, the row gets the single run {1, 3}.
    const int halfColumns = (dab.columns + 1) / 2;
    for (int j = 0; j < dab.rows; ++j) {
        dabRunStart_[static_cast<std::size_t>(j)] = static_cast<int>(dabRuns_.size());
        if (!dab.mask) {
            dabRuns_.push_back({0, halfColumns});
            continue;
        }
        const Rgba* mask = dab.mask->row(j);
        for (int k = 0; k < halfColumns;) {
            if (mask[2 * k].a == 0) {
                ++k;
                continue;
            }
            const int from = k;
            while (k < halfColumns && mask[2 * k].a != 0) {
                ++k;
            }
            dabRuns_.push_back({from, k});
        }
    }
    // The extra entry lets row j end where row j + 1 starts, even for the last row.
    dabRunStart_[static_cast<std::size_t>(dab.rows)] = static_cast<int>(dabRuns_.size());
}

// Marks the dab's pixels inside the canvas (and, with the stencil test, above the area's
// bottom margin) that its mask lets through: every second column, every rowStep-th row. The
// columns of one dab share their parity, so each run is one contiguous stretch of that
// parity's plane.
void FloodFillDrawing2::coverDab(const Dab& dab) {
    // For dab.x = -3 the first column in reach is i = 3, rounded up to 4 to stay on the sampled
    // columns; that is canvas x = 1.
    const int iFrom = roundUp(std::max(0, -dab.x), 2);
    const int iTo = std::min(dab.columns, kCanvasWidth - dab.x);
    int jTo = std::min(dab.rows, kCanvasHeight - dab.y);
    if (dab.stencilTest) {
        // The same limit as the last test in isDrawInsideStencil; copyCovered does not check this
        // margin itself.
        jTo = std::min(jTo, truncated(std::ceil(areaRect_.maxY() - 30 * SY())) - dab.y);
    }
    if (iFrom >= iTo) {
        return;
    }
    // A plane's index n stands for x = 2n + parity. With dab.x = -3, parity is 1 and base is -2,
    // so k = 2 lands on index 0, which is x = 1.
    const int parity = dab.x & 1;
    const int kFrom = iFrom / 2;
    const int kTo = (iTo + 1) / 2;
    // Plane index of the dab's k = 0 (x = dab.x); the first k in reach is kFrom >= 0.
    const int base = (dab.x - parity) / 2;
    // Starting at a multiple of rowStep keeps the same mask rows sampled when dab.y is negative:
    // -3 with step 2 starts at j = 4.
    for (int j = roundUp(std::max(0, -dab.y), dab.rowStep); j < jTo; j += dab.rowStep) {
        const int y = dab.y + j;
        uint8_t* plane = coveredPlane(y, parity);
        bool any = false;
        for (int r = dabRunStart_[static_cast<std::size_t>(j)];
             r < dabRunStart_[static_cast<std::size_t>(j) + 1]; ++r) {
            const int from = std::max(dabRuns_[static_cast<std::size_t>(r)].from, kFrom);
            const int to = std::min(dabRuns_[static_cast<std::size_t>(r)].to, kTo);
            if (from < to) {
                std::memset(plane + base + from, 1, static_cast<std::size_t>(to - from));
                any = true;
            }
        }
        if (any) {
            // The bounds take the dab's whole reachable width, not just its runs; they may be
            // wider than the marks but never miss one.
            rowFrom_[y] = std::min(rowFrom_[y], dab.x + iFrom);
            rowTo_[y] = std::max(rowTo_[y], dab.x + iTo);
            coverFrom_ = std::min(coverFrom_, y);
            coverTo_ = std::max(coverTo_, y + 1);
        }
    }
}

// Rows are marked only when stroke found canvasPixels_ set, and copyCovered relies on that when it
// writes the buffer.
void FloodFillDrawing2::paintCovered(bool stencilTest) {
    for (int y = coverFrom_; y < coverTo_; ++y) {
        const int from = rowFrom_[y];
        const int to = rowTo_[y];
        if (from >= to) {
            continue;
        }
        if (stencilTest) {
            paintStencilledRow(y, from, to);
        } else {
            copyCovered(y, from, to, nullptr, 0);
        }
        // For from = 5 and to = 10 this clears indices 2, 3 and 4 in both planes. A mark left
        // behind could be painted by a later stroke.
        const auto half = static_cast<std::size_t>((to + 1) / 2 - from / 2);
        std::memset(coveredPlane(y, 0) + from / 2, 0, half);
        std::memset(coveredPlane(y, 1) + from / 2, 0, half);
        // An empty row has its start at the width and its end at 0, so min and max in coverDab
        // simply take the first dab's bounds.
        rowFrom_[y] = kCanvasWidth;
        rowTo_[y] = 0;
    }
    if (canvasTexture_ && coverFrom_ < coverTo_) {
        canvasTexture_->markRowsChanged(coverFrom_, coverTo_);
    }
    coverFrom_ = kCanvasHeight;
    coverTo_ = 0;
}

// Pixels x in [from, to) of row y that are marked, and whose stencil pixel stencil[x - shift]
// is clear when a stencil row is given, take the source.
void FloodFillDrawing2::copyCovered(int y, int from, int to, const Rgba* stencil, int shift) {
    const uint8_t* even = coveredPlane(y, 0);
    const uint8_t* odd = coveredPlane(y, 1);
    const Rgba* source = source_.row(y);
    Rgba* canvas = canvas_.row(y);
    Rgba* texture = canvasPixels_ + static_cast<std::ptrdiff_t>(y) * kCanvasWidth;
    for (int x = from; x < to; ++x) {
        const uint8_t covered = (x & 1) ? odd[x >> 1] : even[x >> 1];
        if (!covered || (stencil && !isClear(stencil[x - shift]))) {
            continue;
        }
        // Both copies are written: the crayon compares against canvas_, while the texture is
        // uploaded from the buffer.
        canvas[x] = source[x];
        texture[x] = source[x];
    }
}

// Writes the texture buffer and marks its row; callers update canvas_ themselves, and the upload
// waits for applyChanged.
void FloodFillDrawing2::putCanvas(int x, int y, Rgba color) {
    if (canvasPixels_ && x >= 0 && x < kCanvasWidth && y >= 0 && y < kCanvasHeight) {
        canvasPixels_[x + y * kCanvasWidth] = color;
        canvasTexture_->markRowsChanged(y, y + 1);
    }
}

// Samples every second pixel of the cursor's box and, where the canvas colour still differs from
// the source, draws rings of radius 0 to 4 around it. circlePoints updates canvas_, so pixels
// already coloured are skipped at later placements.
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
        canvasTexture_->applyChanged();
    }
    // Moves of 1 or less return earlier and leave previousPoint_ where it was.
    previousPoint_ = currentPoint_;
}

// Midpoint circle: walks one eighth of the ring and lets circlePoints mirror it, with the sign of
// d deciding whether y drops. For r = 4 it visits (0, 4), (1, 4), (2, 3) and (3, 3).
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
    // The centre and the mirror images of (x, y). Some coincide, as when x is 0; the repeat then
    // finds the colour already equal and does nothing.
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
            // canvas_ keeps the source's alpha while the buffer gets the one passed in. The
            // comparison ignores alpha, so a pixel differing only there is left alone.
            canvas_.at(px, py) = source;
            putCanvas(px, py, {source.r, source.g, source.b, static_cast<uint8_t>(alpha)});
        }
    }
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
    // The range test also guards the array index. A 0 entry, as for brush 3, leaves the cursor's
    // scale unchanged.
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
            // The cursor is made visible just for this draw. It comes before the rule test below,
            // so the overlay gets the cursor even where no canvas pixel is copied.
            overlay_->begin();
            cursor_->setVisible(true);
            cursor_->visit(*renderer, engine::AffineTransform::identity(), 0);
            cursor_->setVisible(false);
            overlay_->end();
        }
        // Brushes 4 and 5 follow rule B of stroke: without the stencil test they leave the canvas
        // alone.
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
    // putCanvas has marked the rows, so one upload serves the whole move.
    canvasTexture_->applyChanged();
}
