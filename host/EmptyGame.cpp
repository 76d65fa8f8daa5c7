/*
 * Supplies a minimal application whose launch sets the design resolution and runs an empty scene.
 */
#include "host/EmptyGame.h"

#include <memory>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace host {

namespace {

class EmptyApplication : public engine::Application {
  public:
    bool didFinishLaunching() override {
        engine::Director& director = engine::Director::instance();
        director.setDesignResolution({768, 1024});
        director.runScene(engine::Scene::create());
        return true;
    }
};

}  // namespace

void EmptyGame::startHook() {
    // Static, so the application is still there when the host looks it up after the hook returns.
    static std::unique_ptr<EmptyApplication> application;
    application = std::make_unique<EmptyApplication>();
}

}  // namespace host
