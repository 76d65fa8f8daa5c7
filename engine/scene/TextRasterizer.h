#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Size.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };
enum class VerticalTextAlignment { Top, Center, Bottom };

struct TextStyle {
    std::string fontPath;  // a font file, already resolved (see TextRasterizer::resolveFont)
    float fontSize = 12;
    Size dimensions;  // zero width: one line per paragraph, sized by the text
    TextAlignment alignment = TextAlignment::Left;
    VerticalTextAlignment verticalAlignment = VerticalTextAlignment::Top;
    Rgba textColor;
    float outlineWidth = 0;  // drawn around the glyphs; adds no size
    Rgba outlineColor{0, 0, 0, 255};
};

// Premultiplied RGBA pixels, first row at the top, covering `contentSize` (rounded up).
struct TextImage {
    Size contentSize;
    int pixelsWide = 0;
    int pixelsHigh = 0;
    std::vector<uint8_t> pixels;
};

// Lays out and rasterises text with FreeType. Faces are loaded once per file and kept.
class TextRasterizer {
  public:
    // The font file for `path` when FreeType can open it, otherwise DejaVu Sans (Bold when
    // `requestedName` says bold), with one log line naming the request the first time that
    // name falls back in the process.
    static std::string resolveFont(const std::string& requestedName, const std::string& path);
    // The next fallback of every name is logged again (for tests that count the lines).
    static void forgetFallbackNotices();
    // The face kept for `path` is closed; the next use opens the file again (a font file
    // replaced while the process runs).
    static void forgetFont(const std::string& path);
    static std::string fallbackFont(std::string_view requestedName);

    static Size measure(std::string_view text, const TextStyle& style);
    static TextImage render(std::string_view text, const TextStyle& style);
};

}  // namespace engine
