/*
 * Gives the asset generator one entry point, write(), with a private writer behind it for each
 * family of kinds. The painter is borrowed by reference, so it must outlive the writer, and its
 * font must be open before a labelled picture is written. The folders stay the same from entry to
 * entry.
 */
#pragma once

#include <string>

#include "host/AssetManifest.h"
#include "tools/assetgen/TextPainter.h"

namespace assetgen {

// Writes the placeholder files of manifest entries into one folder.
class PackWriter {
  public:
    PackWriter(std::string folder, std::string fontFolder, TextPainter& painter)
        : folder_(std::move(folder)), fontFolder_(std::move(fontFolder)), painter_(painter) {}

    // `error` must not be null, as failures are stored through it.
    bool write(const host::AssetEntry& entry, std::string* error);

  private:
    bool writePicture(const host::AssetEntry& entry, std::string* error);
    bool writeParticles(const host::AssetEntry& entry, std::string* error);
    bool writeSkeleton(const host::AssetEntry& entry, std::string* error);
    bool writeLanguages(const host::AssetEntry& entry, std::string* error);
    bool writeSound(const host::AssetEntry& entry, std::string* error);
    bool writeFont(const host::AssetEntry& entry, std::string* error);
    bool writeText(const std::string& name, const std::string& text, std::string* error);

    std::string folder_;
    std::string fontFolder_;
    TextPainter& painter_;
};

}  // namespace assetgen
