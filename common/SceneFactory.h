#pragma once

#include <new>

#include "engine/scene/Scene.h"

// The scene factory every scene class uses: a new scene holding a new, value-initialised layer
// built at once. When the layer's initialisation fails the layer is freed and the scene is
// returned without it.
template <class LayerType>
engine::Scene* createSceneWithLayer() {
    engine::Scene* scene = engine::Scene::create();
    LayerType* layer = new (std::nothrow) LayerType();
    if (!layer) {
        return scene;
    }
    if (!layer->init()) {
        layer->release();
        return scene;
    }
    layer->autorelease();
    if (scene) {
        scene->addChild(layer);
    }
    return scene;
}

// The same for a layer that its owner adds to itself: null when initialisation fails.
template <class LayerType>
LayerType* createLayer() {
    LayerType* layer = new (std::nothrow) LayerType();
    if (!layer) {
        return nullptr;
    }
    if (!layer->init()) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    return layer;
}
