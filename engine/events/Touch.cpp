/*
 * Converts finger positions between window pixels and design coordinates and keeps the positions
 * of a touch as it moves. Both conversions read the director's current sizes, flip the y axis and
 * are inverses of each other.
 */
#include "engine/events/Touch.h"

#include <new>

#include "engine/director/Director.h"
#include "engine/scene/Node.h"

namespace engine {

TouchPoint TouchPoint::fromView(int id, Vec2 view) {
    return {id, view, Touch::viewToGL(view)};
}

TouchPoint TouchPoint::fromLocation(int id, Vec2 location) {
    return {id, Touch::glToView(location), location};
}

Touch* Touch::create(const TouchPoint& point) {
    auto* touch = new (std::nothrow) Touch();
    if (touch == nullptr) {
        return nullptr;
    }
    touch->id_ = point.id;
    touch->location_ = point.location;
    touch->previousLocation_ = point.location;
    touch->startLocation_ = point.location;
    touch->viewLocation_ = point.view;
    return autoreleaseIfInitialised(touch, true);
}

void Touch::moveTo(const TouchPoint& point) {
    previousLocation_ = location_;
    location_ = point.location;
    viewLocation_ = point.view;
}

Vec2 Touch::viewToGL(Vec2 view) {
    const Director& director = Director::instance();
    const Size frame = director.frameSize();
    const Size window = director.windowSize();
    // Guards the divisions below; the result is then a marker point instead of infinity or NaN.
    if (frame.width <= 0 || frame.height <= 0) {
        return Node::kUnreachablePoint;
    }
    // With a 1000x500 frame and a 500x250 window, view point (200, 100) becomes x = 200 * 500 /
    // 1000 = 100 and y = (500 - 100) * 250 / 500 = 200.
    return {view.x * window.width / frame.width,
            (frame.height - view.y) * window.height / frame.height};
}

Vec2 Touch::glToView(Vec2 location) {
    const Director& director = Director::instance();
    const Size frame = director.frameSize();
    const Size window = director.windowSize();
    if (window.width <= 0 || window.height <= 0) {
        return Node::kUnreachablePoint;
    }
    // The same sizes take (100, 200) back to x = 200 and y = 500 - 200 * 500 / 250 = 100.
    return {location.x * frame.width / window.width,
            frame.height - location.y * frame.height / window.height};
}

}  // namespace engine
