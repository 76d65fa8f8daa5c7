#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Vec2.h"
#include "engine/skeleton/Attachment.h"

namespace engine {

class Texture;
struct AtlasRegion;

// A textured quad placed in its bone's space. The fields are public so that game code can swap
// the picture (texture, uvs, sizes) and then call updateOffset().
class RegionAttachment : public Attachment {
  public:
    explicit RegionAttachment(std::string name) : Attachment(std::move(name), Kind::Region) {}

    // Takes the region's uvs and sizes (the texture is set by whoever loads the atlas page).
    void setRegion(const AtlasRegion& region);
    // Recomputes the quad corners from the fields below; call after editing them.
    void updateOffset();
    // The quad corners (bottom left, bottom right, top right, top left) under `boneToSkeleton`.
    void corners(const AffineTransform& boneToSkeleton, Vec2 out[4]) const;

    Texture* texture = nullptr;  // non-owning; the skeleton data keeps its atlas pages alive
    int page = -1;               // the atlas page the region comes from, -1 for none
    float u = 0, v = 0, u2 = 1, v2 = 1;
    bool rotated = false;  // the region is packed turned by 90 degrees
    float regionWidth = 0, regionHeight = 0;
    float regionOriginalWidth = 0, regionOriginalHeight = 0;
    int regionOffsetX = 0, regionOffsetY = 0;
    float width = 0, height = 0;  // display size in bone units
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  private:
    Vec2 offset_[4];
};

}  // namespace engine
