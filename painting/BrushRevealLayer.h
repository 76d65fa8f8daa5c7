#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/base/Vec2.h"
#include "engine/events/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "painting/MutableTexture.h"
#include "painting/PixelGrid.h"

// What the two brush-reveal layers share: a round brush, captured from "Pencil_Brush.png" into a
// 100 × 100 array, stamped at fixed spacing along each move onto a canvas texture of its own, with
// a paint sound over the outline. The subclass owns the pixel arrays and decides each stamp's
// pixels.
class BrushRevealLayer : public engine::Layer {
  public:
    static constexpr int kBrushSize = 100;

    // The canvas pixels one stamp reaches: brush column bx in [firstX, endX) lands on canvas
    // column x[bx], brush row by in [firstY, endY) on canvas row y[by], all inside the canvas.
    struct Stamp {
        int firstX = 0, endX = 0, firstY = 0, endY = 0;
        int x[kBrushSize];
        int y[kBrushSize];
    };

    bool init() override;

    // Only a layer whose flag is on claims touches; the owning scene writes it.
    bool isPaintEnabled = true;

    void Get_BrushData();
    void ChotliSFXManage(float dt = 0);
    virtual void setBrushSize(float s);
    void TouchOn();
    void TouchOff();
    void setTapDelay(float d) { tapDelay_ = d; }
    // The channel-wise average, the blend of a colour stroke over a pattern.
    static engine::Rgba getCode(engine::Rgba a, engine::Rgba b);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    int canvasWidth() const { return canvasWidth_; }
    int canvasHeight() const { return canvasHeight_; }
    MutableTexture* canvasTexture() const { return canvasTexture_.get(); }
    engine::Sprite* canvasSprite() const { return canvasSprite_; }
    engine::Sprite* brushSprite() const { return brushSprite_; }
    const engine::Rect& outlineRect() const { return outlineRect_; }
    engine::Rgba brushPixel(int x, int y) const;
    // The stamps of the last move, in order.
    const std::vector<Stamp>& moveStamps() const { return stamps_; }

  protected:
    struct StrokeStyle {
        int spacing;         // units between stamps
        uint8_t alphaAbove;  // a brush pixel paints when its alpha is greater
        bool halfBrush;      // only the first half of the brush box on each axis
        const char* sound;   // the paint sound
        float soundPause;    // seconds before the paint sound may start again
    };

    explicit BrushRevealLayer(StrokeStyle style) : style_(style) {}

    // Paints the canvas pixels x in [from, to) of row y for which covered[x] is set: those that
    // one or more of the move's stamps reached. Each such pixel is passed once per move, so the
    // rule must give what applying it once per stamp would.
    virtual void paintRow(int y, int from, int to, const uint8_t* covered) = 0;

    // Row y of the canvas buffer, for 0 <= y < canvasHeight().
    engine::Rgba* canvasRow(int y) const {
        return canvasPixels_ + static_cast<std::ptrdiff_t>(y) * canvasWidth_;
    }

    // The base at (0, 0), anchor (0, 0), flipped, with the outline picture at its centre; the
    // canvas size is the base's, clipped to the arrays. False without a base.
    bool placeBase(engine::Sprite* base, const std::string& outline, int largest);
    // The canvas texture and sprite on a new buffer of the canvas size; false when it cannot be
    // made (an empty canvas).
    bool makeCanvas();
    void uploadCanvas();
    void fillCanvas(engine::Rgba color);
    // A picture sprite as the source loaders draw it: scale (SX, SY), at (0, 0), anchor (0, 0),
    // flipped; tinted with `tint` when given. Null, with a log line, when it cannot be loaded.
    engine::Sprite* pictureSprite(const std::string& file, const engine::Rgb* tint);
    // Draws the node into the source render texture (made at the canvas size on first use),
    // cleared first. Null when nothing can be drawn.
    engine::Image* drawIntoSource(engine::Node* node);

  private:
    // A run [from, to) of brush columns that paint, in one brush row.
    struct Run {
        int from;
        int to;
    };

    Stamp stampAt(engine::Vec2 corner, engine::Size extent) const;
    void findBrushRuns();
    void coverStamp(const Stamp& stamp);
    void paintCovered();
    void playPaintSound();

    StrokeStyle style_;
    PixelGrid<kBrushSize, kBrushSize> brush_;
    // brushRuns_[runStart_[by] .. runStart_[by + 1]) are brush row by's runs.
    std::vector<Run> brushRuns_;
    int runStart_[kBrushSize + 1] = {};
    std::vector<Stamp> stamps_;
    // The union of a move's stamps, row after row over the canvas, with each row's covered
    // extent [rowFrom_, rowTo_) and the covered rows [coverFrom_, coverTo_); all clear between
    // moves.
    std::vector<uint8_t> covered_;
    std::vector<int> rowFrom_;
    std::vector<int> rowTo_;
    int coverFrom_ = 0;
    int coverTo_ = 0;
    engine::Sprite* brushSprite_ = nullptr;
    engine::Retained<MutableTexture> canvasTexture_;
    engine::Sprite* canvasSprite_ = nullptr;
    engine::Rgba* canvasPixels_ = nullptr;
    int canvasWidth_ = 0;
    int canvasHeight_ = 0;
    engine::Rect outlineRect_;
    engine::Retained<engine::RenderTexture> sourceTexture_;
    engine::Retained<engine::TouchListener> listener_;
    bool paintSoundOn_ = false;
    uint32_t paintSoundId_ = 0;
    engine::Vec2 touchPoint_;
    engine::Vec2 previousPoint_;
    engine::Vec2 stampCorner_;
    float tapDelay_ = 0;
};
