#include "support/TouchInput.h"

#include "engine/director/Director.h"

namespace test {
namespace {

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

std::vector<engine::TouchPoint> points(const std::vector<std::pair<int, engine::Vec2>>& fingers) {
    std::vector<engine::TouchPoint> out;
    for (const auto& [id, location] : fingers) {
        out.push_back(engine::TouchPoint::fromLocation(id, location));
    }
    return out;
}

}  // namespace

void queueTouch(engine::TouchPhase phase, int id, engine::Vec2 location) {
    queueTouches(phase, {{id, location}});
}

void queueTouchAtView(engine::TouchPhase phase, int id, engine::Vec2 view) {
    dispatcher().queueTouches(phase, {engine::TouchPoint::fromView(id, view)});
}

void queueTouches(engine::TouchPhase phase,
                  const std::vector<std::pair<int, engine::Vec2>>& fingers) {
    dispatcher().queueTouches(phase, points(fingers));
}

void queueKey(engine::KeyCode key, bool pressed) {
    dispatcher().queueKey(key, pressed);
}

void sendTouch(engine::TouchPhase phase, int id, engine::Vec2 location) {
    sendTouches(phase, {{id, location}});
}

void sendTouches(engine::TouchPhase phase,
                 const std::vector<std::pair<int, engine::Vec2>>& fingers) {
    dispatcher().dispatchTouches(phase, points(fingers));
}

void sendKey(engine::KeyCode key, bool pressed) {
    dispatcher().dispatchKey(key, pressed);
}

}  // namespace test
