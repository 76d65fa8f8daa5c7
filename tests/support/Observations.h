#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/render/Texture.h"
#include "engine/scene/Sprite.h"

namespace testsupport {

// The effects the audio engine started since its last reset, in order.
inline std::vector<std::string> effectsPlayed() {
    std::vector<std::string> files;
    for (const engine::AudioCall& call : engine::AudioEngine::instance().calls()) {
        if (call.call == "playEffect") {
            files.push_back(call.file);
        }
    }
    return files;
}

inline size_t effectPlays(const std::string& file) {
    const std::vector<std::string> files = effectsPlayed();
    return static_cast<size_t>(std::count(files.begin(), files.end(), file));
}

// The bare file name of the picture a sprite shows; empty for none.
inline std::string pictureName(const engine::Sprite* sprite) {
    if (!sprite || !sprite->texture()) {
        return {};
    }
    const std::string& path = sprite->texture()->fileName();
    return path.substr(path.find_last_of('/') + 1);
}

}  // namespace testsupport
