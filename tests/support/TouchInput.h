#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/KeyListener.h"
#include "engine/events/Touch.h"

namespace test {

// Input held for the next frame and delivered by the director's input hook at its step 1,
// straight to the dispatcher (the engine's own tests; the game's tests go through the host's
// finger gate, see ShellFixture). Locations are GL design coordinates (origin bottom-left); view
// points are window pixels (origin top-left) of the director's frame.
void queueTouch(engine::TouchPhase phase, int id, engine::Vec2 location);
void queueTouchAtView(engine::TouchPhase phase, int id, engine::Vec2 view);
// Several fingers in one platform event.
void queueTouches(engine::TouchPhase phase,
                  const std::vector<std::pair<int, engine::Vec2>>& fingers);
void queueKey(engine::KeyCode key, bool pressed);
// What the input hook runs (resetDirector installs it): the queued input, then the delivery
// a fixture adds (the game's tests feed the host's input path there).
void deliverQueued();
void clearQueued();
void setLaterDelivery(std::function<void()> deliver);

// The same, delivered at once instead of at the next frame.
void sendTouch(engine::TouchPhase phase, int id, engine::Vec2 location);
void sendTouches(engine::TouchPhase phase,
                 const std::vector<std::pair<int, engine::Vec2>>& fingers);
void sendKey(engine::KeyCode key, bool pressed);

}  // namespace test
