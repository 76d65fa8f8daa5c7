/*
 * Keeps sprite frames by name, each entry holding a reference, so a frame stays alive at least as
 * long as its entry.
 */
#include "engine/scene/FrameCache.h"

namespace engine {

FrameCache& FrameCache::instance() {
    // Never destroyed: frames hold textures, which outlive the GL context otherwise.
    static auto* cache = new FrameCache();
    return *cache;
}

void FrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) {
        // A name already in use switches to the new frame, where emplace() would keep the old one.
        frames_.insert_or_assign(name, Retained<SpriteFrame>(frame));
    }
}

SpriteFrame* FrameCache::spriteFrameByName(const std::string& name) const {
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void FrameCache::removeSpriteFrameByName(const std::string& name) {
    frames_.erase(name);
}

void FrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the map's own reference.
    std::erase_if(frames_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

void FrameCache::removeAll() {
    frames_.clear();
}

}  // namespace engine
