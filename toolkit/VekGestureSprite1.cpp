/*
 * Reuses the base gestures with an upper scale factor of 1 and a phase condition on moves.
 */
#include "toolkit/VekGestureSprite1.h"

#include "common/GameGlobals.h"

VekGestureSprite1::VekGestureSprite1() : VekGestureSprite(1.0f) {}

VekGestureSprite1* VekGestureSprite1::create(const std::string& file) {
    return createFromFile<VekGestureSprite1>(file);
}

VekGestureSprite1* VekGestureSprite1::create(const std::string& file,
                                             const std::string& closeFile) {
    return createWithCloseButton<VekGestureSprite1>(file, closeFile);
}

// Asked on each move, so a phase change takes effect in the middle of a gesture.
bool VekGestureSprite1::gesturesActive() const {
    return selectedPhase == 4;
}
