#pragma once

#include <functional>

#include "engine/events/Event.h"
#include "engine/events/EventListener.h"

namespace engine {

// The keys the game sees: the platform's Back key (Escape on a desktop) and Return.
enum class KeyCode { Back, Return };

// Receives key presses and releases. Every enabled key listener of a running node gets each key.
class KeyListener : public EventListener {
  public:
    static KeyListener* create();

    std::function<void(KeyCode, Event*)> onPressed;
    std::function<void(KeyCode, Event*)> onReleased;

  private:
    KeyListener() : EventListener(Kind::Key) {}
};

}  // namespace engine
