/*
 * Simulates the particles of one system. update() first ages and moves the live particles, then
 * emits new ones from a time counter, and last checks the duration. emit() draws all random values
 * of a particle once, at birth, and stores most changes as rates per second, so step() only has to
 * add them up. The emission mode decides whether step() integrates a velocity or computes the
 * position from an angle and a radius.
 */
#include "engine/scene/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;
// The engine's rule for "reaches d": elapsed >= d - 1e-4.
constexpr double kTimeEpsilon = 1e-4;

// A draw of 0.5 turns 50 with variance 10 into 55. Each call takes a number from the shared
// effects stream, so adding, removing or reordering calls changes the values that later calls get.
float vary(float value, float variance) {
    return value + variance * Random::effects().minusOneToOne();
}

RgbaF varyColor(const RgbaF& c, const RgbaF& v) {
    const auto channel = [](float value, float variance) {
        return std::clamp(vary(value, variance), 0.0f, 1.0f);
    };
    return {channel(c.r, v.r), channel(c.g, v.g), channel(c.b, v.b), channel(c.a, v.a)};
}

// `life` must be above 0; emit() returns early otherwise.
RgbaF perSecond(const RgbaF& from, const RgbaF& to, float life) {
    return {(to.r - from.r) / life, (to.g - from.g) / life, (to.b - from.b) / life,
            (to.a - from.a) / life};
}

// The zero vector stays zero instead of becoming NaN, so a particle exactly on the source gets no
// radial or tangential push.
Vec2 normalised(Vec2 v) {
    const float length = v.length();
    return length > 0 ? v / length : Vec2();
}

}  // namespace

// maxParticles must not be negative, since the cast would turn it into a huge reservation;
// ParticleConfig::read() clamps it at 0.
ParticleEmitter::ParticleEmitter(ParticleConfig config) : config_(std::move(config)) {
    particles_.reserve(static_cast<size_t>(config_.maxParticles));
}

// Particles emitted here are not stepped until the next call, so they are first seen at their
// birth position with their full life ahead.
void ParticleEmitter::update(double dt, Vec2 origin) {
    const auto fdt = static_cast<float>(dt);
    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= fdt;
        if (p.timeToLive <= 0) {
            // The last particle fills the gap, which makes removal cheap but does not keep the
            // order. `i` stays put because the particle moved in has not been aged yet in this
            // update.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        step(p, fdt);
        ++i;
    }
    if (!active_) {
        return;
    }
    if (config_.emissionRate > 0) {
        const double interval = 1.0 / config_.emissionRate;
        // Time is not saved up while the system is full, otherwise a burst would follow as soon as
        // places became free.
        if (particles_.size() < static_cast<size_t>(config_.maxParticles)) {
            emitCounter_ += dt;
        }
        // The small tolerance keeps rounding from delaying a particle that is due. At 50 per
        // second the interval is 0.02, so a dt of 0.05 emits two and carries 0.01 over.
        while (particles_.size() < static_cast<size_t>(config_.maxParticles) &&
               emitCounter_ >= interval - 1e-9) {
            // Taken off even when emit() produces no particle, so the loop ends.
            emitCounter_ -= interval;
            emit(origin);
        }
    }
    // Counted after emission, so the update that reaches the duration still emits its particles.
    // With duration 0 that is the only update that does.
    elapsed_ += dt;
    if (config_.duration != ParticleConfig::kEndless &&
        elapsed_ >= config_.duration - kTimeEpsilon) {
        stop();
    }
}

void ParticleEmitter::start() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
}

// elapsed_ keeps its value until start() clears it.
void ParticleEmitter::stop() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleEmitter::reset() {
    particles_.clear();
    start();
}

void ParticleEmitter::emit(Vec2 origin) {
    const float life = vary(config_.lifespan, config_.lifespanVariance);
    // A variance larger than the lifespan can draw a life of zero or less. No particle is born
    // then, which also keeps the divisions by `life` below valid.
    if (life <= 0) {
        return;
    }
    Particle p;
    p.timeToLive = life;
    p.origin = origin;
    p.start = {vary(config_.sourcePosition.x, config_.sourcePositionVariance.x),
               vary(config_.sourcePosition.y, config_.sourcePositionVariance.y)};
    p.position = p.start;
    p.color = varyColor(config_.startColor, config_.startColorVariance);
    p.deltaColor = perSecond(p.color, varyColor(config_.endColor, config_.endColorVariance), life);
    p.size = std::max(0.0f, vary(config_.startSize, config_.startSizeVariance));
    // The sentinel is compared exactly and copies the size already varied, so deltaSize is 0 and
    // endSizeVariance has no effect.
    const float endSize = config_.endSize == ParticleConfig::kSameAsStart
                              ? p.size
                              : std::max(0.0f, vary(config_.endSize, config_.endSizeVariance));
    // Growing from 10 to 30 over a life of 2 s gives 10 per second.
    p.deltaSize = (endSize - p.size) / life;
    p.rotation = vary(config_.startSpin, config_.startSpinVariance);
    p.deltaRotation = (vary(config_.endSpin, config_.endSpinVariance) - p.rotation) / life;
    const float angle = vary(config_.angle, config_.angleVariance);
    // Runs after position and rotation are set, because initGravity() may replace the rotation and
    // initRadius() replaces the position.
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        initGravity(p, angle);
    } else {
        initRadius(p, angle, life);
    }
    particles_.push_back(p);
}

void ParticleEmitter::initGravity(Particle& p, float angleDegrees) {
    const float speed = vary(config_.speed, config_.speedVariance);
    const float a = angleDegrees * kRadiansPerDegree;
    p.direction = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = vary(config_.radialAccel, config_.radialAccelVariance);
    p.tangentialAccel = vary(config_.tangentialAccel, config_.tangentialAccelVariance);
    if (config_.rotationIsDir) {
        // Directions turn counter-clockwise, rotations clockwise.
        p.rotation = -angleDegrees;
        // The start and end spins drawn in emit() are dropped. The rotation is fixed at birth and
        // does not follow later changes of direction.
        p.deltaRotation = 0;
    }
}

void ParticleEmitter::initRadius(Particle& p, float angleDegrees, float life) {
    const float startRadius = vary(config_.startRadius, config_.startRadiusVariance);
    const float endRadius = vary(config_.endRadius, config_.endRadiusVariance);
    p.radius = startRadius;
    p.deltaRadius = (endRadius - startRadius) / life;
    p.angle = angleDegrees * kRadiansPerDegree;
    p.degreesPerSecond = vary(config_.rotatePerSecond, config_.rotatePerSecondVariance);
    // Places the particle on its circle at once; otherwise it would show at the centre until its
    // first step.
    p.position = p.start + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
}

void ParticleEmitter::step(Particle& p, float dt) const {
    if (config_.mode == ParticleConfig::Mode::Gravity) {
        // Measured from the configured source, not from the particle's own varied start point. The
        // tangent is this direction turned a quarter counter-clockwise.
        const Vec2 radial = normalised(p.position - config_.sourcePosition);
        const Vec2 tangential(-radial.y, radial.x);
        // `direction` is a velocity, not a unit vector. It is updated before the position, so the
        // move below already uses this step's acceleration.
        p.direction +=
            (radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity) * dt;
        p.position += p.direction * dt;
    } else {
        p.angle += p.degreesPerSecond * kRadiansPerDegree * dt;
        p.radius += p.deltaRadius * dt;
        // Recomputed from the fixed centre each time, so position errors do not build up as the
        // particle turns.
        p.position = p.start + Vec2(std::cos(p.angle), std::sin(p.angle)) * p.radius;
    }
    p.color = {std::clamp(p.color.r + p.deltaColor.r * dt, 0.0f, 1.0f),
               std::clamp(p.color.g + p.deltaColor.g * dt, 0.0f, 1.0f),
               std::clamp(p.color.b + p.deltaColor.b * dt, 0.0f, 1.0f),
               std::clamp(p.color.a + p.deltaColor.a * dt, 0.0f, 1.0f)};
    p.size = std::max(0.0f, p.size + p.deltaSize * dt);
    p.rotation += p.deltaRotation * dt;
}

}  // namespace engine
