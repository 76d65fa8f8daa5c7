/*
 * Drives the director by hand for tests: reset, then frames of fixed length run only when a test
 * asks. Time therefore depends on the number of frames stepped, not on the clock.
 */
#include "support/DirectorFixture.h"

#include "support/TouchInput.h"

#include <cmath>

#include "engine/base/ReleasePool.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

namespace testsupport {

void resetDirector(engine::Size design) {
    engine::Director& director = engine::Director::instance();
    director.reset();
    director.setDesignResolution(design);
    test::clearQueued();
    director.setInputHook(&test::deliverQueued);
}

void DirectorFixture::SetUp() {
    resetDirector();
}

void DirectorFixture::TearDown() {
    engine::Director::instance().reset();
}

void DirectorFixture::stepFrames(int n) {
    for (int i = 0; i < n; ++i) {
        engine::Director::instance().mainLoop(kFrame);
    }
}

void DirectorFixture::stepSeconds(double seconds) {
    // Rounds because the quotient may land just below a whole number, where truncation would lose
    // a frame; 2.1 seconds gives 126.
    stepFrames(static_cast<int>(std::lround(seconds / kFrame)));
}

engine::Scene* DirectorFixture::runNewScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::Director::instance().runScene(scene);
    return scene;
}

uint64_t DirectorFixture::frames() const {
    return engine::Director::instance().frameCount();
}

}  // namespace testsupport
