// Writes the placeholder asset pack from the manifest:
//   gw_assetgen MANIFEST OUTPUT_FOLDER FONT_FOLDER
#include <cstdio>
#include <filesystem>
#include <string>

#include "host/AssetManifest.h"
#include "tools/assetgen/PackWriter.h"
#include "tools/assetgen/TextPainter.h"

// Returns 2 for a wrong argument count, 1 at the first manifest, font or write error, and 0 once
// all entries are written. Files written before a failure stay.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: gw_assetgen MANIFEST OUTPUT_FOLDER FONT_FOLDER\n");
        return 2;
    }
    std::string error;
    auto manifest = host::AssetManifest::load(argv[1], &error);
    assetgen::TextPainter painter;
    // The font is opened only after the manifest has loaded, so `error` describes the step that
    // failed.
    if (!manifest || !painter.open(std::string(argv[3]) + "/DejaVuSans-Bold.ttf", &error)) {
        std::fprintf(stderr, "gw_assetgen: %s\n", error.c_str());
        return 1;
    }
    // Must come before the writing, since the writer creates no folders.
    std::filesystem::create_directories(argv[2]);
    assetgen::PackWriter writer(argv[2], argv[3], painter);
    for (const host::AssetEntry& entry : manifest->entries()) {
        if (!writer.write(entry, &error)) {
            std::fprintf(stderr, "gw_assetgen: %s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
