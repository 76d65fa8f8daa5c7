/*
 * Makes a node that holds one texture for the sprites placed under it; the drawing is left to
 * those children.
 */
#include "engine/scene/SpriteBatch.h"

#include <new>

#include "engine/render/TextureCache.h"

namespace engine {

SpriteBatch* SpriteBatch::create(const std::string& file, int capacity) {
    return createWithTexture(TextureCache::instance().addImage(file), capacity);
}

SpriteBatch* SpriteBatch::createWithTexture(Texture* texture, int capacity) {
    auto* batch = texture ? new (std::nothrow) SpriteBatch() : nullptr;
    return autoreleaseIfInitialised(batch, batch && batch->initWithTexture(texture, capacity));
}

bool SpriteBatch::initWithTexture(Texture* texture, int capacity) {
    // A negative capacity fails the initialisation; other values have no effect, as just the
    // texture is stored.
    if (!texture || capacity < 0 || !Node::init()) {
        return false;
    }
    texture_ = texture;
    return true;
}

}  // namespace engine
