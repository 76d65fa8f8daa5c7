#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action with a duration. Elapsed time is summed in double; the action ends on the first step
// where it reaches the duration (within 1e-4 s) and then applies t = 1 exactly. A duration of 0
// applies t = 1 on its first step.
class TimedAction : public Action {
  public:
    static constexpr double kTolerance = 1e-4;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

  protected:
    bool initWithDuration(float duration);

  private:
    float duration_ = 0;
    double elapsed_ = 0;
    bool done_ = false;
};

}  // namespace engine
