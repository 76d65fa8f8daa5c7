#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonNode.h"
#include "toolkit/SwapAttachment.h"

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// A skeleton node whose slots can show a picture in place of their current region attachment.
// The swaps act only on a slot that shows a region attachment; anything else is refused and
// nothing changes. The node owns the attachments it swaps in (a later swap of the same slot
// frees the earlier one) and they keep their pictures alive.
class SkeletonSwapNode : public engine::SkeletonNode {
  public:
    // Autoreleased; null as for the engine's skeleton node.
    static SkeletonSwapNode* create(const std::string& skeletonFile, const std::string& atlasFile,
                                    float scale = 1);
    static SkeletonSwapNode* createWithData(engine::SkeletonData* data);

    // New attachments named after the slot, showing the whole picture, placed where the slot's
    // current attachment is; null when the slot, its region attachment or the picture is
    // missing. With region offsets (x, y) truncated and scale 1:
    std::unique_ptr<SwapAttachment> EyeRotation_regionWithTexture2d(const std::string& file,
                                                                    const std::string& slot,
                                                                    float x, float y);
    // With region offsets 0, the given scale and rotation:
    std::unique_ptr<SwapAttachment> regionWithTexture2d(const std::string& file,
                                                        const std::string& slot, float scaleX,
                                                        float scaleY, float rotation);
    // The same from the sprite's picture, mirrored (horizontal scale -scaleX).
    std::unique_ptr<SwapAttachment> regionWithTexture2d(const engine::Sprite* sprite,
                                                        const std::string& slot, float scaleX,
                                                        float scaleY, float rotation);

    // Shows the matching attachment above in the slot; false (nothing changed) when it cannot
    // be made.
    bool EyeRotation_setTexture(const std::string& file, const std::string& slot, float x, float y);
    bool setTexture(const std::string& file, const std::string& slot, float scaleX, float scaleY,
                    float rotation);
    bool setTexture(const engine::Sprite* sprite, const std::string& slot, float scaleX,
                    float scaleY, float rotation);

  private:
    // The slot's current region attachment; null (with one log line) when there is none.
    const engine::RegionAttachment* currentRegion(const std::string& slot);
    std::unique_ptr<SwapAttachment> makeRegion(engine::Texture* picture, const std::string& slot,
                                               float scaleX, float scaleY, float rotation);
    bool show(const std::string& slot, std::unique_ptr<SwapAttachment> attachment);

    std::map<std::string, std::unique_ptr<SwapAttachment>> swapped_;
};
