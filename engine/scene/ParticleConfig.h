#pragma once

#include <GLES2/gl2.h>

#include <string>
#include <string_view>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/render/BlendFunc.h"

namespace engine {

// Reads typed values of a particle file by key.
class ParticleKeys {
  public:
    virtual ~ParticleKeys() = default;
    virtual bool has(std::string_view key) const = 0;
    // The fallback for an absent key or a value that is not a number.
    virtual double number(std::string_view key, double fallback) const = 0;
    virtual std::string text(std::string_view key) const = 0;
};

// What a particle file describes, in the usual particle plist keys. Angles are in degrees,
// counter-clockwise from +x; particle rotations are clockwise on screen, like nodes.
struct ParticleConfig {
    enum class Mode { Gravity = 0, Radius = 1 };
    enum class PositionType { Free = 0, Relative = 1, Grouped = 2 };
    static constexpr double kEndless = -1;
    static constexpr int kMaxParticleLimit = 10000;

    // False, with the reason in `error`, when the keys do not describe a particle system.
    static bool read(const ParticleKeys& keys, ParticleConfig& out, std::string& error);

    int maxParticles = 0;
    double duration = kEndless;
    float emissionRate = 0;  // particles per second: maxParticles / lifespan
    float lifespan = 0, lifespanVariance = 0;
    float angle = 0, angleVariance = 0;
    Mode mode = Mode::Gravity;
    PositionType positionType = PositionType::Free;
    Vec2 sourcePosition, sourcePositionVariance;

    // Gravity mode.
    Vec2 gravity;
    float speed = 0, speedVariance = 0;
    float radialAccel = 0, radialAccelVariance = 0;
    float tangentialAccel = 0, tangentialAccelVariance = 0;
    bool rotationIsDir = false;

    // Radius mode: the radius goes from start to end over a particle's life while it turns.
    float startRadius = 0, startRadiusVariance = 0;
    float endRadius = 0, endRadiusVariance = 0;
    float rotatePerSecond = 0, rotatePerSecondVariance = 0;

    float startSize = 0, startSizeVariance = 0;
    float endSize = 0, endSizeVariance = 0;  // kSameAsStart keeps the start size
    static constexpr float kSameAsStart = -1;
    float startSpin = 0, startSpinVariance = 0;
    float endSpin = 0, endSpinVariance = 0;
    RgbaF startColor, startColorVariance{0, 0, 0, 0};
    RgbaF endColor, endColorVariance{0, 0, 0, 0};
    BlendFunc blend{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};

    std::string textureFileName;
    std::string textureImageData;  // base64 of a gzip-compressed (or plain) PNG
};

}  // namespace engine
