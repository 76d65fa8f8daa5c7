#pragma once

#include <map>
#include <string>

#include "engine/base/Retained.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

// Sprite frames by name, shared like textures: dropping an entry leaves the frame with its users.
class FrameCache {
  public:
    static FrameCache& instance();

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when no frame has that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeUnusedSpriteFrames();
    void removeAll();

  private:
    std::map<std::string, Retained<SpriteFrame>> frames_;
};

}  // namespace engine
