#pragma once

#include <functional>
#include <set>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

// One-by-one touch listener. `onBegan` returning true claims the touch: only claimers receive its
// moves, end and cancel. A claimer that swallows stops the touch there. Without `onBegan` nothing
// is claimed; without `onCancelled` a cancel arrives as an end.
class TouchListener : public EventListener {
  public:
    static TouchListener* create();

    std::function<bool(Touch*, Event*)> onBegan;
    std::function<void(Touch*, Event*)> onMoved;
    std::function<void(Touch*, Event*)> onEnded;
    std::function<void(Touch*, Event*)> onCancelled;

    bool isSwallowTouches() const { return swallow_; }
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool claims(int touchId) const { return claimed_.count(touchId) != 0; }

  private:
    friend class EventDispatcher;

    TouchListener() : EventListener(Kind::Touch) {}
    void dropClaims() override { claimed_.clear(); }

    bool swallow_ = false;
    std::set<int> claimed_;
};

}  // namespace engine
