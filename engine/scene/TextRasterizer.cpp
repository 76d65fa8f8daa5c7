/*
 * Lays out text and renders it with FreeType into a premultiplied RGBA picture. resolveFont()
 * turns a wanted font into a path that measure() and render() then find in the shared FontLibrary.
 * Both decode the text, split it into paragraphs, wrap them if a width is set and derive the
 * content size; render() goes on to stamp glyph coverage, widen it for an outline and compose the
 * colours. Faces are shared and change with each size or glyph, so the public entry points that
 * touch the library hold its mutex.
 */
#include "engine/scene/TextRasterizer.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"

#ifndef GW_FONT_DIR
// A build may define its own folder. fallbackFont() adds the slash, so the value needs none at its
// end.
#define GW_FONT_DIR "/usr/share/fonts/truetype/dejavu"
#endif

namespace engine {
namespace {

// The FreeType library and every face opened so far, keyed by file path.
class FontLibrary {
  public:
    static FontLibrary& instance() {
        static FontLibrary library;
        return library;
    }
    ~FontLibrary() {
        // Faces are closed before the library they were opened from. A null entry stands for a
        // file that could not be opened.
        for (auto& [path, face] : faces_) {
            if (face) {
                FT_Done_Face(face);
            }
        }
        if (library_) {
            FT_Done_FreeType(library_);
        }
    }

    // Guards the faces as well as the containers: setting a size or loading a glyph changes a face
    // in place. The methods here do not lock, so the caller holds this for as long as it uses a
    // face.
    std::mutex& mutex() { return mutex_; }

    // True the first time a font name falls back; a scene built again and again says it once.
    bool firstFallback(const std::string& requestedName) {
        return fallbacks_.insert(requestedName).second;
    }
    void forgetFallbacks() { fallbacks_.clear(); }
    // Closes the face kept for `path`, so that a changed file is read again.
    void forgetFace(const std::string& path) {
        auto found = faces_.find(path);
        if (found == faces_.end()) {
            return;
        }
        if (found->second) {
            // A face pointer obtained earlier for this path is invalid from here on.
            FT_Done_Face(found->second);
        }
        faces_.erase(found);
    }

    // Null when the file cannot be opened as a font; the failure is remembered.
    FT_Face face(const std::string& path) {
        auto found = faces_.find(path);
        if (found != faces_.end()) {
            return found->second;
        }
        FT_Face face = nullptr;
        // Index 0 picks the first face in the file. A failure is stored as null, so the file is
        // not tried again until forgetFace() drops the entry.
        if (!library_ || FT_New_Face(library_, path.c_str(), 0, &face) != 0) {
            face = nullptr;
        }
        faces_.emplace(path, face);
        return face;
    }

  private:
    FontLibrary() {
        if (FT_Init_FreeType(&library_) != 0) {
            library_ = nullptr;
            log("FreeType could not be initialised; labels stay empty");
        }
    }

    std::mutex mutex_;
    FT_Library library_ = nullptr;
    std::map<std::string, FT_Face> faces_;
    std::set<std::string> fallbacks_;
};

struct Line {
    std::vector<char32_t> glyphs;
    float width = 0;
};

// One face set to one size, measuring advances as the renderer will place them.
class SizedFace {
  public:
    SizedFace(FT_Face face, float fontSize) : face_(face) {
        const float size = std::max(fontSize, 1.0f);
        // FreeType takes sizes in 1/64 units, so 12.5 becomes 800, and at 72 dpi one point is one
        // pixel. Its metrics come back in 1/64 pixel too, hence the divisions.
        FT_Set_Char_Size(face_, 0, static_cast<FT_F26Dot6>(std::lround(size * 64)), 72, 72);
        lineHeight_ = static_cast<float>(face_->size->metrics.height) / 64.0f;
        ascender_ = static_cast<float>(face_->size->metrics.ascender) / 64.0f;
    }

    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }

    float advance(char32_t cp) const {
        // A glyph that cannot be loaded counts as zero wide, just as rasterise() skips it without
        // moving the pen.
        if (FT_Load_Char(face_, cp, FT_LOAD_DEFAULT) != 0) {
            return 0;
        }
        return static_cast<float>(face_->glyph->advance.x) / 64.0f;
    }

    float width(const std::vector<char32_t>& glyphs) const {
        float sum = 0;
        for (char32_t cp : glyphs) {
            sum += advance(cp);
        }
        return sum;
    }

    // Loads and renders one glyph; null when it has no grey bitmap.
    FT_GlyphSlot render(char32_t cp) const {
        if (FT_Load_Char(face_, cp, FT_LOAD_RENDER) != 0) {
            return nullptr;
        }
        // The slot belongs to the face and the next load overwrites it, so its bitmap must be used
        // before another call to advance() or render().
        return face_->glyph;
    }

  private:
    FT_Face face_;
    float lineHeight_ = 0;
    float ascender_ = 0;
};

// Absorbs rounding in summed widths: a line of 100.0005 still fits into 100.
constexpr float kFitTolerance = 1e-3f;

std::vector<std::vector<char32_t>> split(const std::vector<char32_t>& text, char32_t separator) {
    // Starting with one part means the result is not empty even for empty text, and a text ending
    // in the separator gets a last empty part. Dropping carriage returns lets CR LF act as one
    // line break.
    std::vector<std::vector<char32_t>> parts(1);
    for (char32_t cp : text) {
        if (cp == separator) {
            parts.emplace_back();
        } else if (cp != U'\r') {
            parts.back().push_back(cp);
        }
    }
    return parts;
}

// Moves the longest prefix of `word` that fits in `maxWidth` (at least one glyph) into a line.
Line takeFittingPrefix(std::vector<char32_t>& word, float maxWidth, const SizedFace& face) {
    Line line;
    std::size_t count = 0;
    while (count < word.size()) {
        const float w = face.advance(word[count]);
        // The first glyph is taken even if it is too wide, so the loop in wrapParagraph() makes
        // progress.
        if (count > 0 && line.width + w > maxWidth + kFitTolerance) {
            break;
        }
        line.width += w;
        ++count;
    }
    line.glyphs.assign(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(count));
    word.erase(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(count));
    return line;
}

// Greedy word wrap of one paragraph; a word wider than the line breaks between glyphs.
void wrapParagraph(const std::vector<char32_t>& paragraph, float maxWidth, const SizedFace& face,
                   std::vector<Line>& lines) {
    const float spaceWidth = face.advance(U' ');
    Line line;
    bool lineStarted = false;
    // Splitting at every space turns a run of spaces into empty words, so double spaces keep their
    // width within a line.
    for (std::vector<char32_t> word : split(paragraph, U' ')) {
        float wordWidth = face.width(word);
        // With a limit of 100 and a space of 5, words of 60 and 30 share a line of 95; a next word
        // of 40 would make 140 and starts a new line. The space at the break is dropped.
        if (lineStarted && line.width + spaceWidth + wordWidth <= maxWidth + kFitTolerance) {
            line.glyphs.push_back(U' ');
            line.glyphs.insert(line.glyphs.end(), word.begin(), word.end());
            line.width += spaceWidth + wordWidth;
            continue;
        }
        if (lineStarted) {
            lines.push_back(std::move(line));
        }
        // Pieces cut off here are finished lines, while the rest stays open so that following
        // words can join it. A single glyph is kept whole however wide it is.
        while (wordWidth > maxWidth + kFitTolerance && word.size() > 1) {
            lines.push_back(takeFittingPrefix(word, maxWidth, face));
            wordWidth = face.width(word);
        }
        line = Line{word, wordWidth};
        lineStarted = true;
    }
    // split() returns at least one word, so a line is open by now and an empty paragraph still
    // yields one empty line.
    lines.push_back(std::move(line));
}

std::vector<Line> layoutLines(std::string_view text, const TextStyle& style,
                              const SizedFace& face) {
    std::vector<Line> lines;
    for (const auto& paragraph : split(utf8::decode(text), U'\n')) {
        if (style.dimensions.width > 0) {
            wrapParagraph(paragraph, style.dimensions.width, face, lines);
        } else {
            lines.push_back(Line{paragraph, face.width(paragraph)});
        }
    }
    return lines;
}

Size contentSizeOf(const std::vector<Line>& lines, const TextStyle& style, float lineHeight) {
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    // A fixed height counts just together with a fixed width. Width 200, height 0 and three lines
    // of 20 give 200 x 60.
    if (style.dimensions.width > 0) {
        return {style.dimensions.width,
                style.dimensions.height > 0 ? style.dimensions.height : textHeight};
    }
    float widest = 0;
    for (const Line& line : lines) {
        widest = std::max(widest, line.width);
    }
    return {widest, textHeight};
}

// A damaged font can give negative, huge or non-finite metrics; text it would lay out beyond a
// picture's limits is not drawn.
constexpr float kMaxTextSide = 16384;
// At four bytes a pixel, 4096 x 4096 reaches this limit exactly and passes, while 16384 x 16384
// keeps to the side limit but needs 1 GiB.
constexpr double kMaxTextBytes = 64.0 * 1024 * 1024;

bool drawable(Size size) {
    // render() calls this before it casts the size to int, since converting a NaN or an infinity
    // is undefined.
    return std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 &&
           size.height >= 0 && size.width <= kMaxTextSide && size.height <= kMaxTextSide &&
           std::ceil(size.width) * std::ceil(size.height) * 4 <= kMaxTextBytes;
}

// Coverage of one 8-bit channel over the image, first row at the top.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;

    Coverage(int w, int h) : width(w), height(h), values(static_cast<std::size_t>(w) * h, 0) {}
    uint8_t at(int x, int y) const { return values[static_cast<std::size_t>(y) * width + x]; }
    uint8_t& at(int x, int y) { return values[static_cast<std::size_t>(y) * width + x]; }

    void stamp(const FT_Bitmap& bitmap, int left, int top) {
        for (int row = 0; row < static_cast<int>(bitmap.rows); ++row) {
            const int y = top + row;
            if (y < 0 || y >= height) {
                continue;
            }
            // The pitch is the distance in bytes between rows and can be larger than the width.
            const uint8_t* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
            for (int col = 0; col < static_cast<int>(bitmap.width); ++col) {
                const int x = left + col;
                if (x >= 0 && x < width) {
                    // Where glyph boxes overlap the stronger value stays, so the empty border of a
                    // later glyph does not erase an earlier one.
                    at(x, y) = std::max(at(x, y), src[col]);
                }
            }
        }
    }

    // Each pixel takes the strongest coverage within `radius` of it.
    Coverage dilated(float radius) const {
        Coverage out(width, height);
        // The reach bounds the square that is searched and the distance test cuts a disc out of
        // it. Radius 1.5 gives reach 2: offset (1, 1) counts as 2 <= 2.25, (2, 0) does not as 4 >
        // 2.25.
        const int reach = static_cast<int>(std::ceil(radius));
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                uint8_t strongest = 0;
                for (int dy = -reach; dy <= reach; ++dy) {
                    for (int dx = -reach; dx <= reach; ++dx) {
                        const int sx = x + dx, sy = y + dy;
                        if (static_cast<float>(dx * dx + dy * dy) <= radius * radius && sx >= 0 &&
                            sy >= 0 && sx < width && sy < height) {
                            strongest = std::max(strongest, at(sx, sy));
                        }
                    }
                }
                out.at(x, y) = strongest;
            }
        }
        return out;
    }
};

float alignedOffset(float space, float used, float fraction) {
    // Rounds to whole pixels. The result is negative when the text is larger than its box: space
    // 40, used 60 and fraction 0.5 give -10, and stamp() crops what falls outside.
    return std::round((space - used) * fraction);
}

float horizontalFraction(TextAlignment a) {
    return a == TextAlignment::Left ? 0.0f : a == TextAlignment::Center ? 0.5f : 1.0f;
}

float verticalFraction(VerticalTextAlignment a) {
    return a == VerticalTextAlignment::Top      ? 0.0f
           : a == VerticalTextAlignment::Center ? 0.5f
                                                : 1.0f;
}

Coverage rasterise(const std::vector<Line>& lines, const TextStyle& style, const SizedFace& face,
                   Size content, int w, int h) {
    Coverage fill(w, h);
    const float blockHeight = face.lineHeight() * static_cast<float>(lines.size());
    const float top =
        alignedOffset(content.height, blockHeight, verticalFraction(style.verticalAlignment));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Rows count downwards, so the ascender is added to the line's top. With top 0, line
        // height 20 and ascender 15, the second line's baseline is row 35.
        const int baseline = static_cast<int>(
            std::lround(top + face.lineHeight() * static_cast<float>(i) + face.ascender()));
        float pen =
            alignedOffset(content.width, lines[i].width, horizontalFraction(style.alignment));
        for (char32_t cp : lines[i].glyphs) {
            FT_GlyphSlot glyph = face.render(cp);
            if (!glyph) {
                continue;
            }
            // A blank glyph such as a space has nothing to stamp but still moves the pen below.
            if (glyph->bitmap.pixel_mode == FT_PIXEL_MODE_GRAY && glyph->bitmap.pitch > 0) {
                // Just the stamped position is rounded; the pen keeps its fraction, so rounding
                // errors do not add up along the line. bitmap_top counts upwards from the baseline
                // and is therefore subtracted.
                fill.stamp(glyph->bitmap, static_cast<int>(std::lround(pen)) + glyph->bitmap_left,
                           baseline - glyph->bitmap_top);
            }
            pen += static_cast<float>(glyph->advance.x) / 64.0f;
        }
    }
    return fill;
}

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Text colour over outline colour, both scaled by their coverage, premultiplied.
std::vector<uint8_t> compose(const Coverage& fill, const Coverage* outline, const TextStyle& s) {
    const RgbaF text = RgbaF::from(s.textColor);
    const RgbaF edge = RgbaF::from(s.outlineColor);
    std::vector<uint8_t> pixels(fill.values.size() * 4);
    for (std::size_t i = 0; i < fill.values.size(); ++i) {
        const float fa = text.a * static_cast<float>(fill.values[i]) / 255.0f;
        const float oa = outline ? edge.a * static_cast<float>(outline->values[i]) / 255.0f : 0;
        // The outline shows only where the text leaves room. Text at 0.5 over a full opaque
        // outline gives 0.5 of each colour and an alpha of 1.
        const float under = oa * (1 - fa);
        pixels[i * 4 + 0] = toByte(text.r * fa + edge.r * under);
        pixels[i * 4 + 1] = toByte(text.g * fa + edge.g * under);
        pixels[i * 4 + 2] = toByte(text.b * fa + edge.b * under);
        pixels[i * 4 + 3] = toByte(fa + under);
    }
    return pixels;
}

// Dimensions hold even without text; otherwise an empty text has no size.
Size emptyTextSize(const TextStyle& style) {
    return style.dimensions.width > 0 && style.dimensions.height > 0 ? style.dimensions : Size();
}

bool saysBold(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char matters, as tolower() is undefined for negative values other than
    // EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("bold") != std::string::npos;
}

}  // namespace

std::string TextRasterizer::fallbackFont(std::string_view requestedName) {
    return std::string(GW_FONT_DIR) +
           (saysBold(requestedName) ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
}

std::string TextRasterizer::resolveFont(const std::string& requestedName, const std::string& path) {
    FontLibrary& library = FontLibrary::instance();
    std::lock_guard lock(library.mutex());
    // Opening the face here is the test for a usable font, and it stays cached for the measure()
    // and render() calls that follow. The fallback path is returned without such a test.
    if (!path.empty() && library.face(path)) {
        return path;
    }
    std::string fallback = fallbackFont(requestedName);
    if (library.firstFallback(requestedName)) {
        log("Font \"%s\" is not available; using %s", requestedName.c_str(), fallback.c_str());
    }
    return fallback;
}

void TextRasterizer::forgetFallbackNotices() {
    FontLibrary& library = FontLibrary::instance();
    std::lock_guard lock(library.mutex());
    library.forgetFallbacks();
}

void TextRasterizer::forgetFont(const std::string& path) {
    FontLibrary& library = FontLibrary::instance();
    std::lock_guard lock(library.mutex());
    library.forgetFace(path);
}

Size TextRasterizer::measure(std::string_view text, const TextStyle& style) {
    if (text.empty()) {
        return emptyTextSize(style);
    }
    FontLibrary& library = FontLibrary::instance();
    std::lock_guard lock(library.mutex());
    FT_Face face = library.face(style.fontPath);
    if (!face) {
        return {};
    }
    SizedFace sized(face, style.fontSize);
    // Uses the same layout and limits as render(), so both report the same size for the same text
    // and style.
    const Size size = contentSizeOf(layoutLines(text, style, sized), style, sized.lineHeight());
    return drawable(size) ? size : Size();
}

TextImage TextRasterizer::render(std::string_view text, const TextStyle& style) {
    TextImage image;
    if (text.empty()) {
        image.contentSize = emptyTextSize(style);
        return image;
    }
    FontLibrary& library = FontLibrary::instance();
    // Held to the end of the function, because another thread setting a size on the same face
    // would change the glyphs halfway through.
    std::lock_guard lock(library.mutex());
    FT_Face face = library.face(style.fontPath);
    if (!face) {
        return image;
    }
    SizedFace sized(face, style.fontSize);
    const std::vector<Line> lines = layoutLines(text, style, sized);
    image.contentSize = contentSizeOf(lines, style, sized.lineHeight());
    if (!drawable(image.contentSize)) {
        log("Text in %s would be %g x %g; it is not drawn", style.fontPath.c_str(),
            static_cast<double>(image.contentSize.width),
            static_cast<double>(image.contentSize.height));
        return TextImage();
    }
    // Rounded up so that a fractional edge still gets its pixels: a width of 100.2 gives 101
    // columns.
    image.pixelsWide = static_cast<int>(std::ceil(image.contentSize.width));
    image.pixelsHigh = static_cast<int>(std::ceil(image.contentSize.height));
    const Coverage fill =
        rasterise(lines, style, sized, image.contentSize, image.pixelsWide, image.pixelsHigh);
    if (style.outlineWidth > 0) {
        // The outline is derived from the finished fill, so it follows the merged shape of all
        // glyphs and not each glyph alone.
        const Coverage outline = fill.dilated(style.outlineWidth);
        image.pixels = compose(fill, &outline, style);
    } else {
        image.pixels = compose(fill, nullptr, style);
    }
    return image;
}

}  // namespace engine
