#pragma once

#include "host/GameEntry.h"

// The game as the host starts it: the start hook, the shell's globals and the native callbacks.
class GlimmerwickEntry : public host::GameEntry {
  public:
    void startHook() override;
    void registerGlobals(host::GameGlobals& globals) override;
    void registerNatives(host::NativeCallbacks& natives) override;
};
