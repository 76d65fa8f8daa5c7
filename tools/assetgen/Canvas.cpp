/*
 * Draws flat shapes and blended pixels into a byte buffer and saves it as a PNG through libpng.
 * Colours are 32-bit numbers with red in the top byte and alpha in the lowest, stored as four
 * bytes per pixel. The shapes go through fillRect(), which clips them and replaces what was there,
 * while blend() mixes with it.
 */
#include "tools/assetgen/Canvas.h"

#include <png.h>

#include <algorithm>
#include <cstdio>

namespace assetgen {

namespace {

uint8_t channel(uint32_t rgba, int shift) {
    return static_cast<uint8_t>((rgba >> shift) & 0xff);
}

}  // namespace

// The cast comes first so that the product is worked out in size_t, not int. Zero bytes make a new
// canvas fully transparent.
Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height * 4, 0) {}

void Canvas::fill(uint32_t rgba) {
    fillRect(0, 0, width_, height_, rgba);
}

// Clipped to the canvas: x -3 with w 5 fills columns 0 and 1.
void Canvas::fillRect(int x, int y, int w, int h, uint32_t rgba) {
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row) {
        for (int column = std::max(0, x); column < std::min(width_, x + w); ++column) {
            uint8_t* p = at(column, row);
            p[0] = channel(rgba, 24);
            p[1] = channel(rgba, 16);
            p[2] = channel(rgba, 8);
            p[3] = channel(rgba, 0);
        }
    }
}

void Canvas::frame(int thickness, uint32_t rgba) {
    fillRect(0, 0, width_, thickness, rgba);
    fillRect(0, height_ - thickness, width_, thickness, rgba);
    fillRect(0, 0, thickness, height_, rgba);
    fillRect(width_ - thickness, 0, thickness, height_, rgba);
}

void Canvas::fillEllipse(uint32_t rgba) {
    double rx = width_ / 2.0;
    double ry = height_ / 2.0;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            // Measured from the pixel's middle to keep both sides alike: at width 4, columns 0 and
            // 3 give -0.75 and 0.75.
            double dx = (column + 0.5 - rx) / rx;
            double dy = (row + 0.5 - ry) / ry;
            if (dx * dx + dy * dy <= 1.0) {
                fillRect(column, row, 1, 1, rgba);
            }
        }
    }
}

// The radius is in pixels, not a share of each side, so the hole stays round on an oblong canvas.
void Canvas::clearDisc(int diameter) {
    double radius = diameter / 2.0;
    for (int row = 0; row < height_; ++row) {
        for (int column = 0; column < width_; ++column) {
            double dx = column + 0.5 - width_ / 2.0;
            double dy = row + 0.5 - height_ / 2.0;
            if (dx * dx + dy * dy <= radius * radius) {
                fillRect(column, row, 1, 1, 0);
            }
        }
    }
}

void Canvas::blend(int x, int y, uint32_t rgba, int coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    uint8_t* p = at(x, y);
    // Opaque white at coverage 128 gives a = 128, which turns an opaque black pixel into grey 128
    // and leaves its alpha at 255.
    int a = channel(rgba, 0) * coverage / 255;
    for (int i = 0; i < 3; ++i) {
        int source = channel(rgba, 24 - 8 * i);
        p[i] = static_cast<uint8_t>((source * a + p[i] * (255 - a)) / 255);
    }
    p[3] = static_cast<uint8_t>(a + p[3] * (255 - a) / 255);
}

bool Canvas::writePng(const std::string& path, std::string* error) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        *error = "cannot write " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool written = false;
    // libpng reports an error by jumping back here with a non-zero value. `written` is still false
    // then, and the cleanup below runs on both paths.
    if (info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                     PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int row = 0; row < height_; ++row) {
            png_write_row(png, &pixels_[static_cast<size_t>(row) * width_ * 4]);
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a full disk may show up only here.
    if (std::fclose(file) != 0) {
        written = false;
    }
    if (!written) {
        *error = "cannot encode " + path;
    }
    return written;
}

uint32_t shade(uint32_t rgba, float factor) {
    uint32_t result = rgba & 0xff;
    for (int shift = 8; shift <= 24; shift += 8) {
        // The clamp keeps a factor above 1 from spilling into the next channel; 200 at 0.6 becomes
        // 120.
        float value = std::clamp(channel(rgba, shift) * factor, 0.0f, 255.0f);
        result |= static_cast<uint32_t>(value) << shift;
    }
    return result;
}

uint32_t textColourOn(uint32_t rgba) {
    // The weights add up to 1000, so luma stays within 0..255. Pure green gives 149 and black
    // text, pure red 76 and white.
    int luma = (299 * channel(rgba, 24) + 587 * channel(rgba, 16) + 114 * channel(rgba, 8)) / 1000;
    return luma > 140 ? 0x000000ff : 0xffffffff;
}

}  // namespace assetgen
