#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/skeleton/Animation.h"

namespace engine {

class Attachment;
class SkeletonData;

// Fills a SkeletonData from skeleton JSON text (the format SkeletonData describes); throws on
// malformed input. Internal to the skeleton loader.
class SkeletonJson {
  public:
    SkeletonJson(SkeletonData& data, float scale) : data_(data), scale_(scale) {}
    void read(std::string_view text);

  private:
    using Json = nlohmann::ordered_json;

    void readSkins(const Json& skins);
    void readSkin(const std::string& name, const Json& slots);
    std::unique_ptr<Attachment> readAttachment(const std::string& name, const Json& a);
    void readAnimation(const std::string& name, const Json& animation);
    BoneTimeline readBoneTimeline(size_t bone, const std::string& kind, const Json& keys);

    SkeletonData& data_;
    float scale_;
};

}  // namespace engine
