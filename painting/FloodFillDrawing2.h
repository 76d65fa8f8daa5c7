#pragma once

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

namespace engine {
class Scene;
}

class FloodFillDrawing2;
// Face painting's one drawing layer while it lives, null otherwise.
extern FloodFillDrawing2* freeHand;
// The tool of the face-paint canvas: 1 none, 2 texture, 3 eraser, 4 pencil, 5 brush, 6 crayon.
extern int Selected_Brush;
// The current touch drags the stencil: the canvas neither paints nor plays tool sounds.
extern bool isMoveStencil;

// The face-painting drawing layer: a 768 × 1024 canvas kept in memory, a paint source that the
// brushes copy onto it, and a stencil that limits where the paint goes.
class FloodFillDrawing2 : public engine::Layer {
  public:
    static constexpr int kCanvasWidth = 768;
    static constexpr int kCanvasHeight = 1024;
    static constexpr int kMaskSize = 200;
    using Grid = PixelGrid<770, 1030>;
    using Mask = PixelGrid<kMaskSize, kMaskSize>;

    // One dab of a stroke: the tool's columns × rows box with its corner at (x, y), every second
    // column and every rowStep-th row, under the mask when there is one, tested against the
    // stencil or not.
    struct Dab {
        int x = 0;
        int y = 0;
        int columns = 0;
        int rows = 0;
        int rowStep = 1;
        const Mask* mask = nullptr;
        bool stencilTest = false;
    };

    static engine::Scene* scene();
    ~FloodFillDrawing2() override;
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);

    // Loaders. All but createTexture lock the game's input until the tap delay has passed.
    void createTexture(const std::string& background);
    void Change_Texture(const std::string& file);
    void Change_Texture(const std::string& file, int type, engine::Rgba color);
    void ClearAll(const std::string& file);
    void ReadStencilData(const std::string& file, float scale);
    void BufferAllocation();

    void setStencilPoint(engine::Vec2 position, engine::Rect area);
    // A setter despite its name: the stencil test on or off.
    void isStencilEnabled(bool on) { stencilEnabled_ = on; }
    void setEnabledDrawing(bool on) { drawingEnabled_ = on; }
    bool isDrawInsideStencil(int x, int y);
    void TouchOn(float dt = 0);

    // Stroke routines of the tools; they read the previous and current points.
    void DrawUsingTexture();
    void EraseDrawing();
    void DrawUsingPencil();
    void DrawUsingBrush();
    void DrawUsingCrayon();
    void circlePoints(int cx, int cy, int x, int y, int alpha);

    // Operations no scene calls.
    void SetBrushSize(float s);
    void setBrushColor(engine::Rgb color);
    void setTapDelay(float d) { tapDelay_ = d; }
    void setBorderOffset(int n);
    void TouchOff();
    void stopSFX();
    bool CheckBorder(int x, int y) const;
    bool CheckColor(int x, int y) const;
    bool checkStencilCondition(int x, int y) const;
    bool checkEraserColor(int x, int y) const;
    void drawCircle(int cx, int cy, int r, int alpha);
    void DrawPixelAt(int x, int y, int unused);
    void MoveCode();

    // The dabs the last move event painted, in order.
    const std::vector<Dab>& strokeDabs() const { return dabs_; }
    const Grid& canvasArray() const { return canvas_; }
    const Grid& sourceArray() const { return source_; }
    const Grid& eraserBackgroundArray() const { return eraserBackground_; }
    const Grid& stencilArray() const { return stencil_; }
    const Mask& dotMask() const { return dotMask_; }
    const Mask& smallDotMask() const { return smallDotMask_; }
    const Mask& pencilMask() const { return pencilMask_; }
    MutableTexture* canvasTexture() const { return canvasTexture_.get(); }
    engine::Sprite* cursor() const { return cursor_; }
    engine::Sprite* eraserCursor() const { return eraserCursor_; }
    engine::RenderTexture* overlay() const { return overlay_; }
    engine::Size canvasSize() const { return canvasSize_; }
    engine::Vec2 stencilPosition() const { return stencilPosition_; }
    const engine::Rect& areaRect() const { return areaRect_; }
    int stencilOffsetX() const { return stencilOffsetX_; }
    int stencilOffsetY() const { return stencilOffsetY_; }
    int touchInArea() const { return touchInArea_; }
    int isZoomEraser() const { return isZoomEraser_; }
    bool drawingEnabled() const { return drawingEnabled_; }
    bool stencilEnabled() const { return stencilEnabled_; }
    int borderOffset() const { return borderOffset_; }

  private:
    enum class StencilRule { A, B };
    engine::Sprite* addParkedSprite(const std::string& file);
    void captureMask(const std::string& file, float scale, Mask& mask);
    // The picture steps of the loaders: the picture drawn into `target` (never cleared), read
    // back; null when the picture cannot be loaded or drawn.
    engine::Image* loadPicture(const std::string& file, engine::RenderTexture* target, bool flipped,
                               const engine::Rgba* tint);
    void lockInput();
    void removePictures(int tag);
    engine::RenderTexture* addCanvasTexture(engine::PixelFormat format, engine::Size size);
    void putCanvas(int x, int y, engine::Rgba color);

    void stroke(const engine::Sprite* sizeSprite, const Mask* mask, int rowStep, float dy,
                StencilRule rule);
    void findDabRuns(const Dab& dab);
    void coverDab(const Dab& dab);
    void paintCovered(bool stencilTest);
    void paintStencilledRow(int y, int from, int to);
    void copyCovered(int y, int from, int to, const engine::Rgba* stencil, int shift);
    // Row y's marks for the columns x of one parity, indexed by x / 2.
    uint8_t* coveredPlane(int y, int parity) {
        return covered_.data() + (static_cast<std::ptrdiff_t>(y) * 2 + parity) * (kCanvasWidth / 2);
    }
    void playToolSound(float pause, const char* file);

    Grid canvas_;
    Grid source_;
    Grid eraserBackground_;
    Grid stencil_;
    Mask dotMask_;
    Mask smallDotMask_;
    Mask pencilMask_;

    engine::Size canvasSize_;
    engine::Retained<MutableTexture> canvasTexture_;
    engine::Rgba* canvasPixels_ = nullptr;
    engine::Sprite* canvasSprite_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    engine::Sprite* dotSprite_ = nullptr;
    engine::Sprite* pencilSprite_ = nullptr;
    engine::Sprite* eraserCursor_ = nullptr;
    engine::RenderTexture* workTexture_ = nullptr;
    engine::RenderTexture* pictureTexture_ = nullptr;
    engine::RenderTexture* tintTexture_ = nullptr;
    engine::RenderTexture* stencilTexture_ = nullptr;
    engine::RenderTexture* overlay_ = nullptr;
    engine::Retained<engine::TouchListener> listener_;

    bool drawingEnabled_ = false;
    bool stencilEnabled_ = false;
    engine::Vec2 stencilPosition_;
    engine::Rect areaRect_;
    int stencilOffsetX_ = 0;
    int stencilOffsetY_ = 0;
    int touchInArea_ = 0;
    int isZoomEraser_ = 0;
    float tapDelay_ = 0;
    int borderOffset_ = 0;
    engine::Vec2 touchPoint_;
    engine::Vec2 previousPoint_;
    engine::Vec2 currentPoint_;
    uint32_t toolSoundId_ = 0;
    uint32_t otherSoundId_ = 0;
    bool otherSoundOn_ = false;
    engine::Size pixelBrushSize_;
    std::vector<Dab> dabs_;
    struct Run {
        int from;
        int to;
    };
    // dabRuns_[dabRunStart_[j] .. dabRunStart_[j + 1]) are the stroke's dab row j's runs.
    std::vector<Run> dabRuns_;
    std::vector<int> dabRunStart_;
    // The pixels a stroke's dabs reach, two planes a canvas row (even x, odd x), with each row's
    // marked extent [rowFrom_, rowTo_) and the marked rows [coverFrom_, coverTo_); clear between
    // strokes.
    std::vector<uint8_t> covered_;
    std::vector<int> rowFrom_;
    std::vector<int> rowTo_;
    int coverFrom_ = kCanvasHeight;
    int coverTo_ = 0;
};
