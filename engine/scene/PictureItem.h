#pragma once

#include <string>

#include "engine/scene/SpriteItem.h"

namespace engine {

// A sprite item made from picture files. A picture that cannot be loaded is left out (the
// texture cache logs the file); without a normal picture the item has size (0, 0).
class PictureItem : public SpriteItem {
  public:
    // Autoreleased. Empty names mean no picture of that kind.
    static PictureItem* create(const std::string& normalFile, const std::string& selectedFile,
                               Callback callback = {});
    static PictureItem* create(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Callback callback = {});

    using SpriteItem::setDisabledImage;
    using SpriteItem::setNormalImage;
    using SpriteItem::setSelectedImage;
    // A picture that cannot be loaded keeps the current one.
    void setNormalImage(const std::string& file);
    void setSelectedImage(const std::string& file);
    void setDisabledImage(const std::string& file);

  private:
    static Sprite* load(const std::string& file);
};

}  // namespace engine
