#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/base/Size.h"

namespace engine {
class Scene;
}

namespace testsupport {

// A fresh director for each test: design resolution 768 × 1024 set, frames of exactly 1/60 s.
// The director is reset again when the test ends, so nothing leaks into the next test.
class DirectorFixture : public ::testing::Test {
  public:
    static constexpr double kFrame = 1.0 / 60.0;

  protected:
    void SetUp() override;
    void TearDown() override;

    // Runs `n` whole frames.
    void stepFrames(int n);
    // Runs the frames that `seconds` of game time take at 1/60 s (rounded to the nearest frame).
    void stepSeconds(double seconds);
    // A new scene, run at once (entered) as the running scene.
    engine::Scene* runNewScene();
    uint64_t frames() const;
};

// Resets the director: drops any scene, empties queues, scheduler and actions, drains the pool,
// sets the design resolution. For tests that cannot derive from DirectorFixture.
void resetDirector(engine::Size design = {768, 1024});

}  // namespace testsupport

// The fixture's first home; tests written against it keep working.
namespace gwtest {
using testsupport::DirectorFixture;
using testsupport::resetDirector;
}  // namespace gwtest
