// libFuzzer target: the plist reader must turn any bytes into a value or an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    const engine::PlistValue value =
        engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // Walk the tree so every accessor runs on what the reader built.
    struct Walk {
        static void visit(const engine::PlistValue& v) {
            (void)v.number();
            (void)v.integerValue();
            (void)v.boolValue();
            (void)v.bytes().size();
            for (const engine::PlistValue& item : v.items()) {
                visit(item);
            }
            for (const auto& [key, entry] : v.entries()) {
                (void)v.find(key);
                visit(entry);
            }
        }
    };
    Walk::visit(value);
    return 0;
}
