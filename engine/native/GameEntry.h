#pragma once

#include <string>
#include <vector>

#include "engine/native/GameGlobals.h"
#include "engine/native/NativeCallbacks.h"

namespace engine {

class Scene;

// The game as the host starts it. The host calls, once per process and in this order:
// registerGlobals, registerNatives, startHook; then the application's GL-context hook and its
// launch handler (engine::Application), exactly as the platform entry does.
class GameEntry {
  public:
    virtual ~GameEntry() = default;

    // The game's start hook: creates the application object (it owns it for the process).
    virtual void startHook() = 0;
    // Game-wide values that scripts read with `expect global NAME VALUE`.
    virtual void registerGlobals(GameGlobals& globals) { (void)globals; }
    // The platform's native callbacks that scripts call with `native NAME ARGS...`.
    virtual void registerNatives(NativeCallbacks& natives) { (void)natives; }
    // The scenes a random run may start in, by name, and a new scene for one of them (null for
    // an unknown name or a scene that is not built).
    virtual std::vector<std::string> sceneNames() const { return {}; }
    virtual Scene* createNamedScene(const std::string& name) {
        (void)name;
        return nullptr;
    }
};

// Defined by the game library; the glimmerwick executable starts this entry. Until the game
// library has sources, the executable runs an empty entry instead.
GameEntry& gameEntry();

}  // namespace engine
