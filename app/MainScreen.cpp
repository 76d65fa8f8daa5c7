#include "app/MainScreen.h"

#include "common/SceneFactory.h"

engine::Scene* MainScreen::createScene() {
    return createSceneWithLayer<MainScreen>();
}

bool MainScreen::init() {
    return Layer::init();
}
