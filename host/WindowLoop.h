#pragma once

#include "engine/base/Vec2.h"
#include "host/GameHost.h"

union SDL_Event;

namespace host {

// Runs a started game in its window until it is closed: the mouse is one finger, with Ctrl or
// Shift held a second finger mirrored through the window's centre joins it (pinch and turn);
// Escape is the Back key, Return the return key, typed text goes to the focused field.
class WindowLoop {
  public:
    explicit WindowLoop(GameHost& host) : host_(host) {}

    // Until the window is closed, or `seconds` of game time have passed when it is positive.
    void run(double seconds);

  private:
    // False once the window is closed.
    bool handle(const SDL_Event& event);
    void fingers(FingerGate::Phase phase, int x, int y);
    engine::Vec2 toDesign(int x, int y) const;

    GameHost& host_;
    bool mouseDown_ = false;
    bool mirrored_ = false;
};

}  // namespace host
