/*
 * Keeps up to three sprites as children at the same place and shows at most one kind of them at a
 * time. The setters pass through replaceImage(), which swaps the child, and the state changes call
 * showCurrentImage(), which derives visibility from the item's enabled and selected flags.
 */
#include "engine/scene/SpriteItem.h"

#include <new>

namespace engine {

SpriteItem* SpriteItem::create(Sprite* normal, Sprite* selected, Sprite* disabled,
                               Callback callback) {
    auto* item = new (std::nothrow) SpriteItem();
    return autoreleaseIfInitialised(
        item, item && item->initWithSprites(normal, selected, disabled, std::move(callback)));
}

bool SpriteItem::initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled,
                                 Callback callback) {
    if (!MenuItem::init()) {
        return false;
    }
    setCallback(std::move(callback));
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteItem::setNormalImage(Sprite* sprite) {
    replaceImage(normalImage_, sprite);
    // Just the normal sprite decides the size; it is copied here, so resizing the sprite later
    // does not reach the item.
    setContentSize(sprite ? sprite->contentSize() : Size());
}

void SpriteItem::setSelectedImage(Sprite* sprite) {
    replaceImage(selectedImage_, sprite);
}

void SpriteItem::setDisabledImage(Sprite* sprite) {
    replaceImage(disabledImage_, sprite);
}

void SpriteItem::replaceImage(Sprite*& slot, Sprite* sprite) {
    if (slot == sprite) {
        return;
    }
    // The old child is removed before the slot is overwritten, as the slot is the one pointer to
    // it kept here.
    if (slot) {
        removeChild(slot, true);
    }
    slot = sprite;
    if (sprite) {
        // Anchoring at the lower-left corner lines the sprites up at the item's origin even when
        // their sizes differ.
        sprite->setAnchorPoint(Vec2(0, 0));
        sprite->setPosition(0, 0);
        addChild(sprite);
    }
    showCurrentImage();
}

void SpriteItem::setEnabled(bool enabled) {
    // The base class goes first, because showCurrentImage() reads the flag it changes.
    MenuItem::setEnabled(enabled);
    showCurrentImage();
}

void SpriteItem::selected() {
    MenuItem::selected();
    showCurrentImage();
}

void SpriteItem::unselected() {
    MenuItem::unselected();
    showCurrentImage();
}

// The disabled or selected sprite stands in for the normal one when there is one.
void SpriteItem::showCurrentImage() {
    // A disabled item without a disabled sprite shows the normal one, even if it is still
    // selected.
    Sprite* shown = normalImage_;
    if (!isEnabled() && disabledImage_) {
        shown = disabledImage_;
    } else if (isEnabled() && isSelected() && selectedImage_) {
        shown = selectedImage_;
    }
    for (Sprite* image : {normalImage_, selectedImage_, disabledImage_}) {
        if (image) {
            image->setVisible(image == shown);
        }
    }
}

}  // namespace engine
