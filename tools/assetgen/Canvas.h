#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

// A straight-alpha RGBA picture, first row at the top.
class Canvas {
  public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    void fill(uint32_t rgba);
    void fillRect(int x, int y, int w, int h, uint32_t rgba);
    // Rectangle outline `thickness` pixels wide, inside the picture's edge.
    void frame(int thickness, uint32_t rgba);
    void fillEllipse(uint32_t rgba);
    // Makes a centred disc of the given diameter fully transparent.
    void clearDisc(int diameter);
    // Blends `rgba` into pixel (x, y) with the extra coverage 0..255.
    void blend(int x, int y, uint32_t rgba, int coverage);

    bool writePng(const std::string& path, std::string* error) const;

  private:
    uint8_t* at(int x, int y) { return &pixels_[(static_cast<size_t>(y) * width_ + x) * 4]; }

    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

// A darker or lighter shade of an RGBA colour, alpha kept.
uint32_t shade(uint32_t rgba, float factor);
// Black or white, whichever reads better on the colour.
uint32_t textColourOn(uint32_t rgba);

}  // namespace assetgen
