/*
 * Turns base64 text into picture bytes and expands them when they look compressed. decode() chains
 * the steps: decodeBase64() yields raw bytes, isCompressed() looks at the first two, and inflate()
 * runs only on a match, while other data is returned as it is. A failure in either step comes back
 * as nullopt.
 */
#include "engine/scene/EmbeddedImageData.h"

#include <zlib.h>

#include <array>

namespace engine {
namespace {

constexpr std::array<int8_t, 256> base64Table() {
    std::array<int8_t, 256> table{};
    // -1 marks characters outside the alphabet; a zero left there would read as 'A', whose value
    // is 0.
    table.fill(-1);
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (size_t i = 0; i < alphabet.size(); ++i) {
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    }
    return table;
}

bool isCompressed(const std::vector<uint8_t>& data) {
    const bool gzip = data.size() >= 2 && data[0] == 0x1f && data[1] == 0x8b;
    // A zlib header has 8 in the low four bits of its first byte, and both bytes read as one
    // big-endian number divide by 31: 0x78 0x9c is 30876 = 31 · 996.
    const bool zlib =
        data.size() >= 2 && (data[0] & 0x0f) == 8 && (data[0] * 256 + data[1]) % 31 == 0;
    return gzip || zlib;
}

}  // namespace

std::optional<std::vector<uint8_t>> EmbeddedImageData::decode(std::string_view base64) {
    auto raw = decodeBase64(base64);
    if (!raw || raw->empty()) {
        return std::nullopt;
    }
    return isCompressed(*raw) ? inflate(*raw) : raw;
}

std::optional<std::vector<uint8_t>> EmbeddedImageData::decodeBase64(std::string_view text) {
    static constexpr auto table = base64Table();
    std::vector<uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    uint32_t bits = 0;
    int count = 0;
    bool padding = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            padding = true;
            continue;
        }
        const int8_t value = table[static_cast<unsigned char>(c)];
        // Once padding has been seen only more padding or white space may follow, so two padded
        // texts joined together are refused.
        if (value < 0 || padding) {
            return std::nullopt;
        }
        bits = (bits << 6) | static_cast<uint32_t>(value);
        if (++count == 4) {
            out.push_back(static_cast<uint8_t>(bits >> 16));
            out.push_back(static_cast<uint8_t>(bits >> 8));
            out.push_back(static_cast<uint8_t>(bits));
            bits = 0;
            count = 0;
        }
    }
    // A single leftover character carries 6 bits, too few for a byte.
    if (count == 1) {
        return std::nullopt;
    }
    if (count >= 2) {
        // Moves a partial group to the top of the 24 bits, as if it were full. For "TQ==" the
        // values 19 and 16 give 1232; shifted left by 12 and right by 16 that is 77, the letter M.
        bits <<= 6 * (4 - count);
        out.push_back(static_cast<uint8_t>(bits >> 16));
        if (count == 3) {
            out.push_back(static_cast<uint8_t>(bits >> 8));
        }
    }
    return out;
}

std::optional<std::vector<uint8_t>> EmbeddedImageData::inflate(
    const std::vector<uint8_t>& compressed) {
    z_stream stream{};
    // 15 + 32: a zlib or gzip header, detected.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return std::nullopt;
    }
    std::vector<uint8_t> out;
    std::array<uint8_t, 16384> chunk{};
    stream.next_in = const_cast<Bytef*>(compressed.data());
    stream.avail_in = static_cast<uInt>(compressed.size());
    int result = Z_OK;
    // The size is tested before each chunk; a stream still unfinished once the output exceeds
    // kMaxBytes leaves the loop with Z_OK and is refused below.
    while (result == Z_OK && out.size() <= kMaxBytes) {
        stream.next_out = chunk.data();
        stream.avail_out = static_cast<uInt>(chunk.size());
        result = ::inflate(&stream, Z_NO_FLUSH);
        out.insert(out.end(), chunk.data(), chunk.data() + (chunk.size() - stream.avail_out));
        if (result == Z_BUF_ERROR && stream.avail_in == 0) {
            break;  // truncated input
        }
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine
