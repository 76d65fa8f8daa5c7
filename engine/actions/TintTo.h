#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Color.h"

namespace engine {

// Changes the target's colour from its start colour to `color`.
class TintTo : public TimedAction {
  public:
    static TintTo* create(float duration, Rgb color);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Rgb start_;
    Rgb end_;
};

}  // namespace engine
