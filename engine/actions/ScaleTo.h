#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Scales the target from its scale at the start to (sx, sy), writing absolute values each step
// (unclamped, so eased times overshoot) and landing exactly on (sx, sy).
class ScaleTo : public TimedAction {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    bool initWithScale(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
    float argX_ = 1, argY_ = 1;
};

}  // namespace engine
