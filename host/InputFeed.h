#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "host/FingerGate.h"

namespace host {

// The phone's input on its way to the game: touches, the Back and return keys and typed text
// wait here until the start of the next frame, then pass the platform's finger gate and reach
// the engine's dispatcher. The window, scripts, the monkey and the scene tests all feed one.
class InputFeed {
  public:
    // A touch in GL design coordinates.
    void touch(int finger, FingerGate::Phase phase, engine::Vec2 location);
    void keyBack();
    void keyReturn();
    void type(const std::string& text);

    // Delivers everything waiting, in order; `multiTouch` is the platform's switch.
    void deliver(bool multiTouch);
    bool isDown(int finger) const { return gate_.isDown(finger); }

  private:
    struct Input {
        enum class Kind { Touch, Back, Return, Text };
        Kind kind = Kind::Touch;
        int finger = 0;
        FingerGate::Phase phase = FingerGate::Phase::Began;
        engine::Vec2 location;
        std::string text;
    };

    static void deliverOther(const Input& input);

    FingerGate gate_;
    std::vector<Input> pending_;
};

}  // namespace host
