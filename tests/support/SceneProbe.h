#pragma once

#include "engine/director/Director.h"
#include "engine/director/Transition.h"
#include "engine/scene/Scene.h"

namespace shelltest {

// The layer of class T that a scene holds, or null.
template <class T>
T* layerOf(engine::Scene* scene) {
    if (!scene) {
        return nullptr;
    }
    for (engine::Node* child : scene->children()) {
        if (T* layer = dynamic_cast<T*>(child)) {
            return layer;
        }
    }
    return nullptr;
}

// The running transition, or null.
inline engine::Transition* runningTransition() {
    return dynamic_cast<engine::Transition*>(engine::Director::instance().runningScene());
}

// The layer of class T in the running scene, or in the incoming scene of a running transition.
template <class T>
T* shownLayer() {
    engine::Scene* running = engine::Director::instance().runningScene();
    if (engine::Transition* transition = runningTransition()) {
        return layerOf<T>(transition->incomingScene());
    }
    return layerOf<T>(running);
}

}  // namespace shelltest
