/*
 * Generates PCG32 numbers for two process-wide streams, seeded differently so that their sequences
 * differ.
 */
#include "engine/base/Random.h"

namespace engine {

Random& Random::game() {
    static Random r(1);
    return r;
}

Random& Random::effects() {
    static Random r(0x9e3779b97f4a7c15ull ^ 1);
    return r;
}

void Random::seedAll(uint64_t seed) {
    game().reseed(seed);
    effects().reseed(seed ^ 0x9e3779b97f4a7c15ull);
}

void Random::reseed(uint64_t seed) {
    state_ = 0;
    // The increment must be odd for the generator to reach its full period.
    increment_ = (seed << 1u) | 1u;
    next32();
    state_ += seed;
    next32();
}

uint32_t Random::next32() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ull + increment_;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rot is 0; shifting by 32 would be undefined.
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
}

}  // namespace engine
