#pragma once

#include "engine/base/Color.h"
#include "engine/director/Transition.h"

namespace engine {

class ColorLayer;

// Fades to a colour (black by default) over the first half of the duration while the outgoing
// scene shows, swaps the scenes, and fades back from the colour over the second half.
class FadeTransition : public Transition {
  public:
    static FadeTransition* create(float duration, Scene* incoming, Rgb color = {0, 0, 0});
    bool initWithDuration(float duration, Scene* incoming) override;
    bool initWithDuration(float duration, Scene* incoming, Rgb color);

    // The fading layer while the transition runs; null otherwise.
    ColorLayer* fadeLayer() const { return layer_; }

  protected:
    void start() override;
    void stop() override;

  private:
    Rgb color_{0, 0, 0};
    ColorLayer* layer_ = nullptr;  // a child of the transition while it runs
};

}  // namespace engine
