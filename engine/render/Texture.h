#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Size.h"

namespace engine {

class Image;

enum class PixelFormat { RGBA8888, RGB888, RGB565, A8, I8, AI88, RGBA4444, RGB5A1 };

// One GL texture with its pixel size and content size (in points). Rows are tightly packed.
class Texture : public Object {
  public:
    Texture() = default;
    ~Texture() override;

    // Autoreleased; null when the upload fails.
    static Texture* createFromPixels(const void* data, PixelFormat format, int pixelsWide,
                                     int pixelsHigh, Size contentSize, bool premultiplied = false);
    static Texture* createFromImage(const Image& image);

    // Creates the GL texture and uploads `data` (may be null: contents undefined). Raw pixels
    // count as straight alpha unless the creator says they are premultiplied.
    bool initFromPixels(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh,
                        Size contentSize, bool premultiplied = false);
    bool initFromImage(const Image& image);
    // Replaces the whole picture with `data` in the texture's own format and size.
    void updatePixels(const void* data);
    // Replaces rows [firstRow, endRow) (full width) with those of `data`, a whole picture in the
    // texture's own format and size; rows outside the texture are left out.
    void updateRows(const void* data, int firstRow, int endRow);

    GLuint name() const { return name_; }
    PixelFormat pixelFormat() const { return format_; }
    int pixelsWide() const { return pixelsWide_; }
    int pixelsHigh() const { return pixelsHigh_; }
    Size contentSize() const { return contentSize_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    // The resolved picture file it was loaded from; empty when made from pixels.
    const std::string& fileName() const { return fileName_; }
    void setFileName(std::string fileName) { fileName_ = std::move(fileName); }

    static int bytesPerPixel(PixelFormat format);

  private:
    GLuint name_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    Size contentSize_;
    bool premultiplied_ = false;
    std::string fileName_;
};

}  // namespace engine
