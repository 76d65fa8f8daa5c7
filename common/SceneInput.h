#pragma once

#include <vector>

#include "engine/director/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/KeyListener.h"
#include "engine/events/MultiTouchListener.h"
#include "engine/events/TouchListener.h"

// Scenes take their touches and keys through member functions; these bind them to listeners on
// the scene. A touch cancel arrives at the end handler.
template <typename Scene>
engine::TouchListener* listenForTouches(Scene* scene,
                                        bool (Scene::*began)(engine::Touch*, engine::Event*),
                                        void (Scene::*moved)(engine::Touch*, engine::Event*),
                                        void (Scene::*ended)(engine::Touch*, engine::Event*)) {
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onBegan = [scene, began](engine::Touch* t, engine::Event* e) {
        return (scene->*began)(t, e);
    };
    listener->onMoved = [scene, moved](engine::Touch* t, engine::Event* e) {
        (scene->*moved)(t, e);
    };
    listener->onEnded = [scene, ended](engine::Touch* t, engine::Event* e) {
        (scene->*ended)(t, e);
    };
    engine::Director::instance().eventDispatcher().addListener(listener, scene);
    return listener;
}

// The all-at-once form: each handler gets every finger of one platform event, once per event (a
// move carries every finger that is down). A touch cancel arrives at the end handler.
template <typename Scene>
engine::MultiTouchListener* listenForAllTouches(
    Scene* scene, void (Scene::*began)(const std::vector<engine::Touch*>&, engine::Event*),
    void (Scene::*moved)(const std::vector<engine::Touch*>&, engine::Event*),
    void (Scene::*ended)(const std::vector<engine::Touch*>&, engine::Event*)) {
    engine::MultiTouchListener* listener = engine::MultiTouchListener::create();
    listener->onBegan = [scene, began](const std::vector<engine::Touch*>& t, engine::Event* e) {
        (scene->*began)(t, e);
    };
    listener->onMoved = [scene, moved](const std::vector<engine::Touch*>& t, engine::Event* e) {
        (scene->*moved)(t, e);
    };
    listener->onEnded = [scene, ended](const std::vector<engine::Touch*>& t, engine::Event* e) {
        (scene->*ended)(t, e);
    };
    engine::Director::instance().eventDispatcher().addListener(listener, scene);
    return listener;
}

template <typename Scene>
engine::KeyListener* listenForKeys(Scene* scene,
                                   void (Scene::*released)(engine::KeyCode, engine::Event*)) {
    engine::KeyListener* listener = engine::KeyListener::create();
    listener->onReleased = [scene, released](engine::KeyCode key, engine::Event* e) {
        (scene->*released)(key, e);
    };
    engine::Director::instance().eventDispatcher().addListener(listener, scene);
    return listener;
}
