#pragma once

#include <string>

namespace engine {
class Scene;
}

namespace host {

// What scripts ask of the running scene.
class SceneQuery {
  public:
    // The running scene, or the incoming scene while a transition runs; null before any scene.
    static engine::Scene* currentScene();
    // Whether the current scene's tree holds a node of class `name` (its layers, or itself).
    static bool sceneHolds(const std::string& name);
    // The classes of the current scene and its children, for a message ("none" without a scene).
    static std::string sceneLayerClasses();
    // The running transition's class, or empty when no transition runs.
    static std::string transitionClass();
};

}  // namespace host
