#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Does nothing for its duration (and counts as running until it ends).
class Delay : public TimedAction {
  public:
    static Delay* create(float duration);
    void update(float t) override;
};

}  // namespace engine
