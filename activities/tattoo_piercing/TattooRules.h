#pragma once

#include <vector>

#include "engine/base/Vec2.h"

// The tattoo chain's plain rules: where strokes draw, how the stroke and text sizes step, and
// how fingers move, turn and resize a design or the finished tattoo. No nodes.
class TattooRules {
  public:
    // Stroke factor bounds in tenths.
    static constexpr int kMinStrokeTenths = 3;
    static constexpr int kMaxStrokeTenths = 30;
    static constexpr int kStartFontSize = 70;
    // The label takes sizes up to this one; larger stored sizes leave it as it is.
    static constexpr int kLargestShownFontSize = 75;
    static constexpr int kSmallestFontSize = 10;

    // A move is stroked only when its current point lies inside the canvas's gate.
    static bool inStrokeGate(engine::Vec2 point);
    // A step of a stroke is stamped only inside the inner area.
    static bool inStampArea(engine::Vec2 point);
    // The gum is rubbed only over the tattoo: not left of x 250, not below y 320 or above 900.
    static bool inGumArea(engine::Vec2 point);
    // The step points of a segment: one unit apart from `current` towards `previous`, which is
    // not included; none when the points coincide.
    static std::vector<engine::Vec2> strokeSteps(engine::Vec2 current, engine::Vec2 previous);

    // The stroke factor (in tenths) one plus (+1) or minus (-1) tap later.
    static int stepStrokeTenths(int tenths, int delta);
    // The stored font size one tap later; it never falls below kSmallestFontSize.
    static int stepFontSize(int size, int delta);

    // A dragged filled design stays inside x 360 to 445, y 600 to 665.
    static engine::Vec2 clampDesignPosition(engine::Vec2 point);
    // Whether a two-finger gesture may carry the design along.
    static bool inDesignMoveArea(engine::Vec2 point);
    // |a - b| / |a' - b'|, or 1 when either distance is 0.
    static float pinchRatio(engine::Vec2 a, engine::Vec2 b, engine::Vec2 previousA,
                            engine::Vec2 previousB);
    static float clampDesignScale(float scale, float s);
    // Each finger carries `position` along, scaled by k about that finger; the mean of both.
    static engine::Vec2 pinchPosition(engine::Vec2 position, engine::Vec2 a, engine::Vec2 b,
                                      engine::Vec2 previousA, engine::Vec2 previousB, float k);

    // The final view: a one-finger drag places the tattoo only strictly inside
    // 60 < x < 760, 5 < y < 925.
    static bool inFinalDragArea(engine::Vec2 point);
    // The angle of the line between two fingers, atan2(dx, dy) in degrees.
    static float fingerAngle(engine::Vec2 a, engine::Vec2 b);
    // The tattoo's scale after a two-finger step of `ratio`: applied when it lies strictly
    // between min(scale, minimum) and maximum, otherwise the scale stays.
    static float finalViewScale(float scale, float ratio, float minimum, float maximum);
};
