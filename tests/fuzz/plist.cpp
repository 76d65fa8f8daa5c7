// libFuzzer target: the plist reader must turn any bytes into a value or an error, never crash;
// the particle reader must take any dictionary it gives.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/scene/ParticleConfig.h"

namespace {

class DictKeys : public engine::ParticleKeys {
  public:
    explicit DictKeys(const engine::PlistValue& dict) : dict_(dict) {}
    bool has(std::string_view key) const override { return dict_.find(key) != nullptr; }
    double number(std::string_view key, double fallback) const override {
        const engine::PlistValue* v = dict_.find(key);
        return v ? v->number(fallback) : fallback;
    }
    std::string text(std::string_view key) const override {
        const engine::PlistValue* v = dict_.find(key);
        return v ? v->text() : std::string();
    }

  private:
    const engine::PlistValue& dict_;
};

}  // namespace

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
    if (value.type() == engine::PlistValue::Type::Dict) {
        engine::ParticleConfig config;
        std::string error;
        (void)engine::ParticleConfig::read(DictKeys(value), config, error);
    }
    return 0;
}
