/*
 * Builds sprite items from picture file names. load() gives null for an empty name, and create()
 * passes such nulls on as missing pictures. The setters act only on a sprite that was really made,
 * so an empty name leaves the current picture in place and cannot be used to clear it.
 */
#include "engine/scene/PictureItem.h"

#include <new>

namespace engine {

PictureItem* PictureItem::create(const std::string& normalFile, const std::string& selectedFile,
                                 Callback callback) {
    // The empty third name makes load() return null, so the item gets no disabled picture.
    return create(normalFile, selectedFile, "", std::move(callback));
}

PictureItem* PictureItem::create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Callback callback) {
    auto* item = new (std::nothrow) PictureItem();
    return autoreleaseIfInitialised(
        item, item && item->initWithSprites(load(normalFile), load(selectedFile),
                                            load(disabledFile), std::move(callback)));
}

Sprite* PictureItem::load(const std::string& file) {
    return file.empty() ? nullptr : Sprite::create(file);
}

void PictureItem::setNormalImage(const std::string& file) {
    if (Sprite* sprite = load(file)) {
        // The Sprite* argument selects the SpriteItem overload, so this does not call itself.
        setNormalImage(sprite);
    }
}

void PictureItem::setSelectedImage(const std::string& file) {
    if (Sprite* sprite = load(file)) {
        setSelectedImage(sprite);
    }
}

void PictureItem::setDisabledImage(const std::string& file) {
    if (Sprite* sprite = load(file)) {
        setDisabledImage(sprite);
    }
}

}  // namespace engine
