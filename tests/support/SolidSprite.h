#pragma once

#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace gwtest {

// A sprite of one opaque colour and the given size (needs the GL test context); autoreleased.
inline engine::Sprite* solidSprite(int width, int height,
                                   engine::Rgba color = {255, 255, 255, 255}) {
    std::vector<engine::Rgba> pixels(static_cast<size_t>(width) * static_cast<size_t>(height),
                                     color);
    engine::Texture* texture = engine::Texture::createFromPixels(
        pixels.data(), engine::PixelFormat::RGBA8888, width, height,
        engine::Size(static_cast<float>(width), static_cast<float>(height)), true);
    return engine::Sprite::createWithTexture(texture);
}

}  // namespace gwtest
