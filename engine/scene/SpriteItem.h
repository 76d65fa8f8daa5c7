#pragma once

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A menu item drawn by sprites: the normal one, and optionally one shown while selected and
// one shown while disabled. The sprites become the item's children; the item's size is the
// normal sprite's. Colour and opacity set on the item reach the sprites.
class SpriteItem : public MenuItem {
  public:
    // Autoreleased. A null normal sprite gives an item of size (0, 0) that cannot be hit.
    static SpriteItem* create(Sprite* normal, Sprite* selected = nullptr,
                              Sprite* disabled = nullptr, Callback callback = {});
    bool initWithSprites(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

    Sprite* normalImage() const { return normalImage_; }
    Sprite* selectedImage() const { return selectedImage_; }
    Sprite* disabledImage() const { return disabledImage_; }
    // Each replaces the previous sprite of its kind; null removes it.
    void setNormalImage(Sprite* sprite);
    void setSelectedImage(Sprite* sprite);
    void setDisabledImage(Sprite* sprite);

    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

  private:
    void replaceImage(Sprite*& slot, Sprite* sprite);
    void showCurrentImage();

    Sprite* normalImage_ = nullptr;
    Sprite* selectedImage_ = nullptr;
    Sprite* disabledImage_ = nullptr;
};

}  // namespace engine
