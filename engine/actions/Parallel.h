#pragma once

#include <vector>

#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"

namespace engine {

// Runs its actions side by side; lasts as long as the longest. Owns the actions; never clones
// them. Null entries are skipped.
class Parallel : public TimedAction {
  public:
    static Parallel* create(std::vector<Action*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

  private:
    bool initWithActions(std::vector<Action*> actions);

    std::vector<Retained<Action>> actions_;
    std::vector<bool> finished_;
};

}  // namespace engine
