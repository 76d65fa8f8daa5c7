#pragma once

#include <set>

namespace host {

// The platform's multi-touch switch: while it is off, only the first finger down reaches the
// game; a finger that was kept out stays out (its moves and lift too) until it is lifted.
class FingerGate {
  public:
    enum class Phase { Began, Moved, Ended };

    // Whether this event of `finger` reaches the game.
    bool admit(int finger, Phase phase, bool multiTouch);
    bool isDown(int finger) const { return admitted_.count(finger) != 0; }

  private:
    std::set<int> admitted_;
};

}  // namespace host
