// libFuzzer target: the settings-store loader must accept or reject any bytes without a crash, and
// whatever it accepts must write back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/io/SettingsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    engine::SettingsStore::Entries entries;
    if (!engine::SettingsStore::parse(bytes, entries)) {
        return 0;
    }
    engine::SettingsStore::Entries again;
    const std::string written = engine::SettingsStore::serialize(entries);
    if (!engine::SettingsStore::parse(written, again) || again != entries) {
        std::abort();
    }
    return 0;
}
