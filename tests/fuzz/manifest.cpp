// libFuzzer target: the asset manifest reader accepts or refuses any text; every entry it accepts
// has a name, sizes that are not negative, and is found by that name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/AssetManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    const auto manifest = host::AssetManifest::parse(
        std::string_view(reinterpret_cast<const char*>(data), size), &error);
    if (!manifest) {
        if (error.empty()) {
            std::abort();  // a refusal says why
        }
        return 0;
    }
    for (const host::AssetEntry& entry : manifest->entries()) {
        if (entry.name.empty() || entry.width < 0 || entry.height < 0 ||
            manifest->find(entry.name) == nullptr) {
            std::abort();
        }
        (void)entry.number("size", 0);
    }
    return 0;
}
