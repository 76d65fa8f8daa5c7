#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by `delta` in `jumps` parabolic hops of `height`; each hop lands on the line
// from start to end.
class JumpBy : public TimedAction {
  public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool initWithJump(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_;
    Vec2 delta_;
    Vec2 end_;
    float height_ = 0;
    int jumps_ = 1;
};

}  // namespace engine
