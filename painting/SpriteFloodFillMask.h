#pragma once

#include <cstdint>
#include <string>

#include "painting/BrushRevealLayer.h"
#include "painting/PixelGrid.h"

namespace engine {
class Scene;
}

// The brush-reveal layer limited by a mask: the brush reveals the tinted source only where the
// mask is transparent, and in eraser mode clears the canvas there instead.
class SpriteFloodFillMask : public BrushRevealLayer {
  public:
    static constexpr int kArraySize = 700;
    using Grid = PixelGrid<kArraySize, kArraySize>;

    SpriteFloodFillMask();
    static engine::Scene* scene();

    bool init() override;

    // The canvas and the mask: the rendered base with its outline; the canvas starts
    // transparent in the mask's colours.
    void createTexture(engine::Sprite* base, const std::string& outline);
    // The source: the picture tinted with `color`; the flag is kept and not read.
    void Change_Texture(const std::string& file, engine::Rgb color, bool flag);
    // Clears the canvas, then the mask becomes the picture.
    void ChangeMask(const std::string& file);
    void ClearTexture();
    void setEraserOn(bool on) { eraser_ = on; }
    void setBrushSize(float s) override;

    bool isEraserOn() const { return eraser_; }
    float brushSize() const { return brushSize_; }
    const Grid& maskArray() const { return mask_; }
    const Grid& sourceArray() const { return source_; }

  protected:
    void paintRow(int y, int from, int to, const uint8_t* covered) override;

  private:
    // Draws the sprite (then removed) into the source render texture and reads it into `grid`.
    void readPicture(engine::Sprite* picture, Grid& grid);

    bool eraser_ = false;
    float brushSize_ = 0;
    bool changeFlag_ = false;
    Grid mask_;
    Grid source_;
};
