#pragma once

#include "engine/actions/InstantAction.h"
#include "engine/base/Vec2.h"

namespace engine {

// Sets the target's position at once.
class Place : public InstantAction {
  public:
    static Place* create(Vec2 position);
    void update(float t) override;

  private:
    Vec2 position_;
};

}  // namespace engine
