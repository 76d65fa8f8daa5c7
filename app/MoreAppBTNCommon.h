#pragma once

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
class TouchListener;
}  // namespace engine

// A transparent layer carrying the button that promotes the maker's other apps. The button has
// no picture, hence no box, until the platform allows the promotion and its picture file exists;
// a tap on it is handed to the platform. Touches are not swallowed.
class MoreAppBTNCommon : public engine::Layer {
  public:
    static engine::Scene* createScene();
    ~MoreAppBTNCommon() override;
    bool init() override;

    // Waits for the platform's permission and picture, frame by frame, until both are there.
    void update(float dt) override;

    void EnableTouch(float dt = 0);
    void DisableTouch();
    // Touch off now, back on after the given seconds.
    void Touch_Method(float seconds);

    // Its owner places it.
    engine::Sprite* button() const { return button_; }

  private:
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);

    engine::TouchListener* touchListener_ = nullptr;
    engine::Sprite* button_ = nullptr;
    engine::Vec2 touchPoint_;
};
