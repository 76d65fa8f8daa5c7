#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/render/Texture.h"

// A texture whose pixels also live in memory: read and written one by one on the CPU, then sent
// to the GPU again in one upload by apply(). The buffer is a malloc block the texture owns and
// frees with free().
class MutableTexture : public engine::Texture {
  public:
    MutableTexture() = default;
    ~MutableTexture() override;

    // Autoreleased texture that took `data` over; null (and `data` still the caller's) on failure.
    static MutableTexture* create(void* data, engine::PixelFormat format, unsigned pixelsWide,
                                  unsigned pixelsHigh, engine::Size contentSize);

    // Creates the GPU texture from `data` and takes the buffer over; false takes nothing.
    bool initWithData(void* data, engine::PixelFormat format, unsigned pixelsWide,
                      unsigned pixelsHigh, engine::Size contentSize);

    // Transparent black / false outside the content area, without a buffer, or for a format
    // without an encoding.
    engine::Rgba pixelAt(engine::Vec2 p) const;
    bool setPixelAt(engine::Vec2 p, engine::Rgba color);
    void fill(engine::Rgba color);
    // Every pixel (x, y) of this texture is written at (x, y) + offset from other's (x, y).
    void copy(const MutableTexture* other, engine::Vec2 offset);
    // copyData: a new MutableTexture on a private copy of the buffer; otherwise a plain texture
    // made from the current pixels. Autoreleased; null on failure.
    engine::Texture* copyMutable(bool copyData);
    engine::Texture* copy();

    // Uploads the whole buffer into the GPU texture.
    void apply();
    // Rows [firstRow, endRow) of the buffer were written directly; applyChanged() sends them.
    void markRowsChanged(int firstRow, int endRow);
    // Uploads what changed since the last upload: the whole buffer after setPixelAt, else the
    // band of rows marked changed (full width), else nothing.
    void applyChanged();

    void* getTexData() const { return data_; }
    // Replaces the buffer pointer without freeing the old buffer: the caller owns it then.
    void setTexData(void* data) { data_ = static_cast<uint8_t*>(data); }
    // A new malloc block with a copy of `size` bytes of `data`; null when there is nothing to copy.
    void* keepData(const void* data, std::size_t size) const;
    void Reset_PixelFormat();
    void releaseData(void* data);
    void restore();
    void Reset_Size();

    bool isDirty() const { return dirty_; }
    int bytesPerPixelInBuffer() const { return bytesPerPixel_; }

    // 0 for a format without an encoding.
    static int encodedBytesPerPixel(engine::PixelFormat format);

  private:
    // The byte offset of p, or -1 when p cannot be read or written.
    std::ptrdiff_t offsetOf(engine::Vec2 p) const;

    uint8_t* data_ = nullptr;
    engine::Size size_;
    engine::PixelFormat format_ = engine::PixelFormat::RGBA8888;
    int bytesPerPixel_ = 0;
    bool dirty_ = false;
    int changedFrom_ = 0;
    int changedTo_ = 0;
};
