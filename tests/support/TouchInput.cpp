/*
 * Feeds made-up touches and keys to the director's event dispatcher, by two routes. The queue
 * functions store input in one process-wide list, which deliverQueued empties in the order it was
 * filled; the send functions reach the dispatcher inside the call. Because the list and the extra
 * delivery are statics, they outlast a test unless they are cleared or replaced.
 */
#include "support/TouchInput.h"

#include <functional>
#include <utility>

#include "engine/director/Director.h"

namespace test {
namespace {

engine::EventDispatcher& dispatcher() {
    return engine::Director::instance().eventDispatcher();
}

// Input waiting for the next frame: a touch event or a key.
struct Pending {
    bool isKey = false;
    engine::TouchPhase phase = engine::TouchPhase::Began;
    std::vector<engine::TouchPoint> points;
    engine::KeyCode key = engine::KeyCode::Back;
    bool pressed = false;
};

std::vector<Pending>& pending() {
    // Built on first use, so no initialisation order between source files matters.
    static std::vector<Pending> queue;
    return queue;
}

std::function<void()>& laterDelivery() {
    static std::function<void()> deliver;
    return deliver;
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
    pending().push_back({false, phase, {engine::TouchPoint::fromView(id, view)}});
}

void queueTouches(engine::TouchPhase phase,
                  const std::vector<std::pair<int, engine::Vec2>>& fingers) {
    // The touch points are built here, at queueing, not when the frame delivers them.
    pending().push_back({false, phase, points(fingers)});
}

void queueKey(engine::KeyCode key, bool pressed) {
    // The phase and the empty point list are fillers: for a key, deliverQueued reads just key and
    // pressed.
    pending().push_back({true, engine::TouchPhase::Began, {}, key, pressed});
}

void deliverQueued() {
    std::vector<Pending> input;
    // Taking the whole list first means input queued by a handler waits for the next delivery, and
    // the loop never walks a vector that is growing.
    input.swap(pending());
    for (const Pending& item : input) {
        if (item.isKey) {
            dispatcher().dispatchKey(item.key, item.pressed);
        } else {
            dispatcher().dispatchTouches(item.phase, item.points);
        }
    }
    // Calling an empty std::function throws, so the extra delivery is optional.
    if (laterDelivery()) {
        laterDelivery()();
    }
}

void setLaterDelivery(std::function<void()> deliver) {
    laterDelivery() = std::move(deliver);
}

void clearQueued() {
    // The delivery set by setLaterDelivery stays installed.
    pending().clear();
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
