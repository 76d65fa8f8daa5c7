/*
 * Turns the key/value pairs of a particle file into a ParticleConfig. read() insists on a
 * maxParticles key and then copies every other setting through a Reader, which swaps NaN and
 * infinite numbers for a fallback. Blend factors take a separate path that accepts only a fixed
 * list of GL constants. Odd values are clamped or replaced by defaults instead of being rejected,
 * so a missing maxParticles is the only cause of failure.
 */
#include "engine/scene/ParticleConfig.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Holds a reference to the keys, so it must not outlive them; read() uses it as a local.
struct Reader {
    const ParticleKeys& keys;
    float get(std::string_view key, float fallback = 0) const {
        const double v = keys.number(key, fallback);
        return std::isfinite(v) ? static_cast<float>(v) : fallback;
    }
    Vec2 vec(std::string_view x, std::string_view y) const { return {get(x), get(y)}; }
    RgbaF color(const std::string& prefix) const {
        return {get(prefix + "Red"), get(prefix + "Green"), get(prefix + "Blue"),
                get(prefix + "Alpha")};
    }
};

// Only the factors glBlendFunc takes; the stored number is compared as it is, since a cast of
// an out-of-range number to an integer is undefined.
GLenum blendFactor(const ParticleKeys& keys, const char* key, GLenum fallback) {
    static constexpr GLenum kFactors[] = {GL_ZERO,      GL_ONE,
                                          GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                          GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                          GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA,
                                          GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR};
    if (!keys.has(key)) {
        return fallback;
    }
    // A key can be present without holding a number. NaN equals no factor, so such a value goes
    // through the loop unmatched and ends in the log line and the fallback.
    const double value = keys.number(key, std::nan(""));
    for (const GLenum factor : kFactors) {
        if (value == static_cast<double>(factor)) {
            return factor;
        }
    }
    log("ParticleConfig: %s %.17g is not a blend factor; using %u", key, value,
        static_cast<unsigned>(fallback));
    return fallback;
}

}  // namespace

bool ParticleConfig::read(const ParticleKeys& keys, ParticleConfig& out, std::string& error) {
    // Checked before `out` is touched, so a failed read leaves the caller's config as it was.
    if (!keys.has("maxParticles")) {
        error = "no maxParticles";
        return false;
    }
    const Reader r{keys};
    out = ParticleConfig();
    // Clamping comes before the cast, so the int is within 0 to kMaxParticleLimit: 12.7 gives 12,
    // -5 gives 0 and 50000 gives 10000.
    out.maxParticles = static_cast<int>(
        std::clamp(r.get("maxParticles"), 0.0f, static_cast<float>(kMaxParticleLimit)));
    out.duration = keys.number("duration", kEndless);
    // Any negative duration means endless, as do NaN and infinity. Zero is kept and ends the
    // emission on the first update.
    if (!std::isfinite(out.duration) || out.duration < 0) {
        out.duration = kEndless;
    }
    out.lifespan = std::max(0.0f, r.get("particleLifespan"));
    out.lifespanVariance = r.get("particleLifespanVariance");
    // The rate that keeps the system full in a steady state: 100 particles living 2 s need 50 per
    // second. A lifespan of 0 gives rate 0, which avoids the division and makes the emitter emit
    // nothing.
    out.emissionRate = out.lifespan > 0 ? static_cast<float>(out.maxParticles) / out.lifespan : 0;
    out.angle = r.get("angle");
    out.angleVariance = r.get("angleVariance");
    // Compared without truncation, so 1.5 is Gravity, while a positionType of 1.5 below is cut to
    // 1 and is Relative.
    out.mode = r.get("emitterType") == 1 ? Mode::Radius : Mode::Gravity;
    const float position = std::trunc(r.get("positionType"));
    out.positionType = position == 1   ? PositionType::Relative
                       : position == 2 ? PositionType::Grouped
                                       : PositionType::Free;
    out.sourcePosition = r.vec("sourcePositionx", "sourcePositiony");
    out.sourcePositionVariance = r.vec("sourcePositionVariancex", "sourcePositionVariancey");

    out.gravity = r.vec("gravityx", "gravityy");
    out.speed = r.get("speed");
    out.speedVariance = r.get("speedVariance");
    out.radialAccel = r.get("radialAcceleration");
    out.radialAccelVariance = r.get("radialAccelVariance");
    out.tangentialAccel = r.get("tangentialAcceleration");
    out.tangentialAccelVariance = r.get("tangentialAccelVariance");
    out.rotationIsDir = r.get("rotationIsDir") != 0;

    // The file's maximum is the radius at birth and its minimum the radius at death, so particles
    // move inwards when the maximum is the larger.
    out.startRadius = r.get("maxRadius");
    out.startRadiusVariance = r.get("maxRadiusVariance");
    out.endRadius = r.get("minRadius");
    out.endRadiusVariance = r.get("minRadiusVariance");
    out.rotatePerSecond = r.get("rotatePerSecond");
    out.rotatePerSecondVariance = r.get("rotatePerSecondVariance");

    out.startSize = r.get("startParticleSize");
    out.startSizeVariance = r.get("startParticleSizeVariance");
    // The one number here with a fallback other than 0 passed to get(): without it a file that
    // leaves the key out would shrink its particles to nothing.
    out.endSize = r.get("finishParticleSize", kSameAsStart);
    out.endSizeVariance = r.get("finishParticleSizeVariance");
    out.startSpin = r.get("rotationStart");
    out.startSpinVariance = r.get("rotationStartVariance");
    out.endSpin = r.get("rotationEnd");
    out.endSpinVariance = r.get("rotationEndVariance");
    out.startColor = r.color("startColor");
    out.startColorVariance = r.color("startColorVariance");
    out.endColor = r.color("finishColor");
    out.endColorVariance = r.color("finishColorVariance");
    out.blend = {blendFactor(keys, "blendFuncSource", GL_SRC_ALPHA),
                 blendFactor(keys, "blendFuncDestination", GL_ONE_MINUS_SRC_ALPHA)};
    out.textureFileName = keys.text("textureFileName");
    out.textureImageData = keys.text("textureImageData");
    return true;
}

}  // namespace engine
