#pragma once

#include "engine/base/Vec2.h"

namespace engine {
class Node;
}

// The rules the hair tools apply to one strand, in design units and degrees (clockwise, 0 is
// straight up from the root).
namespace hairrules {

// Visible and wider than 0.05·S: the tools that act on present strands skip shaved stubs.
bool isPresent(const engine::Node* strand);
// The rotation that points a strand from its root away from `point`.
float pointingAwayFrom(engine::Vec2 root, engine::Vec2 point);
// int(1800·SY − distance), or 0 when that is below 1: the draw order of a front strand near the
// dryer.
int drawOrderNear(engine::Vec2 root, engine::Vec2 point);

}  // namespace hairrules
