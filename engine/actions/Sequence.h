#pragma once

#include <vector>

#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"

namespace engine {

// Runs its actions one after another. Each one starts (reading its start values) when the
// sequence reaches it. Owns the actions; never clones them. Null entries are skipped.
// A sequence whose last action never ends (a Forever) runs that action for good once it is
// reached; its duration is that of the actions before it.
class Sequence : public TimedAction {
  public:
    static Sequence* create(std::vector<Action*> actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;
    bool isDone() const override { return !isEndless() && TimedAction::isDone(); }
    bool isEndless() const override { return !actions_.empty() && actions_.back()->isEndless(); }

  private:
    bool initWithActions(std::vector<Action*> actions);
    void finishCurrent();
    void startNext();

    std::vector<Retained<Action>> actions_;
    std::vector<double> ends_;  // end time of each action, seconds from the sequence's start
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
