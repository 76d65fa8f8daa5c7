#pragma once

#include <cstdint>

namespace engine {

// Seedable random stream (PCG32). The game draws from `game()`; particles and skeletons draw
// from `effects()`, so the game's choices never depend on how many particles were emitted.
class Random {
  public:
    static constexpr uint32_t kRandMax = 0x7fffffff;

    explicit Random(uint64_t seed = 1) { reseed(seed); }

    static Random& game();
    static Random& effects();
    // Seeds both streams from one number.
    static void seedAll(uint64_t seed);

    uint32_t next32();
    // arc4random-style: any 32-bit value.
    uint32_t arc4random() { return next32(); }
    // rand-style: 0 .. kRandMax.
    int rand() { return static_cast<int>(next32() >> 1); }
    // Uniform in [0, 1).
    float uniform() { return static_cast<float>(next32() >> 8) / 16777216.0f; }
    // Uniform in [-1, 1).
    float minusOneToOne() { return uniform() * 2.0f - 1.0f; }

  private:
    void reseed(uint64_t seed);
    uint64_t state_ = 0;
    uint64_t increment_ = 0;
};

}  // namespace engine
