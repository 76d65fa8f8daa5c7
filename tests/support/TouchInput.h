#pragma once

#include <utility>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/events/KeyListener.h"
#include "engine/events/Touch.h"

namespace test {

// Input queued on the director's dispatcher the way the host queues it: delivered at step 1 of
// the next frame. Locations are GL design coordinates (origin bottom-left); view points are window
// pixels (origin top-left) of the director's frame.
void queueTouch(engine::TouchPhase phase, int id, engine::Vec2 location);
void queueTouchAtView(engine::TouchPhase phase, int id, engine::Vec2 view);
// Several fingers in one platform event.
void queueTouches(engine::TouchPhase phase,
                  const std::vector<std::pair<int, engine::Vec2>>& fingers);
void queueKey(engine::KeyCode key, bool pressed);

// The same, delivered at once instead of at the next frame.
void sendTouch(engine::TouchPhase phase, int id, engine::Vec2 location);
void sendTouches(engine::TouchPhase phase,
                 const std::vector<std::pair<int, engine::Vec2>>& fingers);
void sendKey(engine::KeyCode key, bool pressed);

}  // namespace test
