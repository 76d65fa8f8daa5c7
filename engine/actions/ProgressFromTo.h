#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Moves a ProgressBar's percentage from `from` to `to`; other targets are left alone.
class ProgressFromTo : public TimedAction {
  public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool initWithPercentages(float duration, float from, float to);
    void update(float t) override;

  private:
    float from_ = 0;
    float to_ = 0;
};

}  // namespace engine
