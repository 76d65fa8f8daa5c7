#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action that acts once, at its first step (update(1)), and ends there.
class InstantAction : public Action {
  public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }
    float duration() const override { return 0; }

  private:
    bool done_ = false;
};

}  // namespace engine
