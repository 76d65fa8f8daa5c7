// libFuzzer target: embedded picture text (base64, then gzip or zlib when compressed) decodes
// to bytes within the inflate limit or to nothing, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/scene/EmbeddedImageData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto bytes = engine::EmbeddedImageData::decode(text);
    if (bytes && bytes->size() > engine::EmbeddedImageData::kMaxBytes) {
        std::abort();
    }
    // Raw compressed input too, as a base64 layer would hand it on.
    const auto inflated =
        engine::EmbeddedImageData::inflate(std::vector<uint8_t>(data, data + size));
    if (inflated && inflated->size() > engine::EmbeddedImageData::kMaxBytes) {
        std::abort();
    }
    return 0;
}
