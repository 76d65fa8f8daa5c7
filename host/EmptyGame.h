#pragma once

#include "engine/native/GameEntry.h"

namespace host {

// The entry the executable starts when the game library has none: an empty scene at the
// design resolution.
class EmptyGame : public engine::GameEntry {
  public:
    void startHook() override;
};

}  // namespace host
