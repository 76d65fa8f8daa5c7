#pragma once

#include <cstdint>

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The rules the hair tools apply to one strand, in design units and degrees (clockwise, 0 is
// straight up from the root).
namespace hairrules {

// Visible and wider than 0.05·S: the tools that act on present strands skip shaved stubs.
bool isPresent(const engine::Node* strand);
// Whether a point of the strand's parent space lies on the strand's own picture. A strand
// scaled to nothing holds no point.
bool liesOn(const engine::Node* strand, engine::Vec2 point);
// The rotation that points a strand from its root away from `point`.
float pointingAwayFrom(engine::Vec2 root, engine::Vec2 point);
// int(1800·SY − distance), or 0 when that is below 1: the draw order of a front strand near the
// dryer.
int drawOrderNear(engine::Vec2 root, engine::Vec2 point);
// The direction of a stroke from `down` to `point`, clockwise from straight up.
float strokeDirection(engine::Vec2 down, engine::Vec2 point);
// The length, in full lengths, that cuts a strand of picture height h at the finger.
float cutLength(engine::Vec2 root, engine::Vec2 point, float pictureHeight);
// A uniform draw in [0, 1) and a duration in [a, b] from one 32-bit random value.
float unitDraw(uint32_t random);
float durationDraw(uint32_t random, float a, float b);

}  // namespace hairrules
