#pragma once

#include "engine/base/Retained.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// Shows part of a sprite's picture, from 0 to 100 percent. Its position is its lower-left
// corner (the anchor only pivots scale and rotation); its size is the sprite's.
class ProgressBar : public Node {
  public:
    enum class Type { Bar };

    // Autoreleased. A null sprite gives a bar that draws nothing. The bar keeps the sprite.
    static ProgressBar* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* sprite() const { return sprite_.get(); }
    Type type() const { return type_; }
    void setType(Type type) { type_ = type; }
    // Where the bar grows from, in the sprite's unit square; clamped to [0, 1].
    Vec2 midpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint);
    // How much each axis follows the percentage (0: always whole, 1: fully); clamped to [0, 1].
    Vec2 barChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Vec2 rate);
    float percentage() const { return percentage_; }
    // Clamped to [0, 100].
    void setPercentage(float percentage);

    // The shown part of (0, 0, width, height), in the bar's own space.
    Rect shownRect() const;

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  private:
    Rgba vertexColor() const;

    Retained<Sprite> sprite_;
    Type type_ = Type::Bar;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
    float percentage_ = 0;
};

}  // namespace engine
