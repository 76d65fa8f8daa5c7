#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// Jumps the target from where it is when the action starts to `position`.
class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;

  private:
    Vec2 destination_;
};

}  // namespace engine
