#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "host/InputFeed.h"
#include "support/DirectorFixture.h"
#include "support/TempFolder.h"

namespace shelltest {

// A game-shell test: a fresh director, the GL context and the placeholder pack as the search path,
// a fresh writable folder with an empty settings store, every platform method the game calls
// registered (each call recorded, doing nothing), the audio record, the log and the application's
// records emptied.
class ShellFixture : public gwtest::DirectorFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Names of the platform methods called since SetUp (or clearPlatformCalls), in order.
    std::vector<std::string> platformMethods() const;
    // Calls of one method, with their arguments.
    size_t platformCallCount(const std::string& method) const;
    void clearPlatformCalls();
    // Every platform method gone, as on a device without the platform's classes.
    void removeAllPlatformMethods();
    // Forgets the settings store in memory; the next use reads it from disk, like a new process.
    void reopenSettings();

    const test::TempFolder& writable() const { return writable_; }

    // A finger down at a point of the window in design units (y up), up one frame later.
    void tap(engine::Vec2 point);
    // The Back key pressed and released.
    void pressBack();
    // Runs frames until `seconds` of game time have passed since the scene was entered at
    // `start` (a frame count).
    void stepUntil(uint64_t start, double seconds);

    // A touch in design units through the host's finger gate, delivered at the next frame.
    void touchNextFrame(int finger, host::FingerGate::Phase phase, engine::Vec2 at);
    // The platform's multi-touch switch as the game last set it (on at process start).
    static bool multiTouchOn();

  private:
    test::TempFolder writable_;
    host::InputFeed input_;
};

// Registers every static method the game calls on the platform's classes, each doing nothing.
void registerPlatformMethods();

}  // namespace shelltest
