#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Retained.h"
#include "engine/render/Texture.h"

namespace engine {

// Textures loaded from pictures, keyed by resolved path. The cache holds one reference;
// dropping an entry leaves the texture with whoever still uses it.
class TextureCache {
  public:
    static TextureCache& instance();

    // The cached texture, or the picture loaded now; null, with one log line naming the file,
    // when it is missing or cannot be decoded.
    Texture* addImage(const std::string& file);
    // Null when not cached.
    Texture* textureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    void removeAll();
    // Drops the textures nothing else holds.
    void removeUnused();
    std::size_t size() const { return textures_.size(); }
    // The key (resolved path) a texture is cached under; empty when it is not cached.
    std::string keyForTexture(const Texture* texture) const;
    // Every picture name that could not be loaded, in order (the host checks them against the
    // asset manifest).
    const std::vector<std::string>& failedLoads() const { return failedLoads_; }

  private:
    static std::string resolve(const std::string& file);

    std::map<std::string, Retained<Texture>> textures_;
    std::vector<std::string> failedLoads_;
};

}  // namespace engine
