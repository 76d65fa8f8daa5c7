#pragma once

#include <functional>

#include "engine/actions/InstantAction.h"

namespace engine {

// Calls a function object once.
class Call : public InstantAction {
  public:
    static Call* create(std::function<void()> function);
    void update(float t) override;

  private:
    std::function<void()> function_;
};

}  // namespace engine
