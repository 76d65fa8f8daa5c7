/*
 * Turns the current window size into scale factors against a 768 by 1024 design, in either
 * orientation.
 */
#include "common/DesignScale.h"

#include "engine/director/Director.h"

namespace {

engine::Size windowSize() {
    return engine::Director::instance().windowSize();
}

}  // namespace

float SX() {
    engine::Size w = windowSize();
    return w.width < w.height ? w.width / 768.0f : w.width / 1024.0f;
}

float SY() {
    engine::Size w = windowSize();
    return w.width > w.height ? w.height / 768.0f : w.height / 1024.0f;
}

float S() {
    // A 768 × 1280 window gives (1 + 1.25) / 2 = 1.125.
    return (SX() + SY()) / 2.0f;
}
