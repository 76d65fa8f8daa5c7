#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

// Fades the target to opacity 0.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
};

}  // namespace engine
