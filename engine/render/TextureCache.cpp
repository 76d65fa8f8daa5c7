/*
 * Loads each picture once and hands the same texture to everyone who asks for the same resolved
 * path. Loading, lookup and removal all pass the name through resolve(), so they agree on the key.
 * A successful load adds a map entry that holds a reference; a failed one only records the
 * requested name, so the next request tries the file again.
 */
#include "engine/render/TextureCache.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"

namespace engine {

TextureCache& TextureCache::instance() {
    // Never destroyed: textures outlive static destruction of the GL context otherwise.
    static auto* cache = new TextureCache();
    return *cache;
}

std::string TextureCache::resolve(const std::string& file) {
    // Picture names are looked up through the search paths.
    std::string resolved = Files::instance().fullPath(file);
    // A name the search paths do not know stays as given, so it can still match a key or name a
    // file directly.
    return resolved.empty() ? file : resolved;
}

Texture* TextureCache::addImage(const std::string& file) {
    const std::string path = resolve(file);
    if (Texture* cached = textureForKey(path)) {
        return cached;
    }
    if (path.empty() || !std::filesystem::is_regular_file(path)) {
        log("TextureCache: picture \"%s\" not found", file.c_str());
        // Recorded as requested, not as resolved, and once per failed attempt, so a name can
        // appear several times.
        failedLoads_.push_back(file);
        return nullptr;
    }
    Image image;
    Texture* texture = image.initWithFile(path) ? Texture::createFromImage(image) : nullptr;
    if (!texture) {
        log("TextureCache: picture \"%s\" cannot be decoded", file.c_str());
        failedLoads_.push_back(file);
        return nullptr;
    }
    texture->setFileName(path);
    textures_.emplace(path, Retained<Texture>(texture));
    return texture;
}

Texture* TextureCache::textureForKey(const std::string& file) const {
    auto found = textures_.find(resolve(file));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTextureForKey(const std::string& file) {
    textures_.erase(resolve(file));
}

std::string TextureCache::keyForTexture(const Texture* texture) const {
    for (const auto& [key, cached] : textures_) {
        if (cached.get() == texture) {
            return key;
        }
    }
    return {};
}

void TextureCache::removeAll() {
    textures_.clear();
}

void TextureCache::removeUnused() {
    // The map's own reference accounts for the count of 1; a higher count means something else
    // still holds the texture.
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
