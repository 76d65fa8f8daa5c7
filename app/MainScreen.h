#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
}

// The title screen.
class MainScreen : public engine::Layer {
  public:
    static engine::Scene* createScene();
    bool init() override;
};
