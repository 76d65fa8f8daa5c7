#pragma once

#include <cstdint>

// The spa's counting rules, without nodes: how opacities move, when a count completes, where the
// tray's page lands and when the finale plays.
namespace spa {

// The foam's opacity after one soap move over it: up by one to 240, then straight to full.
int foamAfterRub(int opacity);

// One washing tick on the foam. It is lowered as a number, not as a byte, so a thin foam is
// washed off instead of coming back nearly opaque.
struct FoamTick {
    int opacity;
    bool washed;
};
FoamTick foamAfterTick(int opacity);

// A mask's opacity lowered as a byte: below 0 it wraps to a high value (the masks only wrap
// while they are hidden behind the face).
uint8_t maskLowered(uint8_t opacity, int by);
// The masks' wash ends once the blue mask is this faint.
bool maskWashed(uint8_t blueOpacity);
// The slices are washed off once the blue mask falls below this.
bool slicesWashedAt(uint8_t blueOpacity);

// A water drop's pause before it trickles, 0.3 to 1.5 s, from a 32-bit random value.
float dropDelay(uint32_t r);

// Counts one move; on the move after `limit` the count restarts at 0 and true is returned.
bool countMove(int& counter, int limit);

// A towel's wipe moves its page's chain on when the chain waits for it: the new stage.
int stageAfterTowel(int tool, int stage);

// The tray's page after an arrow, clamped to the seven pages, and the arrows' new opacities
// (kUnchanged: that arrow keeps its own).
struct TrayPage {
    static constexpr int kUnchanged = -1;
    int page;
    int leftOpacity;
    int rightOpacity;
    bool onFirstPage;
};
TrayPage clampTrayPage(int page);

// The steps whose flags the finale waits for (the cucumber step is not one of them).
struct StepsDone {
    bool soapStepDone = false;
    bool blueMaskStepDone = false;
    bool greenMaskStepDone = false;
    bool pimpleStepDone = false;
    bool tweezerStepDone = false;
    bool cucumberStepDone = false;
    bool steamStepDone = false;
    bool powderStepDone = false;
};
bool finaleReady(const StepsDone& steps);

}  // namespace spa
