#pragma once

#include <cstdint>

#include "engine/actions/TimedAction.h"

namespace engine {

// Changes the target's opacity from its start value to `opacity`.
class FadeTo : public TimedAction {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithOpacity(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

}  // namespace engine
