// libFuzzer target: the atlas reader accepts or refuses any text; what it accepts has every region
// on one of its pages, findable by its name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/skeleton/Atlas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::Atlas atlas;
    std::string error;
    if (!engine::Atlas::parse(std::string_view(reinterpret_cast<const char*>(data), size), atlas,
                              error)) {
        return 0;
    }
    for (const engine::AtlasRegion& region : atlas.regions()) {
        if (region.page < 0 || static_cast<size_t>(region.page) >= atlas.pages().size() ||
            atlas.findRegion(region.name) == nullptr) {
            std::abort();
        }
    }
    return 0;
}
