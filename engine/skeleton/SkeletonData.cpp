/*
 * Creates skeleton data from JSON and an atlas, hands page textures to the attachments and looks
 * up parts by name. The atlas is stored before the JSON is read because attachments resolve their
 * regions in it.
 */
#include "engine/skeleton/SkeletonData.h"

#include <exception>

#include "engine/render/Texture.h"
#include "engine/skeleton/RegionAttachment.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

SkeletonData* SkeletonData::create(std::string_view json, Atlas atlas, float scale,
                                   std::string& error) {
    auto* data = new SkeletonData();
    data->atlas_ = std::move(atlas);
    try {
        // Malformed JSON and invalid content both arrive here as exceptions, and callers see only
        // null and a message.
        SkeletonJson(*data, scale).read(json);
    } catch (const std::exception& e) {
        error = e.what();
        data->release();
        return nullptr;
    }
    data->autorelease();
    return data;
}

// Defined here, where Texture is a complete type for destroying the retained page textures.
SkeletonData::~SkeletonData() = default;

void SkeletonData::setPageTexture(size_t page, Texture* texture) {
    if (page >= atlas_.pages().size()) {
        return;
    }
    // Grows the list on first use, so its indexes match the atlas pages.
    pageTextures_.resize(atlas_.pages().size());
    pageTextures_[page] = texture;
    for (const auto& skin : skins_) {
        skin->forEach([&](Attachment& a) {
            if (a.kind() != Attachment::Kind::Region) {
                return;
            }
            auto& region = static_cast<RegionAttachment&>(a);
            if (region.page == static_cast<int>(page)) {
                // Attachments hold a plain pointer; the entry in pageTextures_ keeps the texture
                // alive.
                region.texture = texture;
            }
        });
    }
}

const Animation* SkeletonData::findAnimation(std::string_view name) const {
    for (const Animation& a : animations_) {
        if (a.name() == name) {
            return &a;
        }
    }
    return nullptr;
}

int SkeletonData::findBone(std::string_view name) const {
    for (size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int SkeletonData::findSlot(std::string_view name) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace engine
