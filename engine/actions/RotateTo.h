#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Turns the target the short way round from its start rotation towards `degrees`; it ends on
// the start plus the short turn (equal to `degrees` up to whole turns), never wrapping.
class RotateTo : public TimedAction {
  public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float destination_ = 0;
    float start_ = 0;
    float end_ = 0;
};

}  // namespace engine
