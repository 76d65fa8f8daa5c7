/*
 * Loads particle files into scene nodes and draws their particles. create() wraps the plist in
 * PlistKeys, lets ParticleConfig::read() fill a config, looks for a texture, and hands both to
 * initWithConfig(), which builds the emitter and schedules updates. On each update the emitter
 * gets the node's current origin, which new particles remember. draw() asks for the origin again
 * and places each particle relative to it, which is what makes the position types behave
 * differently.
 */
#include "engine/scene/ParticleSystem.h"

#include <filesystem>
#include <new>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Plist.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/EmbeddedImageData.h"

namespace engine {
namespace {

// Keeps a reference, so the plist value must outlive it; initWithFile() uses it as a temporary
// over a local plist.
class PlistKeys : public ParticleKeys {
  public:
    explicit PlistKeys(const PlistValue& dict) : dict_(dict) {}
    bool has(std::string_view key) const override { return dict_.find(key) != nullptr; }
    double number(std::string_view key, double fallback) const override {
        const PlistValue* v = dict_.find(key);
        return v ? v->number(fallback) : fallback;
    }
    std::string text(std::string_view key) const override {
        const PlistValue* v = dict_.find(key);
        return v ? v->text() : std::string();
    }

  private:
    const PlistValue& dict_;
};

// The picture file beside the plist, else on the search paths; empty when there is none.
std::string findPicture(const std::string& name, const std::string& plistPath) {
    if (name.empty()) {
        return {};
    }
    // An absolute name replaces the plist's folder in this join, so it is looked up as it stands.
    const std::filesystem::path beside = std::filesystem::path(plistPath).parent_path() / name;
    std::error_code ignored;
    // The error_code overload does not throw: a path that cannot be examined counts as not found
    // and the search paths are tried next.
    if (std::filesystem::is_regular_file(beside, ignored)) {
        return beside.string();
    }
    return Files::instance().fullPath(name);
}

Texture* embeddedTexture(const std::string& base64) {
    const auto png = EmbeddedImageData::decode(base64);
    Image image;
    if (!png || !image.initWithPngData(png->data(), png->size())) {
        return nullptr;
    }
    // Does not go through TextureCache, unlike a picture found as a file.
    return Texture::createFromImage(image);
}

Texture* loadTexture(const ParticleConfig& config, const std::string& plistFile,
                     const std::string& plistPath) {
    const std::string picture = findPicture(config.textureFileName, plistPath);
    // A file that is found settles the choice; the embedded data is used only when there is no
    // such file.
    if (!picture.empty()) {
        return TextureCache::instance().addImage(picture);
    }
    if (!config.textureImageData.empty()) {
        Texture* texture = embeddedTexture(config.textureImageData);
        if (!texture) {
            log("ParticleSystem: \"%s\": embedded image data cannot be decoded", plistFile.c_str());
        }
        return texture;
    }
    log("ParticleSystem: \"%s\": texture \"%s\" not found", plistFile.c_str(),
        config.textureFileName.c_str());
    return nullptr;
}

// Colour channels must lie in 0 to 1 so that the casts fit a byte; the emitter clamps them. With a
// premultiplied texture the colour is scaled by the final alpha too: red 1 on a white node at
// alpha 0.5 and full opacity gives 128, against 255 for a straight texture. Alpha is 128 in both
// cases.
Rgba vertexColor(const RgbaF& c, Rgb node, uint8_t opacity, bool premultiplied) {
    const float a = c.a * static_cast<float>(opacity) / 255.0f;
    const float k = premultiplied ? a : 1.0f;
    const auto channel = [k](float value, uint8_t n) {
        return static_cast<uint8_t>(value * static_cast<float>(n) * k + 0.5f);
    };
    return {channel(c.r, node.r), channel(c.g, node.g), channel(c.b, node.b),
            static_cast<uint8_t>(a * 255.0f + 0.5f)};
}

}  // namespace

// The default config has no emission rate, so the emitter stays empty until initWithConfig()
// replaces it.
ParticleSystem::ParticleSystem() : emitter_(ParticleConfig()) {
    setAnchorPoint({0.5f, 0.5f});
}

ParticleSystem::~ParticleSystem() = default;

ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
    auto* system = new (std::nothrow) ParticleSystem();
    return autoreleaseIfInitialised(system, system && system->initWithFile(plistFile));
}

ParticleSystem* ParticleSystem::createWithConfig(const ParticleConfig& config, Texture* texture) {
    auto* system = new (std::nothrow) ParticleSystem();
    return autoreleaseIfInitialised(system, system && system->initWithConfig(config, texture));
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
    // Plist::load logs its own line for a missing or unreadable file.
    const PlistValue plist = Plist::load(plistFile);
    if (plist.isError()) {
        return false;
    }
    ParticleConfig config;
    std::string error;
    // A plist whose root is not a dictionary skips read(), so `error` stays empty and the log line
    // leaves out the reason.
    if (plist.type() != PlistValue::Type::Dict ||
        !ParticleConfig::read(PlistKeys(plist), config, error)) {
        log("ParticleSystem: \"%s\" is not a particle file%s%s", plistFile.c_str(),
            error.empty() ? "" : ": ", error.c_str());
        return false;
    }
    fileName_ = plistFile;
    return initWithConfig(config,
                          loadTexture(config, plistFile, Files::instance().fullPath(plistFile)));
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, Texture* texture) {
    if (!init()) {
        return false;
    }
    // Replaces the whole emitter, so sizes, blend or position type set before this call are lost.
    // The new emitter is active from the start and begins emitting with the first update.
    emitter_ = ParticleEmitter(config);
    // May be null: the simulation still runs, and draw() returns early until a texture is set.
    texture_ = texture;
    scheduleUpdate();
    return true;
}

void ParticleSystem::setTexture(Texture* texture) {
    texture_ = texture;
}

// A moving node shifts the result for free and relative particles, which leaves older ones behind.
// For grouped particles it is constantly zero, so they move with the node.
Vec2 ParticleSystem::currentOrigin() const {
    switch (emitter_.config().positionType) {
        case ParticleConfig::PositionType::Free:
            return toWorldSpace({0, 0});
        case ParticleConfig::PositionType::Relative:
            return position();
        case ParticleConfig::PositionType::Grouped:
            break;
    }
    return {0, 0};
}

void ParticleSystem::update(float dt) {
    emitter_.update(dt, currentOrigin());
    if (autoRemoveOnFinish_ && emitter_.isFinished() && parent()) {
        // Removal may drop the last reference; keep this alive until the frame ends.
        retain();
        autorelease();
        removeFromParent(true);
    }
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& nodeToWorld) {
    if (!texture_ || emitter_.particleCount() == 0) {
        return;
    }
    const bool premultiplied = texture_->hasPremultipliedAlpha();
    BlendFunc blend = emitter_.config().blend;
    // The colours already carry their alpha here, and SRC_ALPHA would apply it a second time. Only
    // the local copy changes, so blendFunc() still reports the configured factors.
    if (premultiplied && blend.src == GL_SRC_ALPHA) {
        blend.src = GL_ONE;
    }
    const QuadMaterial material{texture_.get(),
                                ShaderCache::instance().program(ShaderCache::kPositionTextureColor),
                                nullptr, blend};
    // Particles sit around the node's origin, whatever its anchor.
    const Vec2 anchor = anchorPointInPoints();
    const AffineTransform toWorld = nodeToWorld * AffineTransform::translation(anchor.x, anchor.y);
    const Vec2 origin = currentOrigin();
    for (const Particle& p : emitter_.particles()) {
        // A free particle born when the origin was at x 100 gets an offset of -30 from its own
        // position once the origin is at 130, so it stays behind as the node moves on.
        const Vec2 at = emitter_.drawPosition(p, origin);
        // Read from right to left: the quad turns around its own centre, moves to its place, and
        // then goes through the node's transform. Another order would swing particles around the
        // node.
        const AffineTransform place = toWorld * AffineTransform::translation(at.x, at.y) *
                                      AffineTransform::rotationClockwise(p.rotation);
        const float half = p.size / 2;
        // The rect is centred on the particle. v runs from 1 at the bottom edge to 0 at the top,
        // because the first row of the picture is its top.
        renderer.drawQuad(
            Quad::make(place, Rect(-half, -half, p.size, p.size), 0, 1, 1, 0,
                       vertexColor(p.color, displayedColor(), displayedOpacity(), premultiplied)),
            material, globalZOrder());
    }
}

}  // namespace engine
