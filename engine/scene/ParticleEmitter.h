#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Vec2.h"
#include "engine/scene/ParticleConfig.h"

namespace engine {

struct Particle {
    Vec2 position;  // in the emitter's space, relative to `origin`
    Vec2 start;     // where it was born (radius mode turns around it)
    Vec2 origin;    // the emitter's origin at birth (see ParticleEmitter::update)
    RgbaF color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;  // degrees, clockwise
    float timeToLive = 0;
    // Gravity mode.
    Vec2 direction;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
};

// The particle simulation of one system: emission at the configured rate for the configured
// duration, then motion, colour, size and spin over each particle's life. Variances draw from
// the effects random stream.
class ParticleEmitter {
  public:
    explicit ParticleEmitter(ParticleConfig config);

    ParticleConfig& config() { return config_; }
    const ParticleConfig& config() const { return config_; }

    // Steps by dt: ages and moves the particles, emits, and stops once the duration has passed.
    // `origin` is where the emitter is now, in the space that particles stay in: new particles
    // remember it, and drawPosition() offsets them by how far it has moved since.
    void update(double dt, Vec2 origin);
    Vec2 drawPosition(const Particle& p, Vec2 origin) const {
        return p.position + p.origin - origin;
    }

    // Emits again from the start of the duration, keeping live particles.
    void start();
    // Stops emitting; live particles play out.
    void stop();
    // Starts again with no live particles.
    void reset();

    bool isActive() const { return active_; }
    // Stopped (or past its duration) with no particle left.
    bool isFinished() const { return !active_ && particles_.empty(); }
    size_t particleCount() const { return particles_.size(); }
    const std::vector<Particle>& particles() const { return particles_; }
    double elapsed() const { return elapsed_; }

  private:
    void emit(Vec2 origin);
    void initGravity(Particle& p, float angleDegrees);
    void initRadius(Particle& p, float angleDegrees, float life);
    void step(Particle& p, float dt) const;

    ParticleConfig config_;
    std::vector<Particle> particles_;
    bool active_ = true;
    double elapsed_ = 0;
    double emitCounter_ = 0;
};

}  // namespace engine
