// libFuzzer target: UTF-8 text of any bytes decodes, re-encodes, counts and cuts consistently,
// and lays out with the fallback font.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/TextRasterizer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<char32_t> points = engine::utf8::decode(text);
    if (points.size() != engine::utf8::length(text)) {
        std::abort();
    }
    // What is re-encoded is valid UTF-8: it decodes to the same code points.
    const std::string encoded = engine::utf8::encode(points);
    if (engine::utf8::decode(encoded) != points) {
        std::abort();
    }
    const size_t cut = size > 0 ? data[0] % 16 : 0;
    const std::string truncated = engine::utf8::truncate(text, cut);
    if (engine::utf8::length(truncated) != std::min(cut, points.size()) ||
        text.substr(0, truncated.size()) != truncated) {
        std::abort();
    }
    if (size <= 256) {
        engine::TextStyle style;
        style.fontPath = engine::TextRasterizer::fallbackFont("Arial");
        style.fontSize = 20;
        style.dimensions = engine::Size(size % 2 ? 120.0f : 0.0f, 0.0f);
        const engine::Size measured = engine::TextRasterizer::measure(text, style);
        if (!(measured.width >= 0) || !(measured.height >= 0)) {
            std::abort();
        }
    }
    return 0;
}
