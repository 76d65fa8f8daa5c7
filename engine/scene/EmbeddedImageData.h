#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// Picture bytes embedded in a text file: base64, usually of gzip- or zlib-compressed data.
class EmbeddedImageData {
  public:
    // The decoded (and, where compressed, inflated) bytes; nothing for text that is not base64 or
    // data that does not inflate. Inflating stops at kMaxBytes.
    static std::optional<std::vector<uint8_t>> decode(std::string_view base64);
    static constexpr size_t kMaxBytes = 64u << 20;

    static std::optional<std::vector<uint8_t>> decodeBase64(std::string_view text);
    static std::optional<std::vector<uint8_t>> inflate(const std::vector<uint8_t>& compressed);
};

}  // namespace engine
