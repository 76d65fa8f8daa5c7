#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <string>

#include "tools/assetgen/Canvas.h"

namespace assetgen {

// Draws one line of text, centred, as large as fits the picture, with FreeType.
class TextPainter {
  public:
    TextPainter() = default;
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool open(const std::string& fontPath, std::string* error);
    void drawCentred(Canvas& canvas, const std::string& text, uint32_t rgba);

  private:
    int advanceWidth(const std::string& text, int pixelSize);

    FT_Library library_ = nullptr;
    FT_Face face_ = nullptr;
};

}  // namespace assetgen
