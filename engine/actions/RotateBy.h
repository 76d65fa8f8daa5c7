#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Turns the target by `degrees` (positive clockwise on screen) from its start rotation.
class RotateBy : public TimedAction {
  public:
    static RotateBy* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float start_ = 0;
    float delta_ = 0;
};

}  // namespace engine
