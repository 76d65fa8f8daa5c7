#pragma once

#include <string>

#include "engine/base/Retained.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

// A plain node for many sprites of one picture: its children share its texture, so the
// renderer draws consecutive ones in one call. The capacity is a hint, never a limit.
class SpriteBatch : public Node {
  public:
    // Null when the picture cannot be loaded.
    static SpriteBatch* create(const std::string& file, int capacity = 29);
    static SpriteBatch* createWithTexture(Texture* texture, int capacity = 29);
    bool initWithTexture(Texture* texture, int capacity);

    Texture* texture() const { return texture_.get(); }

  private:
    Retained<Texture> texture_;
};

}  // namespace engine
