#pragma once

#include <cstdint>
#include <string>

#include "painting/BrushRevealLayer.h"
#include "painting/PixelGrid.h"

namespace engine {
class Scene;
}

// Reveals a tinted colour picture or a pattern picture under the brush on a transparent canvas,
// remembering per pixel the pattern and the colour painted last, so that a colour over a
// pattern blends with it and a transparent pattern pixel uncovers the colour.
class SpriteFloodFill : public BrushRevealLayer {
  public:
    static constexpr int kArraySize = 1001;
    using Grid = PixelGrid<kArraySize, kArraySize>;

    SpriteFloodFill();
    static engine::Scene* scene();

    // The canvas: the base's size, opaque white source, fully transparent.
    void createTexture(engine::Sprite* base, const std::string& outline);
    // The source: the picture tinted with `color`, or a pattern (not tinted).
    void Change_Texture(const std::string& file, engine::Rgb color, bool isPattern);

    const Grid& sourceArray() const { return source_; }
    const Grid& patternArray() const { return pattern_; }
    const Grid& colorArray() const { return color_; }

  protected:
    void paintRow(int y, int from, int to, const uint8_t* covered) override;

  private:
    bool isPattern_ = false;
    Grid source_;
    Grid pattern_;
    Grid color_;
};
