/*
 * Copies an atlas region's placement into an attachment and precomputes the quad's four corners in
 * bone space. Drawing code then needs only one transform per corner, but edits to the fields show
 * up only after the corners are recomputed.
 */
#include "engine/skeleton/RegionAttachment.h"

#include "engine/skeleton/Atlas.h"

namespace engine {

void RegionAttachment::setRegion(const AtlasRegion& region) {
    page = region.page;
    u = region.u;
    v = region.v;
    u2 = region.u2;
    v2 = region.v2;
    rotated = region.rotated;
    regionWidth = static_cast<float>(region.width);
    regionHeight = static_cast<float>(region.height);
    regionOriginalWidth = static_cast<float>(region.originalWidth);
    regionOriginalHeight = static_cast<float>(region.originalHeight);
    regionOffsetX = region.offsetX;
    regionOffsetY = region.offsetY;
}

void RegionAttachment::updateOffset() {
    // The stripped region sits inside the original picture's box, which spans width x height.
    const float sx = regionOriginalWidth > 0 ? width / regionOriginalWidth * scaleX : scaleX;
    const float sy = regionOriginalHeight > 0 ? height / regionOriginalHeight * scaleY : scaleY;
    const float left = -width / 2 * scaleX + static_cast<float>(regionOffsetX) * sx;
    const float bottom = -height / 2 * scaleY + static_cast<float>(regionOffsetY) * sy;
    const float right = left + regionWidth * sx;
    const float top = bottom + regionHeight * sy;
    const AffineTransform place =
        AffineTransform::translation(x, y) * AffineTransform::rotationClockwise(-rotation);
    offset_[0] = place.apply({left, bottom});
    offset_[1] = place.apply({right, bottom});
    offset_[2] = place.apply({right, top});
    offset_[3] = place.apply({left, top});
}

void RegionAttachment::corners(const AffineTransform& boneToSkeleton, Vec2 out[4]) const {
    for (int i = 0; i < 4; ++i) {
        out[i] = boneToSkeleton.apply(offset_[i]);
    }
}

}  // namespace engine
