// libFuzzer target: PNG decoding turns any bytes into a picture within the size limits or a
// refusal, never a crash or an allocation past the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/render/Image.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    engine::Image image;
    if (!image.initWithPngData(data, size)) {
        if (image.width() != 0 || image.height() != 0 || !image.data().empty()) {
            std::abort();  // a refused picture is left empty
        }
        return 0;
    }
    const uint64_t w = static_cast<uint64_t>(image.width());
    const uint64_t h = static_cast<uint64_t>(image.height());
    const uint64_t side = static_cast<uint64_t>(engine::Image::maxSide());
    if (w == 0 || h == 0 || w > side || h > side || w * h * 4 > engine::Image::kMaxPixelBytes ||
        image.data().size() != w * h * 4) {
        std::abort();
    }
    return 0;
}
