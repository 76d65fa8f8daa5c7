#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Turns the target the short way round, from its start rotation to `degrees`, which it ends on.
class RotateTo : public TimedAction {
  public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_ = 0;
    float delta_ = 0;
};

}  // namespace engine
