#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "host/GameHost.h"

namespace engine {
class GameEntry;
class Scene;
}  // namespace engine

namespace host {

struct MonkeyEvent;

// `--monkey N`: N seeded random events on a started game: taps, drags, two-finger pinches and
// twists (when the platform passes several fingers), typing into a focused field, Back, a trip
// to the background, and the native callbacks with valid and invalid arguments. It fails with
// one line naming the fault, the event and the scene: a crash, an abort, a sanitizer report, an
// uncaught exception, input left off for more than 15 s of game time, or a picture the manifest
// lacks. At the end it reports, per scene, its visits, events, changes away and faults.
class MonkeyRun {
  public:
    static constexpr double kInputOffLimit = 15.0;
    // The scene is drawn every few frames only: drawing dominates a long run's time, and the
    // faults it looks for come from game logic as much as from drawing.
    static constexpr int kDrawEvery = 4;
    // A visit this long, or a scene left empty, moves the run on to the next scene the game can
    // start in, so that a long run does not stay where it has been.
    static constexpr int kVisitLimit = 600;

    struct Settings {
        uint64_t seed = 1;
        std::string start;  // a scene of GameEntry::sceneNames(), or empty for the title
        int drawEvery = kDrawEvery;
    };

    MonkeyRun(GameHost& host, engine::GameEntry& game, Settings settings)
        : host_(host), game_(game), settings_(std::move(settings)) {}

    // 0 when every event ran without a fault; 1 with `message` set otherwise; 2 for a start
    // scene the game does not know.
    int run(int events, std::string* message);
    // One line per scene reached: "monkey: scene NAME: V visits, E events (P %), C changes,
    // F faults".
    std::string report() const;

  private:
    struct SceneCounts {
        int visits = 0;
        int events = 0;
        int changes = 0;
        int faults = 0;
    };

    void play(const MonkeyEvent& event);
    // Empty while all is well; otherwise what went wrong.
    std::string waitWatching(double seconds);
    std::string waitForInput();
    void noteScene();
    bool moveTo(const std::string& name);
    bool emptyScene() const;

    GameHost& host_;
    engine::GameEntry& game_;
    Settings settings_;
    std::vector<std::string> scenes_;
    std::map<std::string, SceneCounts> counts_;
    const engine::Scene* scene_ = nullptr;
    std::string sceneName_;
    int eventsInScene_ = 0;
    int totalEvents_ = 0;
    size_t nextJump_ = 0;
};

}  // namespace host
