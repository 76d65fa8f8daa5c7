#pragma once

#include <cstdint>

#include "engine/base/Vec2.h"
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// A transparent, window-sized layer with a pointing hand that slides or blinks to show the
// player what to do, and a ring that can pulse on a point. Both wait far outside the window,
// fully transparent, while hidden. Each animation replaces the one its sprite was running.
class HintAnimation : public engine::Layer {
  public:
    static constexpr const char* kHandPicture = "Indication_Hand.png";
    static constexpr const char* kRingPicture = "Indication.png";

    static HintAnimation* create();
    static engine::Scene* scene();
    bool init() override;

    // The hand slides from (x1, y1) to (x2, y2), both shifted right by 50 SX, `repeat` times,
    // after `delay` seconds; it stays visible at the start point afterwards.
    void OneWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                             int moveTime);
    // The hand moves there and back `repeat` times (points not shifted).
    void TwoWayHintAnimation(float delay, float x1, float y1, float x2, float y2, int repeat,
                             int moveTime);
    void HideHint();
    void BlinkHint(engine::Vec2 position);
    // As BlinkHint, but at scale 0 (unseen) until `delay` has passed.
    void BlinkHint(engine::Vec2 position, float delay);
    void RoundHint(engine::Vec2 position, float delay);
    void HideRoundHint();
    // An endless pulse between S and 1.1 S on any node, and its end.
    void setScalingEffect(engine::Node* target);
    void StopScalingEffect(engine::Node* target);

    // Null when its picture could not be loaded.
    engine::Sprite* hand() const { return hand_; }
    engine::Sprite* ring() const { return ring_; }

  private:
    engine::Sprite* addParkedSprite(const char* file, float scale);
    void blinkFromHere(engine::Vec2 position);
    static void park(engine::Sprite* sprite);

    engine::Sprite* hand_ = nullptr;
    engine::Sprite* ring_ = nullptr;
    int32_t handRotation_ = 0;
};
