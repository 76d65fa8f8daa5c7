/*
 * Creates autoreleased frames that pair a texture with a rect and a rotation flag, either given
 * directly or covering a whole file's picture.
 */
#include "engine/scene/SpriteFrame.h"

#include <new>

#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated) {
    // Tested before the allocation, so a frame that exists has a texture.
    if (!texture) {
        return nullptr;
    }
    auto* frame = new (std::nothrow) SpriteFrame();
    if (!frame) {
        return nullptr;
    }
    frame->texture_ = texture;
    frame->rect_ = rect;
    frame->rotated_ = rotated;
    return static_cast<SpriteFrame*>(frame->autorelease());
}

SpriteFrame* SpriteFrame::createFromFile(const std::string& file) {
    Texture* texture = TextureCache::instance().addImage(file);
    return texture ? create(texture, Rect(Vec2(), texture->contentSize())) : nullptr;
}

}  // namespace engine
