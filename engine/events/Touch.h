#pragma once

#include "engine/base/Object.h"
#include "engine/base/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger of a touch event as the platform reports it: the view point in window pixels
// (origin top-left) and the same point in GL design coordinates (origin bottom-left).
struct TouchPoint {
    int id = 0;
    Vec2 view;
    Vec2 location;

    static TouchPoint fromView(int id, Vec2 view);
    // For callers that start from design coordinates (scripts, tests): the location is kept
    // exactly, the view point is derived from it.
    static TouchPoint fromLocation(int id, Vec2 location);
};

// One finger from down to up. The dispatcher owns it; a listener that keeps it past the end of
// its touch retains it.
class Touch : public Object {
  public:
    static Touch* create(const TouchPoint& point);

    int id() const { return id_; }
    // GL design coordinates.
    Vec2 location() const { return location_; }
    // The location before the latest move; equal to the location on began.
    Vec2 previousLocation() const { return previousLocation_; }
    Vec2 startLocation() const { return startLocation_; }
    // Window pixels, origin top-left.
    Vec2 viewLocation() const { return viewLocation_; }

    // The move to `point`: the current location becomes the previous one.
    void moveTo(const TouchPoint& point);

    // Window pixels to GL design coordinates for the director's frame and window sizes:
    // x_d = x_px * windowWidth / frameWidth, y_d = (frameHeight - y_px) * windowHeight /
    // frameHeight.
    static Vec2 viewToGL(Vec2 view);
    static Vec2 glToView(Vec2 location);

  private:
    int id_ = 0;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
    Vec2 viewLocation_;
};

}  // namespace engine
