#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "common/ActivitySteps.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsStore.h"
#include "engine/render/Image.h"
#include "support/ActivityFixture.h"
#include "support/GLTestContext.h"
#include "support/TempFolder.h"

namespace shoestest {

// The pack as a folder of links, less the files a test takes away and with pictures it writes
// itself, made the only search path: the shoe designer finds its variants by the files there.
class ShoesAssets {
  public:
    explicit ShoesAssets(const std::set<std::string>& without = {}) {
        const std::filesystem::path pack = std::string(GW_ASSET_PACK) + "/Vek";
        for (const auto& entry : std::filesystem::directory_iterator(pack)) {
            const std::string name = entry.path().filename().string();
            if (!without.contains(name)) {
                std::filesystem::create_symlink(entry.path(), folder_.path() + name);
            }
        }
        engine::Files::instance().setSearchPaths({folder_.path()});
    }

    // A picture of one colour, with `alpha(x, y)` per pixel (x from the left, y from the top).
    template <class Alpha>
    void write(const std::string& name, int width, int height, engine::Rgb color, Alpha alpha) {
        std::vector<uint8_t> rgba;
        rgba.reserve(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                rgba.insert(rgba.end(), {color.r, color.g, color.b, alpha(x, y)});
            }
        }
        const std::string path = folder_.path() + name;
        std::filesystem::remove(path);
        engine::Image* image =
            engine::Image::createFromPixels(std::move(rgba), width, height, false);
        ASSERT_TRUE(image && image->saveToFile(path, true)) << name;
    }
    void writeSolid(const std::string& name, int width, int height, engine::Rgb color) {
        write(name, width, height, color, [](int, int) { return uint8_t{255}; });
    }

  private:
    test::TempFolder folder_;
};

// Reads the stored variants of the four pieces from the settings file on disk.
inline std::vector<int> storedOnDisk(const std::string& settingsPath) {
    engine::SettingsStore store(settingsPath);
    std::vector<int> values;
    for (int i = 0; i < 4; ++i) {
        values.push_back(store.getInt("ShoesPart[" + std::to_string(i) + "]", -100));
    }
    return values;
}

// A pixel of an upright image at a GL design point (y up).
inline engine::Rgba pixelAtGL(const engine::Image& image, float x, float y) {
    return testsupport::pixelAt(image, static_cast<int>(x),
                                image.height() - 1 - static_cast<int>(y));
}

}  // namespace shoestest
