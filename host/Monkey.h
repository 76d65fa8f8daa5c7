#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/base/Vec2.h"

namespace host {

// What the monkey knows of the game before it picks an event.
struct MonkeySituation {
    bool multiTouch = false;    // the platform passes more than one finger
    bool fieldFocused = false;  // a text field has the keyboard
    int eventsInScene = 0;      // events since the running scene came up
};

// One step of a monkey run, seeded so that a run repeats exactly. Events come in bursts with a
// few seconds of game time between bursts.
struct MonkeyEvent {
    enum class Kind { Tap, Drag, Pinch, Type, Return, Back, Background, Native };
    Kind kind = Kind::Tap;
    engine::Vec2 from;  // tap, drag
    engine::Vec2 to;    // drag
    // Pinch: the two fingers' start and end points (a twist turns them about their middle).
    std::array<engine::Vec2, 2> fingersFrom{};
    std::array<engine::Vec2, 2> fingersTo{};
    double duration = 0;  // of a drag or pinch; time spent in the background
    std::string text;     // typed text; the native callback's name
    std::vector<std::string> arguments;
    double pauseAfter = 0;  // game seconds to wait after the event
};

class Monkey {
  public:
    // `natives` are the callbacks it may call; `validFolder` a folder that holds the pack (a
    // valid argument for the callbacks that take a path).
    Monkey(uint64_t seed, std::vector<std::string> natives, std::string validFolder)
        : random_(seed), natives_(std::move(natives)), validFolder_(std::move(validFolder)) {}

    MonkeyEvent next(const MonkeySituation& situation);

    // The chance, in percent, of pressing Back: it grows the longer a scene has been explored,
    // so that a run moves on.
    static int backWeight(int eventsInScene);

  private:
    MonkeyEvent::Kind pickKind(const MonkeySituation& situation);
    void fillPinch(MonkeyEvent& event);
    void fillNative(MonkeyEvent& event);
    std::string randomText();
    std::string randomArgument();
    engine::Vec2 randomPoint();
    double between(double low, double high);
    uint32_t below(uint32_t bound) { return random_.next32() % bound; }

    engine::Random random_;
    std::vector<std::string> natives_;
    std::string validFolder_;
    int leftInBurst_ = 0;
};

}  // namespace host
