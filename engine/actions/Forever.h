#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Retained.h"

namespace engine {

// Restarts its action whenever it ends, keeping the period from its own start. Never ends.
class Forever : public Action {
  public:
    static Forever* create(Action* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return false; }
    bool isEndless() const override { return true; }
    float duration() const override { return 0; }

  private:
    Retained<Action> action_;
};

}  // namespace engine
