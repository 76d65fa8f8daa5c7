/*
 * Labels canvases with glyphs rendered by FreeType. open() loads the library and one face and must
 * succeed first, since measuring and drawing both work on that face. drawCentred() finds a size
 * with advanceWidth(), then blends the glyphs in one by one.
 */
#include "tools/assetgen/TextPainter.h"

#include <algorithm>

namespace assetgen {

TextPainter::~TextPainter() {
    // The face goes first, because closing the library frees the faces it still owns.
    if (face_) {
        FT_Done_Face(face_);
    }
    if (library_) {
        FT_Done_FreeType(library_);
    }
}

bool TextPainter::open(const std::string& fontPath, std::string* error) {
    if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, fontPath.c_str(), 0, &face_)) {
        *error = "cannot open the font " + fontPath;
        return false;
    }
    return true;
}

int TextPainter::advanceWidth(const std::string& text, int pixelSize) {
    FT_Set_Pixel_Sizes(face_, 0, pixelSize);
    int width = 0;
    for (unsigned char c : text) {
        if (FT_Load_Char(face_, c, FT_LOAD_DEFAULT) == 0) {
            // Advances come in 64ths of a pixel: 640 is 10 pixels.
            width += static_cast<int>(face_->glyph->advance.x >> 6);
        }
    }
    return width;
}

void TextPainter::drawCentred(Canvas& canvas, const std::string& text, uint32_t rgba) {
    int margin = std::max(2, canvas.width() / 20);
    int size = std::min(48, canvas.height() / 3);
    // A 200 by 90 canvas starts at size 30 and shrinks until the text fits in 180 pixels. Text
    // that would need size 6 or less is not drawn.
    while (size > 6 && advanceWidth(text, size) > canvas.width() - 2 * margin) {
        --size;
    }
    if (size <= 6) {
        return;
    }
    // Measuring also sets the face's pixel size, which the rendering below relies on.
    int penX = (canvas.width() - advanceWidth(text, size)) / 2;
    // A third of the size below the middle makes capitals look centred: height 90 and size 30 give
    // 55.
    int baseline = canvas.height() / 2 + size / 3;
    for (unsigned char c : text) {
        if (FT_Load_Char(face_, c, FT_LOAD_RENDER) != 0) {
            continue;
        }
        const FT_GlyphSlot glyph = face_->glyph;
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row) {
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                // Rows are `pitch` bytes apart, which can be more than the glyph's width.
                int coverage = glyph->bitmap.buffer[row * glyph->bitmap.pitch + column];
                canvas.blend(penX + glyph->bitmap_left + static_cast<int>(column),
                             baseline - glyph->bitmap_top + static_cast<int>(row), rgba, coverage);
            }
        }
        penX += static_cast<int>(glyph->advance.x >> 6);
    }
}

}  // namespace assetgen
