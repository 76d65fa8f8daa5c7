#pragma once

#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

// The first scene: the splash picture for one second, then the title screen.
class SplashScreen : public engine::Layer {
  public:
    static engine::Scene* createScene();
    bool init() override;

    // Leaves for the title screen, without a transition.
    void RunMyScene(float dt);
    // The expansion-file wait; nothing schedules it.
    void CheckOBB(float dt);

  private:
    engine::Sprite* splash_ = nullptr;
};
