// libFuzzer target: a particle file as the particle system reads it: the plist, the settings it
// takes from the dictionary, and the picture embedded in it as base64 of gzip or zlib data.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "engine/scene/EmbeddedImageData.h"
#include "engine/scene/ParticleConfig.h"

namespace {

// Lets ParticleConfig::read() look up its keys in a plist dictionary. A missing key gives the
// caller's fallback for a number and an empty string for a text.
class DictKeys : public engine::ParticleKeys {
  public:
    explicit DictKeys(const engine::PlistValue& dict) : dict_(dict) {}
    bool has(std::string_view key) const override { return dict_.find(key) != nullptr; }
    double number(std::string_view key, double fallback) const override {
        // The fallback is handed on to the entry as well, for when the key exists.
        const engine::PlistValue* v = dict_.find(key);
        return v ? v->number(fallback) : fallback;
    }
    std::string text(std::string_view key) const override {
        const engine::PlistValue* v = dict_.find(key);
        return v ? v->text() : std::string();
    }

  private:
    // Held by reference, so the dictionary must outlive this object; below, value lives until the
    // function returns.
    const engine::PlistValue& dict_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = (engine::Log::setEcho(false), true);
    (void)quiet;
    engine::Log::clear();
    const engine::PlistValue value =
        engine::Plist::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    // Settings are looked up by key, so any other kind of value ends the run here.
    if (value.type() != engine::PlistValue::Type::Dict) {
        return 0;
    }
    engine::ParticleConfig config;
    std::string error;
    if (!engine::ParticleConfig::read(DictKeys(value), config, error)) {
        return 0;
    }
    // Once read() has accepted a file, its particle count must lie between 0 and the limit,
    // whatever number the file gave.
    if (config.maxParticles < 0 ||
        config.maxParticles > engine::ParticleConfig::kMaxParticleLimit) {
        std::abort();
    }
    if (!config.textureImageData.empty()) {
        const auto png = engine::EmbeddedImageData::decode(config.textureImageData);
        if (png && png->size() > engine::EmbeddedImageData::kMaxBytes) {
            std::abort();
        }
        // Decoded bytes need not be a picture. A refusal by the PNG reader is a valid result, so
        // its answer is ignored and only a crash counts.
        engine::Image image;
        if (png) {
            (void)image.initWithPngData(png->data(), png->size());
        }
    }
    return 0;
}
