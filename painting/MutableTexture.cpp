/*
 * Keeps a texture's pixels in a malloc'd buffer that can be read and changed, and sends them to GL
 * on request. Two kinds of change are tracked: setPixelAt sets dirty_, which forces a full upload,
 * while code that writes the buffer directly calls markRowsChanged so that just those rows go up.
 * Neither shows until apply or applyChanged runs. Single-pixel access takes its bounds from
 * offsetOf and its format from decode or encode.
 */
#include "painting/MutableTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

using engine::PixelFormat;
using engine::Rgba;

namespace {

uint16_t loadWord(const uint8_t* at) {
    uint16_t d = 0;
    // memcpy avoids unaligned access to the byte buffer. The word is in the machine's own byte
    // order, which storeWord matches.
    std::memcpy(&d, at, sizeof d);
    return d;
}

void storeWord(uint8_t* at, unsigned d) {
    const auto word = static_cast<uint16_t>(d);
    std::memcpy(at, &word, sizeof word);
}

uint8_t byte(unsigned v) {
    return static_cast<uint8_t>(v & 0xFF);
}

Rgba decode(PixelFormat format, const uint8_t* at) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return {at[0], at[1], at[2], at[3]};
        case PixelFormat::RGB565: {
            const unsigned d = loadWord(at);
            // The low bits stay 0, so full white reads back as 248, 252, 248.
            return {byte((d >> 8) & 0xF8), byte((d >> 3) & 0xFC), byte(d << 3), 255};
        }
        case PixelFormat::A8:
            return {255, 255, 255, at[0]};
        case PixelFormat::RGBA4444: {
            const unsigned d = loadWord(at);
            // Multiplying by 17 spreads 0 to 15 over 0 to 255: 12 becomes 204.
            return {byte((d >> 12) * 17), byte(((d >> 8) & 0xF) * 17), byte(((d >> 4) & 0xF) * 17),
                    byte((d & 0xF) * 17)};
        }
        case PixelFormat::RGB5A1: {
            const unsigned d = loadWord(at);
            return {byte((d >> 8) & 0xF8), byte((d >> 3) & 0xF8), byte((d << 2) & 0xF8),
                    byte((d & 1) ? 255 : 0)};
        }
        default:
            return {0, 0, 0, 0};
    }
}

// Low bits are cut, not rounded: red 203 in RGB565 is stored as 25 and decodes to 200. A format
// without a case leaves the memory unchanged.
void encode(PixelFormat format, uint8_t* at, Rgba c) {
    switch (format) {
        case PixelFormat::RGBA8888:
            at[0] = c.r;
            at[1] = c.g;
            at[2] = c.b;
            at[3] = c.a;
            break;
        case PixelFormat::RGB565:
            storeWord(at, (c.r >> 3) << 11 | (c.g >> 2) << 5 | (c.b >> 3));
            break;
        case PixelFormat::A8:
            at[0] = c.a;
            break;
        case PixelFormat::RGBA4444:
            storeWord(at, (c.r >> 4) << 12 | (c.g >> 4) << 8 | (c.b >> 4) << 4 | (c.a >> 4));
            break;
        case PixelFormat::RGB5A1:
            // Alpha has one bit, so any nonzero value becomes fully opaque.
            storeWord(at, (c.r >> 3) << 11 | (c.g >> 3) << 6 | (c.b >> 3) << 1 | (c.a ? 1 : 0));
            break;
        default:
            break;
    }
}

}  // namespace

// 0 means that pixels of this format can't be edited here; offsetOf and the upload methods test
// for it.
int MutableTexture::encodedBytesPerPixel(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA8888:
            return 4;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::RGB5A1:
            return 2;
        case PixelFormat::A8:
            return 1;
        default:
            return 0;
    }
}

MutableTexture::~MutableTexture() {
    std::free(data_);
}

// On success the texture owns data and frees it in its destructor, so data must come from malloc.
// On null the caller still owns it.
MutableTexture* MutableTexture::create(void* data, PixelFormat format, unsigned pixelsWide,
                                       unsigned pixelsHigh, engine::Size contentSize) {
    auto* texture = new (std::nothrow) MutableTexture();
    return engine::autoreleaseIfInitialised(
        texture,
        texture && texture->initWithData(data, format, pixelsWide, pixelsHigh, contentSize));
}

bool MutableTexture::initWithData(void* data, PixelFormat format, unsigned pixelsWide,
                                  unsigned pixelsHigh, engine::Size contentSize) {
    constexpr unsigned kLargest = 1u << 15;
    // The sizes are checked before the casts, so neither can turn negative as an int.
    if (pixelsWide > kLargest || pixelsHigh > kLargest ||
        !initFromPixels(data, format, static_cast<int>(pixelsWide), static_cast<int>(pixelsHigh),
                        contentSize)) {
        return false;
    }
    if (const int bytes = encodedBytesPerPixel(format)) {
        bytesPerPixel_ = bytes;
    }
    // Taken over only once initFromPixels has succeeded, so a failed texture does not free the
    // caller's buffer.
    data_ = static_cast<uint8_t*>(data);
    size_ = contentSize;
    format_ = format;
    return true;
}

std::ptrdiff_t MutableTexture::offsetOf(engine::Vec2 p) const {
    const engine::Size content = contentSize();
    // Written so that NaN fails too.
    if (!data_ || encodedBytesPerPixel(pixelFormat()) == 0 || !(p.x >= 0 && p.x < content.width) ||
        !(p.y >= 0 && p.y < content.height)) {
        return -1;
    }
    const auto x = static_cast<std::ptrdiff_t>(p.x);
    const auto y = static_cast<std::ptrdiff_t>(p.y);
    // A content size larger than the buffer must not reach past it.
    if (x >= pixelsWide() || y >= pixelsHigh()) {
        return -1;
    }
    // With 100 pixels per row, (3, 2) in RGBA8888 gives (3 + 200) * 4 = 812.
    return (x + y * pixelsWide()) * encodedBytesPerPixel(pixelFormat());
}

// A point out of range reads as transparent black, which the caller can't tell from a clear pixel.
Rgba MutableTexture::pixelAt(engine::Vec2 p) const {
    const std::ptrdiff_t offset = offsetOf(p);
    return offset < 0 ? Rgba{0, 0, 0, 0} : decode(pixelFormat(), data_ + offset);
}

bool MutableTexture::setPixelAt(engine::Vec2 p, Rgba color) {
    const std::ptrdiff_t offset = offsetOf(p);
    if (offset < 0) {
        return false;
    }
    encode(pixelFormat(), data_ + offset, color);
    dirty_ = true;
    return true;
}

// setPixelAt refuses points beyond the buffer, so a larger content size needs no check here.
void MutableTexture::fill(Rgba color) {
    const engine::Size content = contentSize();
    for (int y = 0; y < content.height; ++y) {
        for (int x = 0; x < content.width; ++x) {
            setPixelAt(engine::Vec2(static_cast<float>(x), static_cast<float>(y)), color);
        }
    }
}

// Offset (10, 0) puts the other texture's (0, 0) at (10, 0) and leaves columns 0 to 9 alone. Where
// the other has no pixel, transparent black is written. Going through Rgba lets the two formats
// differ.
void MutableTexture::copy(const MutableTexture* other, engine::Vec2 offset) {
    if (!other) {
        return;
    }
    const engine::Size content = contentSize();
    for (int y = 0; y < content.height; ++y) {
        for (int x = 0; x < content.width; ++x) {
            const engine::Vec2 at(static_cast<float>(x), static_cast<float>(y));
            setPixelAt(at + offset, other->pixelAt(at));
        }
    }
}

// With copyData the result is a MutableTexture with its own buffer, otherwise a plain texture made
// from the current data. Both start from data_, so edits not yet uploaded are included.
engine::Texture* MutableTexture::copyMutable(bool copyData) {
    const auto wide = static_cast<unsigned>(pixelsWide());
    const auto high = static_cast<unsigned>(pixelsHigh());
    if (!copyData) {
        return engine::Texture::createFromPixels(data_, pixelFormat(), pixelsWide(), pixelsHigh(),
                                                 contentSize());
    }
    const std::size_t bytes = std::size_t{wide} * high * static_cast<std::size_t>(bytesPerPixel_);
    void* buffer = keepData(data_, bytes);
    if (!buffer) {
        return nullptr;
    }
    MutableTexture* texture = create(buffer, pixelFormat(), wide, high, contentSize());
    if (!texture) {
        std::free(buffer);
    }
    return texture;
}

engine::Texture* MutableTexture::copy() {
    return copyMutable(true);
}

void MutableTexture::apply() {
    if (!data_) {
        return;
    }
    if (encodedBytesPerPixel(pixelFormat()) == 0) {
        glBindTexture(GL_TEXTURE_2D, name());
        glBindTexture(GL_TEXTURE_2D, 0);
    } else {
        // Binds, uploads the whole buffer and binds texture 0 again; the renderer keeps no
        // binding of its own across this call.
        updatePixels(data_);
    }
    // The whole buffer has gone up, marked rows included, so both records of changes are cleared.
    dirty_ = false;
    changedFrom_ = changedTo_ = 0;
}

void MutableTexture::markRowsChanged(int firstRow, int endRow) {
    if (firstRow >= endRow) {
        return;
    }
    // An empty range is replaced, not merged, or its 0 would pull the start down to row 0. Later
    // marks widen the one range: rows 10 to 12, then 50 to 51, give 10 to 51 with the gap
    // included.
    if (changedFrom_ >= changedTo_) {
        changedFrom_ = firstRow;
        changedTo_ = endRow;
        return;
    }
    changedFrom_ = std::min(changedFrom_, firstRow);
    changedTo_ = std::max(changedTo_, endRow);
}

void MutableTexture::applyChanged() {
    // dirty_ does not say where the change was, so the whole buffer must go up.
    if (dirty_ || encodedBytesPerPixel(pixelFormat()) == 0) {
        apply();
        return;
    }
    if (data_ && changedFrom_ < changedTo_) {
        updateRows(data_, changedFrom_, changedTo_);
    }
    changedFrom_ = changedTo_ = 0;
}

// The returned block belongs to the caller; copyMutable frees it if create fails.
void* MutableTexture::keepData(const void* data, std::size_t size) const {
    if (!data || size == 0) {
        return nullptr;
    }
    void* block = std::malloc(size);
    if (block) {
        std::memcpy(block, data, size);
    }
    return block;
}

// Works from the format recorded by initWithData; one with no encoded size leaves bytesPerPixel_
// as it was.
void MutableTexture::Reset_PixelFormat() {
    if (const int bytes = encodedBytesPerPixel(format_)) {
        bytesPerPixel_ = bytes;
    }
}

// Does nothing: the buffer must outlive an upload, since later edits and applyChanged still use
// it. The destructor frees it.
void MutableTexture::releaseData(void* /*data*/) {}

void MutableTexture::restore() {}

void MutableTexture::Reset_Size() {}
