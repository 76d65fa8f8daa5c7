#include "app/StartHook.h"

#include <memory>
#include <utility>

#include "app/ActivityRegistry.h"
#include "app/GameApp.h"
#include "engine/base/Log.h"

namespace {

std::unique_ptr<GameApp>& ownedApp() {
    static std::unique_ptr<GameApp> app;
    return app;
}

}  // namespace

void gameStartHook(void* /*jniEnv*/) {
    engine::Log::platform(3, "main", "gameStartHook: creating the application");
    ActivityRegistry::registerAll();
    // An object already held is destroyed after the new one is stored.
    std::unique_ptr<GameApp> previous = std::exchange(ownedApp(), std::make_unique<GameApp>());
    previous.reset();
}

GameApp* startedGameApp() {
    return ownedApp().get();
}
