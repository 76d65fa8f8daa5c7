#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"

namespace engine {

// Runs its action `times` times in a row, restarting (not cloning) it each round.
class Repeat : public TimedAction {
  public:
    static Repeat* create(Action* action, unsigned times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    Retained<Action> action_;
    unsigned times_ = 1;
    unsigned round_ = 0;
    bool roundStarted_ = false;
};

}  // namespace engine
