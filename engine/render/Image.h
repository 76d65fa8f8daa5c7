#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

// An 8-bit RGBA picture in memory, first row = top. Pictures decoded from PNG are premultiplied;
// read-backs of the frame or a render texture are premultiplied as drawn.
class Image : public Object {
  public:
    Image() = default;

    // The largest picture a PNG may describe: neither side past maxSide() (the GL context's
    // largest texture, or kMaxSideWithoutGL when none is current) and no more than
    // kMaxPixelBytes of RGBA. A bigger header fails the decode before anything is allocated.
    static constexpr uint64_t kMaxPixelBytes = 64ull << 20;  // 4096 × 4096
    static constexpr int kMaxSideWithoutGL = 16384;
    static int maxSide();

    // Autoreleased; null when the file is missing or is not a whole PNG.
    static Image* createFromFile(const std::string& path);
    static Image* createFromPixels(std::vector<uint8_t> rgba, int width, int height,
                                   bool premultiplied);

    // False, leaving the image empty, on a missing, truncated, corrupt or oversized file.
    bool initWithFile(const std::string& path);
    bool initWithPngData(const uint8_t* data, size_t size);
    bool initWithPixels(std::vector<uint8_t> rgba, int width, int height, bool premultiplied);

    // Writes a PNG: with alpha in straight alpha, without alpha the premultiplied RGB (the
    // picture over black). Removes the path from the texture cache, so the next load is fresh.
    // The file is replaced whole (a temporary file beside it, then a rename): a failed save
    // leaves the old file as it was. False, with one log line giving the reason, on failure.
    bool saveToFile(const std::string& path, bool withAlpha) const;
    // Encodes into `png`; the pixels are taken as they are (no premultiplication undone).
    static bool encodePng(const uint8_t* rgba, int width, int height, bool withAlpha,
                          std::vector<uint8_t>& png);

    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    const std::vector<uint8_t>& data() const { return data_; }
    std::vector<uint8_t>& data() { return data_; }

  private:
    std::vector<uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool premultiplied_ = false;
};

}  // namespace engine
