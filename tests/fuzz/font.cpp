// libFuzzer target: a font file of any bytes either fails to open (the fallback font is used) or
// measures and draws text into a picture exactly as large as it says.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/TextRasterizer.h"

namespace {

// The process id keeps fuzzers running side by side from overwriting each other's font file.
const std::string& fontPath() {
    static const std::string path = "/tmp/gw-fuzz-font-" + std::to_string(getpid()) + ".ttf";
    return path;
}

void draw(const std::string& path, float size, float width, float outline) {
    engine::TextStyle style;
    style.fontPath = path;
    style.fontSize = size;
    style.dimensions = engine::Size(width, 0);
    style.outlineWidth = outline;
    const engine::Size measured = engine::TextRasterizer::measure("Ag é❤ x\nyz", style);
    const engine::TextImage image = engine::TextRasterizer::render("Ag é❤ x\nyz", style);
    // The negated comparison also catches NaN, for which every >= is false. The picture must hold
    // exactly four bytes per pixel.
    if (!(measured.width >= 0 && measured.height >= 0) || image.pixelsWide < 0 ||
        image.pixelsHigh < 0 ||
        image.pixels.size() !=
            static_cast<size_t>(image.pixelsWide) * static_cast<size_t>(image.pixelsHigh) * 4) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initializer switches the log echo off once, on the first input.
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    // The inner block closes the stream, so all bytes are written out before the font is opened.
    const std::string& path = fontPath();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Any other path returned means this file was not usable as a font, and there is nothing of it
    // to draw.
    if (engine::TextRasterizer::resolveFont("Fuzz Font", path) == path) {
        draw(path, 24, 0, 0);
        draw(path, 13, 60, 2);
    }
    // Every input reuses this path, so a font remembered from the last one must not stand in for
    // the next.
    engine::TextRasterizer::forgetFont(path);
    unlink(path.c_str());
    return 0;
}
