/*
 * Sets up off-screen drawing for benchmarks: the constructor makes a 768 x 1024 context, opens a
 * frame on it and points the file search at a temporary folder. writePicture then fills that
 * folder with test pictures, which code under test can load by name.
 */
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/render/HeadlessGLContext.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"

// A headless frame being drawn and a folder of generated pictures on the search path: what the
// painting benchmarks paint with.
class PaintingBenchCanvas {
  public:
    explicit PaintingBenchCanvas(const char* folderName)
        : folder_((std::filesystem::temp_directory_path() / folderName).string() + "/") {
        context_ = engine::HeadlessGLContext::create(768, 1024);
        if (!context_) {
            std::fprintf(stderr, "no headless GL context\n");
            std::exit(1);
        }
        renderer_ = std::make_unique<engine::Renderer>(*context_);
        renderer_->beginFrame();
        // The folder must exist before writePicture saves into it.
        std::filesystem::create_directories(folder_);
        engine::Files::instance().setSearchPaths({folder_});
    }

    // A white picture, opaque everywhere or only inside its inscribed disc.
    void writePicture(const std::string& name, int w, int h, bool disc) const {
        std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const float dx = x + 0.5f - w / 2.0f;
                const float dy = y + 0.5f - h / 2.0f;
                // Distances run from pixel centres. In a 4 x 4 disc, pixel (0, 0) gives 2.25 +
                // 2.25 = 4.5, above 4, so it is clear; pixel (1, 0) gives 2.5 and stays opaque.
                const bool inside = !disc || dx * dx + dy * dy <= (w / 2.0f) * (w / 2.0f);
                rgba[(static_cast<size_t>(y) * w + x) * 4 + 3] = inside ? 255 : 0;
            }
        }
        engine::Image::createFromPixels(std::move(rgba), w, h, false)
            ->saveToFile(folder_ + name, true);
    }

  private:
    std::string folder_;
    std::unique_ptr<engine::HeadlessGLContext> context_;
    // Declared after the context it refers to, so it is destroyed first.
    std::unique_ptr<engine::Renderer> renderer_;
};
