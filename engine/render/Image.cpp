/*
 * Loads PNG files into RGBA8 pixels and writes such pixels back as PNG. Loading runs from the
 * file's bytes through a header check, a size limit and row decoding to premultiplied pixels,
 * which initWithPixels stores. Saving undoes the premultiplication when alpha is kept, encodes
 * into memory and then hands the finished bytes to an atomic write. libpng reports errors by a
 * long jump, so each group of its calls sits in a small helper that sets its own jump target and
 * returns false.
 */
#include "engine/render/Image.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <new>
#include <string_view>
#include <utility>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/GLContext.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Read position in a PNG held in memory; `offset` never passes `size`, so their difference cannot
// wrap.
struct PngSource {
    const uint8_t* data;
    size_t size;
    size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t count) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    // With 100 bytes, offset 90 and a request for 20, only 10 remain and the read fails. png_error
    // does not return, so the copy below never runs past the end.
    if (source->size - source->offset < count) {
        png_error(png, "truncated");
    }
    std::memcpy(out, source->data + source->offset, count);
    source->offset += count;
}

void writeToVector(png_structp png, png_bytep data, png_size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + count);
}

// Passed explicitly because libpng prints warnings to stderr when it has no handler.
void ignoreWarning(png_structp, png_const_charp) {}

// Failures are reported by the caller, once; libpng's own message would be a second line.
[[noreturn]] void jumpOnError(png_structp png, png_const_charp) {
    // Lands in the latest setjmp on this png struct, which then returns 1. The helper that set it
    // must still be running.
    png_longjmp(png, 1);
}

// Decodes into `pixels` (already sized by the caller after the header); libpng errors jump
// back here, so nothing with a destructor lives between setjmp and the calls.
bool decodeRows(png_structp png, png_infop info, png_bytep* rows) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    // Reads all the rows, and all passes of an interlaced picture, straight into the caller's
    // buffer.
    png_read_image(png, rows);
    // Reads on to the end of the file, so an error after the last row also fails the decode.
    png_read_end(png, nullptr);
    (void)info;
    return true;
}

// A header past `maxSide` on either side is refused by libpng itself, before any row is read.
bool readHeader(png_structp png, png_infop info, PngSource* source, png_uint_32 maxSide,
                png_uint_32* width, png_uint_32* height) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_read_fn(png, source, readFromMemory);
    png_set_user_limits(png, maxSide, maxSide);
    png_read_info(png, info);
    // These transforms bring the PNG colour types to 8-bit RGBA: palettes, low bit depths and
    // transparency chunks are expanded, 16-bit samples cut to 8, gray turned into RGB, and opaque
    // alpha added where there is none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    // Makes the info struct describe the transformed rows; without it the row size below would be
    // that of the file's format.
    png_read_update_info(png, info);
    *width = png_get_image_width(png, info);
    *height = png_get_image_height(png, info);
    // Rows must be exactly four bytes per pixel, such as 40 bytes for width 10, because the caller
    // sizes its buffer that way.
    return png_get_rowbytes(png, info) == *width * 4;
}

// Scales colour by alpha with rounding: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
// 255 leaves the colour unchanged.
void premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
        }
    }
}

// Straight alpha for a file: rgb · 255 / a, rounded; 0 where a = 0.
std::vector<uint8_t> unpremultiplied(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> out(rgba);
    for (size_t i = 0; i + 3 < out.size(); i += 4) {
        const unsigned a = out[i + 3];
        for (size_t c = 0; c < 3; ++c) {
            // 100 at alpha 128 gives (25500 + 64) / 128 = 199, so a round trip from 200 can lose
            // one step. Colour above its alpha, such as 200 at alpha 100, gives 510 and is clamped
            // to 255.
            unsigned v = a == 0 ? 0 : (out[i + c] * 255u + a / 2) / a;
            out[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
    return out;
}

// `rows` hold four bytes per pixel even when `withAlpha` is false; only the file's format changes.
bool encodeRows(png_structp png, png_infop info, png_bytep* rows, int width, int height,
                bool withAlpha, std::vector<uint8_t>* out) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_write_fn(png, out, writeToVector, nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (!withAlpha) {
        png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops the fourth byte of every pixel
    }
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    return true;
}

// Row y starts at y * width * 4, so row 2 of a picture 10 wide starts at byte 80. The pointers
// hold only while the buffer is not reallocated. The cast fits libpng's row type; encoding only
// reads through it.
std::vector<png_bytep> rowPointers(const uint8_t* rgba, int width, int height) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(rgba + static_cast<size_t>(y) * static_cast<size_t>(width) * 4);
    }
    return rows;
}

}  // namespace

// Null when allocation or loading fails. A failed image is released at once, a good one is
// returned autoreleased.
Image* Image::createFromFile(const std::string& path) {
    auto* image = new (std::nothrow) Image();
    if (image && !image->initWithFile(path)) {
        image->release();
        return nullptr;
    }
    return image ? static_cast<Image*>(image->autorelease()) : nullptr;
}

Image* Image::createFromPixels(std::vector<uint8_t> rgba, int width, int height,
                               bool premultiplied) {
    auto* image = new (std::nothrow) Image();
    if (image && !image->initWithPixels(std::move(rgba), width, height, premultiplied)) {
        image->release();
        return nullptr;
    }
    return image ? static_cast<Image*>(image->autorelease()) : nullptr;
}

bool Image::initWithFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return initWithPngData(bytes.data(), bytes.size());
}

bool Image::initWithPngData(const uint8_t* data, size_t size) {
    // The size test comes first because the signature check reads eight bytes.
    if (size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        return false;
    }
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Starts at 0, since libpng has not been told that the signature was already checked and reads
    // it again.
    PngSource source{data, size, 0};
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    // The sides are limited first, then the total bytes, computed in 64 bits: 65536 x 65536 x 4
    // would not fit in 32.
    const auto maxSide = static_cast<png_uint_32>(Image::maxSide());
    // The header's size is outside input: bounded before the pixels are allocated.
    bool ok = info && readHeader(png, info, &source, maxSide, &width, &height) && width > 0 &&
              height > 0 && width <= maxSide && height <= maxSide &&
              static_cast<uint64_t>(width) * height * 4 <= kMaxPixelBytes;
    std::vector<uint8_t> pixels;
    if (ok) {
        pixels.resize(static_cast<size_t>(width) * height * 4);
        std::vector<png_bytep> rows =
            rowPointers(pixels.data(), static_cast<int>(width), static_cast<int>(height));
        ok = decodeRows(png, info, rows.data());
    }
    // Runs on success and failure alike, because a jump out of libpng frees nothing.
    png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (!ok) {
        return false;
    }
    // PNG stores straight alpha, so the pixels are converted before being stored as premultiplied.
    premultiply(pixels);
    return initWithPixels(std::move(pixels), static_cast<int>(width), static_cast<int>(height),
                          true);
}

// Asks GL only while a context is current; the fixed limit serves when there is none or the query
// yields nothing.
int Image::maxSide() {
    GLint size = 0;
    if (GLContext::current()) {
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
    }
    return size > 0 ? size : kMaxSideWithoutGL;
}

bool Image::initWithPixels(std::vector<uint8_t> rgba, int width, int height, bool premultiplied) {
    // The buffer must fit exactly, so 2 x 3 pixels need 24 bytes. A refused call leaves the
    // image's fields untouched.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    data_ = std::move(rgba);
    width_ = width;
    height_ = height;
    premultiplied_ = premultiplied;
    return true;
}

// `rgba` must hold width * height * 4 bytes. On failure `png` may hold part of the output.
bool Image::encodePng(const uint8_t* rgba, int width, int height, bool withAlpha,
                      std::vector<uint8_t>& png) {
    png.clear();
    png_structp writer =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOnError, ignoreWarning);
    png_infop info = writer ? png_create_info_struct(writer) : nullptr;
    std::vector<png_bytep> rows = rowPointers(rgba, width, height);
    bool ok = info && encodeRows(writer, info, rows.data(), width, height, withAlpha, &png);
    png_destroy_write_struct(&writer, info ? &info : nullptr);
    return ok;
}

bool Image::saveToFile(const std::string& path, bool withAlpha) const {
    // Comes before encoding, so the cache entry for this path is dropped even when the save then
    // fails.
    TextureCache::instance().removeTextureForKey(path);
    std::vector<uint8_t> png;
    // Without alpha in the file, the stored colours are written as they are, premultiplied or not.
    const bool straighten = withAlpha && premultiplied_;
    const std::vector<uint8_t> pixels =
        straighten ? unpremultiplied(data_) : std::vector<uint8_t>();
    if (width_ <= 0 ||
        !encodePng(straighten ? pixels.data() : data_.data(), width_, height_, withAlpha, png)) {
        log("Image: cannot save \"%s\" (no picture to encode)", path.c_str());
        return false;
    }
    std::string why;
    // Only a view of `png`, which must stay alive and unchanged until the write returns.
    const std::string_view bytes(reinterpret_cast<const char*>(png.data()), png.size());
    if (!Files::writeAtomically(path, bytes, &why)) {
        log("Image: cannot save \"%s\": %s", path.c_str(), why.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
