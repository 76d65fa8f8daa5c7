/*
 * Replaces what a skeleton slot shows with a picture of the caller's choice. The setTexture
 * variants build a new attachment from the slot's current region and a texture, then install it
 * through one helper that also takes ownership. The regionWithTexture2d variants stop after
 * building, so there the caller owns the result and must keep it alive while a slot uses it.
 * Failure travels as a null attachment, which becomes false at the end.
 */
#include "toolkit/SkeletonSwapNode.h"

#include <new>

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/Slot.h"

SkeletonSwapNode* SkeletonSwapNode::create(const std::string& skeletonFile,
                                           const std::string& atlasFile, float scale) {
    auto* node = new (std::nothrow) SkeletonSwapNode();
    return engine::autoreleaseIfInitialised(
        node, node && node->initWithFiles(skeletonFile, atlasFile, scale));
}

SkeletonSwapNode* SkeletonSwapNode::createWithData(engine::SkeletonData* data) {
    auto* node = new (std::nothrow) SkeletonSwapNode();
    return engine::autoreleaseIfInitialised(node, node && node->initWithData(data));
}

std::unique_ptr<SwapAttachment> SkeletonSwapNode::EyeRotation_regionWithTexture2d(
    const std::string& file, const std::string& slot, float x, float y) {
    std::unique_ptr<SwapAttachment> region =
        makeRegion(engine::TextureCache::instance().addImage(file), slot, 1, 1, 0);
    if (!region) {
        return nullptr;
    }
    // A region was made, so this slot does show a region attachment and the lookup cannot return
    // null. The rotation of 0 passed to makeRegion is replaced here.
    region->rotation = currentRegion(slot)->rotation;
    // The casts cut toward zero: 3.9 becomes 3 and -3.9 becomes -3.
    region->regionOffsetX = static_cast<int>(x);
    region->regionOffsetY = static_cast<int>(y);
    // makeRegion did this before the rotation and region offsets were set, so it has to be done
    // again.
    region->updateOffset();
    return region;
}

std::unique_ptr<SwapAttachment> SkeletonSwapNode::regionWithTexture2d(const std::string& file,
                                                                      const std::string& slot,
                                                                      float scaleX, float scaleY,
                                                                      float rotation) {
    return makeRegion(engine::TextureCache::instance().addImage(file), slot, scaleX, scaleY,
                      rotation);
}

std::unique_ptr<SwapAttachment> SkeletonSwapNode::regionWithTexture2d(const engine::Sprite* sprite,
                                                                      const std::string& slot,
                                                                      float scaleX, float scaleY,
                                                                      float rotation) {
    // A scaleX of 1 is passed on as -1. A null sprite takes the same refusal path as a picture
    // that failed to load.
    return makeRegion(sprite ? sprite->texture() : nullptr, slot, -scaleX, scaleY, rotation);
}

bool SkeletonSwapNode::EyeRotation_setTexture(const std::string& file, const std::string& slot,
                                              float x, float y) {
    return show(slot, EyeRotation_regionWithTexture2d(file, slot, x, y));
}

bool SkeletonSwapNode::setTexture(const std::string& file, const std::string& slot, float scaleX,
                                  float scaleY, float rotation) {
    return show(slot, regionWithTexture2d(file, slot, scaleX, scaleY, rotation));
}

bool SkeletonSwapNode::setTexture(const engine::Sprite* sprite, const std::string& slot,
                                  float scaleX, float scaleY, float rotation) {
    return show(slot, regionWithTexture2d(sprite, slot, scaleX, scaleY, rotation));
}

const engine::RegionAttachment* SkeletonSwapNode::currentRegion(const std::string& slot) {
    const engine::Slot* found = findSlot(slot);
    const engine::Attachment* current = found ? found->attachment() : nullptr;
    if (!current || current->kind() != engine::Attachment::Kind::Region) {
        engine::log("SkeletonSwapNode: slot \"%s\" shows no region attachment to swap",
                    slot.c_str());
        return nullptr;
    }
    // The kind check above makes this downcast valid.
    return static_cast<const engine::RegionAttachment*>(current);
}

std::unique_ptr<SwapAttachment> SkeletonSwapNode::makeRegion(engine::Texture* picture,
                                                             const std::string& slot, float scaleX,
                                                             float scaleY, float rotation) {
    // Looked up before the picture is tested, so a slot without a region is logged even when the
    // picture is missing too.
    const engine::RegionAttachment* current = currentRegion(slot);
    if (!current || !picture) {
        return nullptr;
    }
    auto region = std::make_unique<SwapAttachment>(slot, picture);
    // Only the position carries over; scale and rotation come from the arguments, not from the
    // attachment being replaced.
    region->x = current->x;
    region->y = current->y;
    region->scaleX = scaleX;
    region->scaleY = scaleY;
    region->rotation = rotation;
    region->updateOffset();
    return region;
}

bool SkeletonSwapNode::show(const std::string& slot, std::unique_ptr<SwapAttachment> attachment) {
    if (!attachment) {
        return false;
    }
    // A non-null attachment was built from this same slot, so findSlot succeeds again. The slot
    // gets a raw pointer; the map entry below keeps it valid.
    findSlot(slot)->setAttachment(attachment.get());
    // The slot no longer shows an earlier swap of its own, so that one can go.
    swapped_[slot] = std::move(attachment);
    return true;
}
