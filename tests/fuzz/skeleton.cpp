// libFuzzer target: a skeleton's atlas and JSON (the input holds the atlas, a NUL byte, then the
// JSON; without a NUL it is all JSON over an empty atlas). A skeleton that loads is posed by each
// of its animations at a few times.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/ReleasePool.h"
#include "engine/skeleton/Atlas.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t cut = input.find('\0');
    engine::Atlas atlas;
    std::string error;
    if (cut != std::string_view::npos &&
        !engine::Atlas::parse(input.substr(0, cut), atlas, error)) {
        return 0;
    }
    const std::string_view json = cut == std::string_view::npos ? input : input.substr(cut + 1);
    engine::SkeletonData* skeletonData = engine::SkeletonData::create(json, atlas, 1.0f, error);
    if (skeletonData == nullptr) {
        engine::ReleasePool::instance().drain();
        return 0;
    }
    {
        engine::Skeleton skeleton(skeletonData);
        skeleton.setToSetupPose();
        skeleton.updateWorldTransform();
        for (const engine::Animation& animation : skeletonData->animations()) {
            for (double time : {0.0, 0.5, 1e6}) {
                animation.apply(skeleton, time);
                skeleton.updateWorldTransform();
            }
        }
    }
    engine::ReleasePool::instance().drain();
    return 0;
}
