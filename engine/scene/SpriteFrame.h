#pragma once

#include <string>

#include "engine/base/Object.h"
#include "engine/base/Rect.h"
#include "engine/base/Retained.h"
#include "engine/render/Texture.h"

namespace engine {

// A rectangle of a texture, in pixels, optionally stored rotated by 90° in the texture.
class SpriteFrame : public Object {
  public:
    // Autoreleased; null without a texture.
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated = false);
    // The whole picture of a file, through the texture cache; null when it cannot be loaded.
    static SpriteFrame* createFromFile(const std::string& file);

    Texture* texture() const { return texture_.get(); }
    const Rect& rect() const { return rect_; }
    bool isRotated() const { return rotated_; }

  private:
    Retained<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
};

}  // namespace engine
