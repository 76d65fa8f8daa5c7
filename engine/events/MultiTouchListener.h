#pragma once

#include <functional>
#include <vector>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"

namespace engine {

// All-at-once touch listener: each handler gets the touches of one platform event that no
// swallowing claimer above it stopped (a began per new finger, moved with every finger down,
// ended with the lifted ones). Without `onCancelled` a cancel arrives as an end.
class MultiTouchListener : public EventListener {
  public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;

    static MultiTouchListener* create();

    Handler onBegan;
    Handler onMoved;
    Handler onEnded;
    Handler onCancelled;

  private:
    MultiTouchListener() : EventListener(Kind::MultiTouch) {}
};

}  // namespace engine
