/*
 * Supplies the hit tests, angles, draw order, cut length and random draws behind the hair tools,
 * as plain functions that keep no state and change no node.
 */
#include "activities/hair_salon/HairStrandRules.h"

#include <algorithm>
#include <cmath>

#include "common/DesignScale.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"

namespace hairrules {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

bool isPresent(const engine::Node* strand) {
    return strand->isVisible() && strand->scaleX() > 0.05f * S();
}

bool liesOn(const engine::Node* strand, engine::Vec2 point) {
    // Undoes the strand's place, turn and scale, so a tilted strand is tested against its real
    // outline and not its wider upright box.
    const engine::Vec2 local = strand->parentToNodeTransform().apply(point);
    const engine::Size size = strand->contentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

float pointingAwayFrom(engine::Vec2 root, engine::Vec2 point) {
    // A finger to the right of the root gives 270, which points left; one straight below gives
    // 360, which points up.
    return 270 - std::atan2(point.y - root.y, point.x - root.x) * kDegreesPerRadian;
}

int drawOrderNear(engine::Vec2 root, engine::Vec2 point) {
    const float v = 1800 * SY() - root.distance(point);
    return v >= 1 ? static_cast<int>(v) : 0;
}

float strokeDirection(engine::Vec2 down, engine::Vec2 point) {
    // x comes before y here so that 0 is straight up: a stroke to the right gives 90.
    return std::atan2(point.x - down.x, point.y - down.y) * kDegreesPerRadian;
}

float cutLength(engine::Vec2 root, engine::Vec2 point, float pictureHeight) {
    // The distance loses its fraction first: 250.7 on a picture 500 high gives 0.5.
    return std::trunc(root.distance(point)) / pictureHeight;
}

float unitDraw(uint32_t random) {
    // The largest draws round up to 1 in float; the draw stays below 1.
    const float u = static_cast<float>(static_cast<double>(random) / 4294967296.0);
    return std::min(u, std::nextafter(1.0f, 0.0f));
}

float durationDraw(uint32_t random, float a, float b) {
    // Both ends can be reached: a draw of 0 gives a and the largest 32-bit value gives b.
    return static_cast<float>(a + static_cast<double>(random) * (b - a) / 4294967295.0);
}

}  // namespace hairrules
