/*
 * Makes a scene node that takes the director's window size once, in init(); nothing here follows a
 * later size change.
 */
#include "engine/scene/Scene.h"

#include "engine/director/Director.h"

namespace engine {

Scene* Scene::create() {
    auto* scene = new (std::nothrow) Scene();
    return autoreleaseIfInitialised(scene, scene && scene->init());
}

bool Scene::init() {
    setIgnoreAnchorForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().windowSize());
    return true;
}

}  // namespace engine
