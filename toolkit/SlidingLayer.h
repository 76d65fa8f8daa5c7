#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/scene/ColorLayer.h"

namespace engine {
class Touch;
}

// 2 while a finger moves a sliding layer, 1 in every frame with no finger on one; taps that
// must not fire during a slide act only while it is 1.
extern int TAG_IS_TOUCH_ENABLED;

enum SlideDirection : int32_t { SlideDirectionVertical = 0, SlideDirectionHorizontal = 1 };

// How addChildWithSize places a child on its row.
enum Alignment : int32_t {
    AlignmentCenter = 0,
    AlignmentLeft = 1,
    AlignmentRight = 2,
    AlignmentTop = 3,     // hanging from its position
    AlignmentBottom = 4,  // standing on its position
};

// A coloured panel larger than the window area that shows it: a finger drags it along one
// axis, it glides on when released (losing 4 % of its speed a frame) and eases back a quarter
// of the gap a frame when it has been pulled past its bounds. It claims every touch that begins
// in its touch rectangle, even while hidden, and never swallows touches.
class SlidingLayer : public engine::ColorLayer {
  public:
    static SlidingLayer* create(SlideDirection direction, engine::Size contentSize,
                                engine::Rect touchRect, engine::Rgba color);
    bool initSlidingLayer(SlideDirection direction, engine::Size contentSize,
                          engine::Rect touchRect, engine::Rgba color);

    // Stacks `child` below the children added before, top to bottom whatever the direction,
    // growing the content when it does not fit.
    void addChildWithSize(engine::Node* child, engine::Size size, Alignment alignment);
    // Ends the easing when `v` is a leftover speed (0 < |v| < 0.1).
    void round(float v);

    void update(float dt) override;

    SlideDirection direction() const { return direction_; }
    int bounceState() const { return bounceState_; }
    bool isTouching() const { return touching_; }
    float velocity() const { return velocity_; }

  private:
    bool touchBegan(const engine::Touch& touch);
    void touchMoved(const engine::Touch& touch);
    void touchEnded();
    float axisPosition() const;
    // `start` plus `sign` times each height of the children added so far, in the order they
    // were added (a child removed since counts 0).
    float stackedHeight(float start, float sign) const;
    void enterBounceState(int state);
    void updateBounceState();
    void updateVelocity();

    SlideDirection direction_ = SlideDirectionVertical;
    engine::Rect touchRect_;
    int32_t bounceState_ = 0;
    bool touching_ = false;
    engine::Vec2 lastTouch_;
    float lastAxisPosition_ = 0;
    float velocity_ = 0;
    int32_t childCount_ = 0;
    float verticalMargin_ = 0;
    float horizontalMargin_ = 0;
};
