#pragma once

#include "engine/native/GameEntry.h"

// The game as the host starts it: the start hook, the shell's globals and the native callbacks.
class GlimmerwickEntry : public engine::GameEntry {
  public:
    void startHook() override;
    void registerGlobals(engine::GameGlobals& globals) override;
    void registerNatives(engine::NativeCallbacks& natives) override;
    // Every built activity by its name with blanks as dashes, the exit popup ("exit-popup") and
    // the spa with the settings panel added ("settings-panel").
    std::vector<std::string> sceneNames() const override;
    engine::Scene* createNamedScene(const std::string& name) override;
};
