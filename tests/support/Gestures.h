#pragma once

#include <initializer_list>

#include "engine/base/Vec2.h"
#include "support/TouchInput.h"

namespace gwtest {

// One finger down and up at one place, delivered at once.
inline void tap(engine::Vec2 location) {
    test::sendTouch(engine::TouchPhase::Began, 0, location);
    test::sendTouch(engine::TouchPhase::Ended, 0, location);
}

// One finger down at `from`, one move to each point of `path`, up at the last one.
inline void drag(engine::Vec2 from, std::initializer_list<engine::Vec2> path) {
    test::sendTouch(engine::TouchPhase::Began, 0, from);
    engine::Vec2 last = from;
    for (engine::Vec2 p : path) {
        test::sendTouch(engine::TouchPhase::Moved, 0, p);
        last = p;
    }
    test::sendTouch(engine::TouchPhase::Ended, 0, last);
}

}  // namespace gwtest
