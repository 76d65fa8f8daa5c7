#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// Moves the target from where it is when the action starts to `position`.
class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, Vec2 position);
    void startWithTarget(Node* target) override;

  private:
    Vec2 destination_;
};

}  // namespace engine
