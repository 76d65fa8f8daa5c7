#pragma once

#include <array>
#include <cstdint>

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

// The piercing procedure's rules, without nodes: which tool follows which, the cotton's spots,
// the gun's swipe, the buttons' press, the tissue and the voice lines.

// A tool's place in the tray (0 to 6).
enum PiercingTool : int {
    kMarker = 0,
    kEarGun = 1,
    kNoseGun = 2,
    kTweezers = 3,
    kClamp = 4,
    kNeedle = 5,
    kTissue = 6,
};

namespace piercing {

constexpr int kToolCount = 7;
constexpr int kBody = 1;
constexpr int kEar = 2;
constexpr int kNose = 3;

bool isKnownKind(int kind);
// The tool that takes over from `tool` in the kind's procedure; -1 after the last one or for
// a tool the kind does not use.
int toolAfter(int kind, int tool);
// Whether the kind's procedure uses the tool at all.
bool usesTool(int kind, int tool);

// The cotton's progress over the four spots round the dot; the flags are cleared together.
struct CottonSpots {
    bool spot1 = false;
    bool spot2 = false;
    bool spot3 = false;
};
enum class CottonEvent { None, Spot1, Spot2, Spot3, Completed, Cleared };
// One cotton move: `inSpot[i]` says whether spot i + 1 holds the cotton. The first rule that
// matches acts.
CottonEvent advanceCotton(CottonSpots& spots, const std::array<bool, 4>& inSpot);

struct Swipe {
    bool started = false;
    bool arrowShown = false;
    bool insideArrow = false;
    float x = 0;
    float previousX = 0;
    int kind = 0;
    // From the finger-down point to the finger now.
    float distance = 0;
    bool gunFired = false;
};
// Leftwards along the arrow, begun on it, far enough, with a gun on the body that has not fired.
bool swipeFires(const Swipe& swipe);

// A button acts on the lift when both points lie in its box and they are at most 20 apart on
// each axis.
bool buttonPressed(const engine::Rect& box, engine::Vec2 down, engine::Vec2 up);

// The square of 30 SX by 30 SY whose lower-left corner is `corner` meets the box.
bool cornerSquareMeets(engine::Vec2 corner, const engine::Rect& box);

// One tissue move over the blood: wiped when the blood is nearly gone, else 10 fainter.
struct TissueRub {
    bool wiped = false;
    uint8_t opacity = 0;
};
TissueRub rubBlood(uint8_t opacity);

const char* sadVoice(uint32_t r);
const char* happyVoice(uint32_t r);

}  // namespace piercing
