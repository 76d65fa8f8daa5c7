#pragma once

#include <cstdint>

#include "engine/base/Random.h"
#include "engine/base/Vec2.h"

namespace host {

// One step of a monkey run: random taps, drags and Back presses in bursts, with a few seconds of
// game time between bursts. Seeded, so a run repeats exactly.
struct MonkeyEvent {
    enum class Kind { Tap, Drag, Back };
    Kind kind = Kind::Tap;
    engine::Vec2 from;
    engine::Vec2 to;
    double duration = 0;    // of a drag
    double pauseAfter = 0;  // game seconds to wait after the event
};

class Monkey {
  public:
    explicit Monkey(uint64_t seed) : random_(seed) {}

    MonkeyEvent next();

  private:
    engine::Vec2 randomPoint();
    double between(double low, double high);

    engine::Random random_;
    int leftInBurst_ = 0;
};

}  // namespace host
