#pragma once

#include "engine/actions/InstantAction.h"

namespace engine {

// Removes the target from its parent (with cleanup unless told otherwise).
class RemoveSelf : public InstantAction {
  public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

  private:
    bool cleanup_ = true;
};

}  // namespace engine
