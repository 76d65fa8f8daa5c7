/*
 * Pure arithmetic and decisions for the spa: the caller passes in opacities, counters, stages and
 * pages and applies the results to its nodes. The one thing changed in place is the counter given
 * to countMove.
 */
#include "activities/spa_makeup/SpaRules.h"

namespace spa {

namespace {

constexpr int kFoamRubLimit = 240;
constexpr int kWashedOpacity = 5;
constexpr int kSlicesWashedBelow = 100;
constexpr int kFull = 255;

}  // namespace

int foamAfterRub(int opacity) {
    // 239 becomes 240, 240 jumps to 255, and anything above 240 stays as it is.
    if (opacity > kFoamRubLimit) {
        return opacity;
    }
    const int raised = opacity + 1;
    return raised > kFoamRubLimit ? kFull : raised;
}

FoamTick foamAfterTick(int opacity) {
    const int lowered = opacity - 3;
    // An opacity of 9 gives 6 and goes on; 8 gives 5, which ends the wash at 0.
    if (lowered <= kWashedOpacity) {
        return {0, true};
    }
    return {lowered, false};
}

uint8_t maskLowered(uint8_t opacity, int by) {
    // The cast does the wrapping: 2 lowered by 3 gives 255.
    return static_cast<uint8_t>(opacity - by);
}

bool maskWashed(uint8_t blueOpacity) {
    return blueOpacity <= kWashedOpacity;
}

bool slicesWashedAt(uint8_t blueOpacity) {
    return blueOpacity < kSlicesWashedBelow;
}

float dropDelay(uint32_t r) {
    return static_cast<float>(0.3 + 1.2 * static_cast<double>(r) / 4294967295.0);
}

bool countMove(int& counter, int limit) {
    // With a limit of 3, three calls count up to 3 and the fourth returns true. The test is for
    // equality, so the counter must not start above the limit.
    if (counter == limit) {
        counter = 0;
        return true;
    }
    ++counter;
    return false;
}

int stageAfterTowel(int tool, int stage) {
    switch (tool) {
        case 3:
        case 6:
        case 9:
        case 16:
            return stage == 2 ? 3 : stage;
        case 21:
            return stage == 1 ? 2 : stage;
        default:
            return stage;
    }
}

TrayPage clampTrayPage(int page) {
    // Each end dims the arrow that leads outwards.
    if (page < 1) {
        return {0, 150, TrayPage::kUnchanged, true};
    }
    if (page > 5) {
        return {6, TrayPage::kUnchanged, 150, false};
    }
    return {page, 255, 255, false};
}

bool finaleReady(const StepsDone& s) {
    return s.soapStepDone && s.blueMaskStepDone && s.greenMaskStepDone && s.pimpleStepDone &&
           s.tweezerStepDone && s.steamStepDone && s.powderStepDone;
}

}  // namespace spa
