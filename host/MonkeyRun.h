#pragma once

#include <cstdint>
#include <string>

#include "host/GameHost.h"

namespace host {

// `--monkey N`: N seeded random taps, drags and Back presses on a started game. It fails with one
// line naming the fault and the event: a crash, an abort, a sanitizer report, an uncaught
// exception, input left off for more than 15 s of game time, or a picture the manifest lacks.
class MonkeyRun {
  public:
    static constexpr double kInputOffLimit = 15.0;
    // The scene is drawn every few frames only: drawing dominates a long run's time, and the
    // faults it looks for come from game logic as much as from drawing.
    static constexpr int kDrawEvery = 4;

    MonkeyRun(GameHost& host, uint64_t seed) : host_(host), seed_(seed) {}

    // 0 when every event ran without a fault; 1 with `message` set otherwise.
    int run(int events, std::string* message);

  private:
    // Empty while all is well; otherwise what went wrong.
    std::string waitWatching(double seconds);

    GameHost& host_;
    uint64_t seed_;
};

}  // namespace host
