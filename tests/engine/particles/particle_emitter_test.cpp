/*
 * Checks the particle simulation without a scene or a texture: reading a config from named
 * numbers, then emitting, moving and ageing particles frame by frame. Each test builds its config
 * from a small map through configOf, hands it to an emitter and steps it with run at a fixed 60
 * frames per second. Because the step is fixed, the expected counts can be worked out from rate
 * and time. The emitter draws on the shared random generator, which matters to the test that
 * compares two runs.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleEmitter.h"

using namespace engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class MapKeys : public ParticleKeys {
  public:
    // The std::less<> comparator allows lookups by string_view without building a std::string for
    // each key.
    explicit MapKeys(std::map<std::string, double, std::less<>> numbers)
        : numbers_(std::move(numbers)) {}
    bool has(std::string_view key) const override { return numbers_.contains(key); }
    double number(std::string_view key, double fallback) const override {
        const auto it = numbers_.find(key);
        return it == numbers_.end() ? fallback : it->second;
    }
    // The configs in these tests hold numbers alone, so a text key reads as empty.
    std::string text(std::string_view) const override { return {}; }

  private:
    std::map<std::string, double, std::less<>> numbers_;
};

ParticleConfig configOf(std::map<std::string, double, std::less<>> numbers) {
    ParticleConfig config;
    std::string error;
    // EXPECT and not ASSERT, because the fatal form returns without a value and so cannot be used
    // in a function that returns one. A failed read still hands back the config, with the error in
    // the test's message.
    EXPECT_TRUE(ParticleConfig::read(MapKeys(std::move(numbers)), config, error)) << error;
    return config;
}

void run(ParticleEmitter& e, int frames) {
    for (int i = 0; i < frames; ++i) {
        e.update(kFrame, {});
    }
}

TEST(ParticleConfig, ReadsRateBlendAndDefaults) {
    // The rate is the particle limit over the lifespan: 40 / 0.8 = 50 per second. The unknown
    // destination factor falls back to its default, and the missing duration and end size become
    // their special values.
    const ParticleConfig c = configOf({{"maxParticles", 40},
                                       {"particleLifespan", 0.8},
                                       {"blendFuncSource", 1},
                                       {"blendFuncDestination", 12345},
                                       {"emitterType", 1},
                                       {"positionType", 2}});
    EXPECT_FLOAT_EQ(c.emissionRate, 50.0f);
    EXPECT_EQ(c.blend, (BlendFunc{GL_ONE, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(c.mode, ParticleConfig::Mode::Radius);
    EXPECT_EQ(c.positionType, ParticleConfig::PositionType::Grouped);
    EXPECT_EQ(c.duration, ParticleConfig::kEndless);
    EXPECT_EQ(c.endSize, ParticleConfig::kSameAsStart);

    // A lifespan of 0 gives a rate of 0 and not a division by zero.
    EXPECT_FLOAT_EQ(configOf({{"maxParticles", 40}, {"particleLifespan", 0}}).emissionRate, 0.0f);
    // The limit is clamped at both ends, so a huge number cannot ask for that many particles and a
    // negative one becomes 0.
    EXPECT_EQ(configOf({{"maxParticles", 1e12}}).maxParticles, ParticleConfig::kMaxParticleLimit);
    EXPECT_EQ(configOf({{"maxParticles", -5}}).maxParticles, 0);

    ParticleConfig bad;
    std::string error;
    // The particle limit is the one key missing here that the other configs supply; without it the
    // read fails and says why.
    EXPECT_FALSE(ParticleConfig::read(MapKeys({{"duration", 1}}), bad, error));
    EXPECT_FALSE(error.empty());
}

TEST(ParticleConfig, OnlyKnownBlendFactorsAreTaken) {
    const double nan = std::nan("");
    struct Case {
        double value;
        bool known;
    } cases[] = {
        {GL_ZERO, true},      {GL_ONE, true},
        {GL_DST_COLOR, true}, {GL_ONE_MINUS_DST_COLOR, true},
        {GL_SRC_ALPHA, true}, {3000000000.0, false},
        {-1, false},          {770.5, false},
        {1e300, false},       {nan, false},
        {12345, false},
    };
    for (const Case& c : cases) {
        for (const char* key : {"blendFuncSource", "blendFuncDestination"}) {
            Log::clear();
            const bool source = std::string_view(key) == "blendFuncSource";
            const ParticleConfig config = configOf({{"maxParticles", 1}, {key, c.value}});
            const GLenum fallback = source ? GL_SRC_ALPHA : GL_ONE_MINUS_SRC_ALPHA;
            const GLenum taken = source ? config.blend.src : config.blend.dst;
            // The cast is reached for known factors alone, so the test itself never converts NaN
            // or 1e300.
            EXPECT_EQ(taken, c.known ? static_cast<GLenum>(c.value) : fallback)
                << key << " " << c.value;
            EXPECT_EQ(Log::count(std::string("ParticleConfig: ") + key), c.known ? 0u : 1u)
                << key << " " << c.value;
            // The other blend key is absent in each round and absent keys are silent, so one bad
            // value gives one line in total.
            EXPECT_EQ(Log::count("is not a blend factor"), c.known ? 0u : 1u);
        }
    }
    // Absent keys take the defaults without a word.
    Log::clear();
    EXPECT_EQ(configOf({{"maxParticles", 1}}).blend,
              (BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    EXPECT_EQ(Log::count("ParticleConfig"), 0u);
}

TEST(ParticleConfig, OutOfRangePositionTypesAreFree) {
    for (double value : {1e30, -1e30, 3.0, 0.0}) {
        EXPECT_EQ(configOf({{"maxParticles", 1}, {"positionType", value}}).positionType,
                  ParticleConfig::PositionType::Free)
            << value;
    }
    // The fraction is dropped, so 1.5 is read as 1. Rounding up would give 2, which is Grouped.
    EXPECT_EQ(configOf({{"maxParticles", 1}, {"positionType", 1.5}}).positionType,
              ParticleConfig::PositionType::Relative);
}

TEST(ParticleEmitter, BurstEmitsAtItsRateThenFinishes) {
    // 50 particles per second for 0.3 s make 15 in all.
    ParticleEmitter e(
        configOf({{"maxParticles", 40}, {"particleLifespan", 0.8}, {"duration", 0.3}}));
    run(e, 6);
    EXPECT_EQ(e.particleCount(), 5u);  // 50 per second for 0.1 s
    run(e, 11);
    // 17 frames are about 0.283 s, just short of the duration. The 18th ends the emission.
    EXPECT_TRUE(e.isActive());
    run(e, 1);  // 0.3 s
    EXPECT_EQ(e.particleCount(), 15u);
    EXPECT_FALSE(e.isActive());
    // Inactive means that no more particles are born; finished also needs the living ones to be
    // gone. The last are born near 0.3 s and die near 1.1 s, and the 70 frames run in all reach
    // about 1.17 s.
    EXPECT_FALSE(e.isFinished());
    run(e, 43);
    EXPECT_EQ(e.particleCount(), 5u);  // the ten born in the first 0.2 s lived 0.8 s
    run(e, 9);
    EXPECT_TRUE(e.isFinished());

    // Reset starts the burst over with its full duration, so six frames give five particles again.
    e.reset();
    EXPECT_TRUE(e.isActive());
    run(e, 6);
    EXPECT_EQ(e.particleCount(), 5u);
    e.stop();
    // One second is longer than the 0.8 s lifespan, so the particles alive at the stop have died.
    run(e, 60);
    EXPECT_TRUE(e.isFinished());
}

TEST(ParticleEmitter, EndlessSystemKeepsGoingAtItsCap) {
    // 60 / 6 gives 10 births per second. Lives vary from 4.5 to 7.5 s, so the number alive drifts
    // around 60 and the cap has to hold it there. The first check, at 10 s, comes after the first
    // deaths; the second is a minute later.
    ParticleEmitter e(configOf({{"maxParticles", 60},
                                {"particleLifespan", 6},
                                {"duration", -1},
                                {"particleLifespanVariance", 1.5}}));
    run(e, 600);
    EXPECT_TRUE(e.isActive());
    EXPECT_GT(e.particleCount(), 40u);
    run(e, 3600);
    EXPECT_TRUE(e.isActive());
    EXPECT_GT(e.particleCount(), 40u);
    EXPECT_LE(e.particleCount(), 60u);
}

TEST(ParticleEmitter, ModesMoveParticles) {
    struct Case {
        double emitterType;
        Vec2 expected;  // the first particle after 1 s, from its birth point
    };
    // In mode 0 a speed of 100 at 90 degrees moves the particle 100 up in one second. In mode 1
    // the radius shrinks from 100 to 0 over the 2 s life, so it is 50 at half time, and 90 degrees
    // per second have turned it from angle 0 to (0, 50).
    for (const Case c : {Case{0, {0, 100}}, Case{1, {0, 50}}}) {
        ParticleEmitter e(configOf({{"maxParticles", 120},
                                    {"particleLifespan", 2},
                                    {"emitterType", c.emitterType},
                                    {"speed", 100},
                                    {"maxRadius", 100},
                                    {"minRadius", 0},
                                    {"rotatePerSecond", 90},
                                    {"angle", c.emitterType == 1 ? 0 : 90}}));
        // The rate is 120 / 2 = 60, one birth per frame. The first particle needs a frame to be
        // born and 60 more to reach an age of 1 s. None has died by then, so the front one is
        // still the oldest.
        run(e, 61);
        ASSERT_GE(e.particleCount(), 60u);
        const Particle& first = e.particles().front();
        EXPECT_NEAR(first.position.x, c.expected.x, 0.05) << c.emitterType;
        EXPECT_NEAR(first.position.y, c.expected.y, 0.05) << c.emitterType;
    }
}

TEST(ParticleEmitter, SizesColoursAndVariancesFollowTheConfig) {
    ParticleEmitter e(configOf({{"maxParticles", 200},
                                {"particleLifespan", 2},
                                {"startParticleSize", 20},
                                {"startParticleSizeVariance", 5},
                                {"finishParticleSize", 0},
                                {"startColorAlpha", 1},
                                {"finishColorAlpha", 0}}));
    // Two seconds are one full lifespan, so the particles alive range from newborn, at 20 ± 5, to
    // nearly dead, at almost 0.
    run(e, 120);
    float minSize = 100, maxSize = 0;
    for (const Particle& p : e.particles()) {
        minSize = std::min(minSize, p.size);
        maxSize = std::max(maxSize, p.size);
        EXPECT_LE(p.size, 25.0f);
        EXPECT_NEAR(p.color.a * 20,
                    p.size * 20 / std::max(0.001f, p.size + p.deltaSize * -2 * p.color.a), 20);
    }
    EXPECT_LT(minSize, 2.0f);  // the oldest are nearly at their end size
    EXPECT_GT(maxSize, 15.0f);
}

TEST(ParticleEmitter, SameSeedSameParticles) {
    const ParticleConfig c = configOf({{"maxParticles", 50},
                                       {"particleLifespan", 1},
                                       {"angleVariance", 180},
                                       {"speed", 50},
                                       {"speedVariance", 20}});
    Random::seedAll(7);
    ParticleEmitter a(c);
    run(a, 30);
    // Both emitters use the same generator, so the seed is set again after the first has finished
    // its run and before the second is made. Running them side by side would mix their numbers.
    Random::seedAll(7);
    ParticleEmitter b(c);
    run(b, 30);
    ASSERT_EQ(a.particleCount(), b.particleCount());
    for (size_t i = 0; i < a.particleCount(); ++i) {
        // Positions are compared exactly: the same numbers through the same steps leave no
        // rounding difference.
        EXPECT_EQ(a.particles()[i].position, b.particles()[i].position);
    }
}

}  // namespace
