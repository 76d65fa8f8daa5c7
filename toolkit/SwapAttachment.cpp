/*
 * Sizes a region attachment from its texture, which must not be null; picture_ holds the reference
 * behind the inherited texture field.
 */
#include "toolkit/SwapAttachment.h"

SwapAttachment::SwapAttachment(std::string name, engine::Texture* picture)
    : RegionAttachment(std::move(name)), picture_(picture) {
    texture = picture;
    const float w = static_cast<float>(picture->pixelsWide());
    const float h = static_cast<float>(picture->pixelsHigh());
    regionWidth = regionOriginalWidth = width = w;
    regionHeight = regionOriginalHeight = height = h;
}
