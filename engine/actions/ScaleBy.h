#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// Scales the target to its start scale multiplied by (sx, sy).
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    void startWithTarget(Node* target) override;
};

}  // namespace engine
