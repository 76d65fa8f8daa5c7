// libFuzzer target: the language table as the launch loads it (a plist dictionary of languages,
// each a dictionary of texts): any bytes give a table or an error, and every text in a table
// reads as UTF-8 (malformed bytes become replacement characters).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/io/Plist.h"

namespace {

void readTexts(const engine::PlistValue& value, int depth) {
    if (value.type() == engine::PlistValue::Type::String &&
        engine::utf8::decode(value.text()).size() != engine::utf8::length(value.text())) {
        std::abort();
    }
    if (depth > 2) {
        return;
    }
    for (const auto& [key, entry] : value.entries()) {
        if (value.find(key) == nullptr) {
            std::abort();
        }
        readTexts(entry, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    const engine::PlistValue table = engine::Plist::parse(
        std::string_view(reinterpret_cast<const char*>(data), size), "MultiLanguage.plist");
    if (table.type() == engine::PlistValue::Type::Dict) {
        readTexts(table, 0);
    }
    return 0;
}
