#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target from its start position by `delta`, writing absolute positions each step
// (unclamped, so eased times overshoot) and landing exactly on start + delta.
class MoveBy : public TimedAction {
  public:
    static MoveBy* create(float duration, Vec2 delta);
    bool initWithDelta(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 start_;
    Vec2 delta_;
    Vec2 end_;
};

}  // namespace engine
