#pragma once

#include "engine/actions/TimedAction.h"

namespace engine {

// Hides and shows the target `times` times (hidden for the first half of each blink) and leaves
// it with the visibility it had at the start.
class Blink : public TimedAction {
  public:
    static Blink* create(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    int times_ = 1;
    bool startVisible_ = true;
};

}  // namespace engine
