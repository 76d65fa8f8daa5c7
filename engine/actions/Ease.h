#pragma once

#include "engine/actions/TimedAction.h"
#include "engine/base/Retained.h"

namespace engine {

enum class EaseKind {
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
};

// The eased time for progress t. `period` is used by the elastic kinds only.
float easeTime(EaseKind kind, float t, float period = 0.3f);

// Runs its action with eased time; the action must accept times outside [0, 1].
class Ease : public TimedAction {
  public:
    static Ease* create(EaseKind kind, Action* action, float period = 0.3f);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Action* inner() const { return action_; }

  private:
    Retained<Action> action_;
    EaseKind kind_ = EaseKind::SineOut;
    float period_ = 0.3f;
};

}  // namespace engine
