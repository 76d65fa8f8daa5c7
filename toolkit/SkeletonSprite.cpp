/*
 * Keeps a picture pinned to a skeleton's bone by copying the bone's transform onto the sprite once
 * per frame. Creation loads the texture, schedules the update and parents the sprite to the
 * skeleton; a bone must then be attached by name before anything moves. The offsets and follow
 * switches are plain fields read at the next update, so they may change at any time.
 */
#include "toolkit/SkeletonSprite.h"

#include <new>

#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonNode.h"

namespace {

// Hands an initialised sprite to the release pool and to its skeleton node.
SkeletonSprite* adopt(SkeletonSprite* sprite, bool initialised, engine::SkeletonNode* skeleton) {
    sprite = engine::autoreleaseIfInitialised(sprite, initialised);
    // Without a skeleton the loaded sprite is still returned, but the caller must add it to a
    // parent itself.
    if (sprite && skeleton) {
        skeleton->addChild(sprite);
    }
    return sprite;
}

}  // namespace

SkeletonSprite* SkeletonSprite::create(const std::string& file, engine::SkeletonNode* skeleton) {
    auto* sprite = new (std::nothrow) SkeletonSprite();
    return adopt(sprite, sprite && sprite->initWithFile(file, skeleton), skeleton);
}

SkeletonSprite* SkeletonSprite::create(const std::string& file, const engine::Rect& rect,
                                       engine::SkeletonNode* skeleton) {
    auto* sprite = new (std::nothrow) SkeletonSprite();
    return adopt(sprite, sprite && sprite->initWithFile(file, rect, skeleton), skeleton);
}

SkeletonSprite* SkeletonSprite::create() {
    auto* sprite = new (std::nothrow) SkeletonSprite();
    return engine::autoreleaseIfInitialised(sprite, sprite && sprite->init());
}

bool SkeletonSprite::initWithFile(const std::string& file, engine::SkeletonNode* skeleton) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    // Attaching comes first because it rejects a null texture, so the sprite is never initialised
    // from one.
    return attachTo(texture, skeleton) && initFromTexture(texture);
}

bool SkeletonSprite::initWithFile(const std::string& file, const engine::Rect& rect,
                                  engine::SkeletonNode* skeleton) {
    engine::Texture* texture = engine::TextureCache::instance().addImage(file);
    return attachTo(texture, skeleton) && initFromTexture(texture, rect);
}

bool SkeletonSprite::attachTo(engine::Texture* texture, engine::SkeletonNode* skeleton) {
    if (!texture) {
        return false;
    }
    skeleton_ = skeleton;
    // After the skeleton has posed its bones for the frame.
    scheduleUpdateWithPriority(1);
    return true;
}

void SkeletonSprite::AttachBone(const std::string& name) {
    // An unknown name also drops the previous bone, and the sprite then stays at its last
    // placement.
    bone_ = skeleton_ ? skeleton_->findBone(name) : nullptr;
    boneName_ = name;
}

void SkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY) {
    AttachBone(name);
    SetOffsetPosition(offsetX, offsetY);
}

void SkeletonSprite::AttachBone(const std::string& name, float offsetX, float offsetY,
                                float offsetScaleX, float offsetScaleY, float offsetRotation) {
    AttachBone(name, offsetX, offsetY);
    offsetScaleX_ = offsetScaleX;
    offsetScaleY_ = offsetScaleY;
    offsetRotation_ = offsetRotation;
}

void SkeletonSprite::SetOffsetPosition(float x, float y) {
    offsetX_ = x;
    offsetY_ = y;
}

void SkeletonSprite::ExcludedAnimationInList(const std::string& animation) {
    excluded_.push_back(animation);
}

void SkeletonSprite::update(float /*dt*/) {
    // The bone belongs to the skeleton node; once the sprite is taken off it, it follows no more.
    if (!bone_ || parent() != skeleton_) {
        return;
    }
    if (followScale_) {
        // Offsets are added to the scale, so 0 leaves it unchanged. With bone scales x 2 and y 1
        // and offsets 0, the sprite gets x 1 and y 2.
        setScale(bone_->scaleY + offsetScaleY_, bone_->scaleX + offsetScaleX_);
    }
    if (followRotation_) {
        // An offset of 90 with the bone at 30 gives 60.
        setRotation(offsetRotation_ - bone_->rotation);
    }
    if (followPosition_) {
        setPosition(bone_->worldX() + offsetX_, bone_->worldY() + offsetY_);
    }
}
