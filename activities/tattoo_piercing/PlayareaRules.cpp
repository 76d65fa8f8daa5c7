/*
 * Decides the steps of the piercing from plain values and keeps no state of its own. The caller
 * passes in flags, points and tools, and acts on the answer. One table of tool orders serves both
 * toolAfter and usesTool. Only the cotton rule has a memory, and that belongs to the caller:
 * advanceCotton changes the CottonSpots it is given, so the same object must be passed for each
 * move.
 */
#include "activities/tattoo_piercing/PlayareaRules.h"

#include <cmath>

#include "common/DesignScale.h"

namespace piercing {

namespace {

constexpr int kOrderLength = 5;
// The kinds' tool orders, -1 where a shorter order ends.
constexpr int kOrders[3][kOrderLength] = {
    {kMarker, kTweezers, kClamp, kNeedle, kTissue},
    {kMarker, kTweezers, kEarGun, kTissue, -1},
    {kMarker, kTweezers, kNoseGun, kTissue, -1},
};

constexpr const char* kSadVoices[3] = {"Aauch.mp3", "gently plz.mp3", "ohhh.mp3"};
// The length must match the 11 in happyVoice. Sweet.mp3 stands twice, so remainders 6 and 7 both
// give it.
constexpr const char* kHappyVoices[11] = {
    "Awesome.mp3", "Bravo.mp3", "Beautiful.mp3", "Cool.mp3",       "good one.mp3", "I love it.mp3",
    "Sweet.mp3",   "Sweet.mp3", "Terffic.mp3",   "Wonderfull.mp3", "Wow.mp3"};

constexpr float kButtonSlack = 20;
constexpr float kCornerSquare = 30;
// Must stay above kRubStep, or the subtraction in rubBlood could wrap round. The smallest opacity
// still rubbed is 11, which becomes 1.
constexpr uint8_t kWipeBelow = 11;
constexpr uint8_t kRubStep = 10;

}  // namespace

bool isKnownKind(int kind) {
    return kind >= kBody && kind <= kNose;
}

int toolAfter(int kind, int tool) {
    if (!isKnownKind(kind)) {
        return -1;
    }
    const int* order = kOrders[kind - 1];
    // Stops one short of the end so that order[i + 1] stays inside the row. A tool in the last
    // place is not matched and falls through to -1.
    for (int i = 0; i + 1 < kOrderLength; ++i) {
        if (order[i] == tool) {
            return order[i + 1];
        }
    }
    return -1;
}

bool usesTool(int kind, int tool) {
    if (!isKnownKind(kind)) {
        return false;
    }
    for (int t : kOrders[kind - 1]) {
        if (t == tool) {
            return true;
        }
    }
    return false;
}

// The spots count only in order. With spot 1 done, spot 2 moves on, but spot 3 or 4 clears
// everything and the round starts again at spot 1. Completed leaves the flags set, so staying in
// spot 4 reports it again.
CottonEvent advanceCotton(CottonSpots& spots, const std::array<bool, 4>& inSpot) {
    if (inSpot[0]) {
        spots.spot1 = true;
        return CottonEvent::Spot1;
    }
    if (inSpot[1] && spots.spot1) {
        spots.spot2 = true;
        return CottonEvent::Spot2;
    }
    if (inSpot[2] && spots.spot2) {
        spots.spot3 = true;
        return CottonEvent::Spot3;
    }
    if (inSpot[3] && spots.spot3) {
        return CottonEvent::Completed;
    }
    const bool skipped = (spots.spot1 && (inSpot[2] || inSpot[3])) || (spots.spot2 && inSpot[3]);
    if (skipped) {
        spots = CottonSpots{};
        return CottonEvent::Cleared;
    }
    return CottonEvent::None;
}

bool swipeFires(const Swipe& s) {
    const bool gunKind = s.kind == kEar || s.kind == kNose;
    // Both comparisons are strict: a finger that has not moved left since the last point, or has
    // come exactly 100 SX, does not fire.
    return s.started && s.arrowShown && s.insideArrow && s.x < s.previousX && gunKind &&
           s.distance > 100 * SX() && !s.gunFired;
}

bool buttonPressed(const engine::Rect& box, engine::Vec2 down, engine::Vec2 up) {
    return box.containsPoint(down) && box.containsPoint(up) &&
           std::fabs(up.x - down.x) <= kButtonSlack && std::fabs(up.y - down.y) <= kButtonSlack;
}

bool cornerSquareMeets(engine::Vec2 corner, const engine::Rect& box) {
    return engine::Rect(corner.x, corner.y, kCornerSquare * SX(), kCornerSquare * SY())
        .intersectsRect(box);
}

TissueRub rubBlood(uint8_t opacity) {
    if (opacity < kWipeBelow) {
        return {true, 0};
    }
    return {false, static_cast<uint8_t>(opacity - kRubStep)};
}

const char* sadVoice(uint32_t r) {
    return kSadVoices[r % 3];
}

const char* happyVoice(uint32_t r) {
    return kHappyVoices[r % 11];
}

}  // namespace piercing
