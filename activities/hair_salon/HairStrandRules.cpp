#include "activities/hair_salon/HairStrandRules.h"

#include <cmath>

#include "common/DesignScale.h"
#include "engine/scene/Node.h"

namespace hairrules {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

}  // namespace

bool isPresent(const engine::Node* strand) {
    return strand->isVisible() && strand->scaleX() > 0.05f * S();
}

float pointingAwayFrom(engine::Vec2 root, engine::Vec2 point) {
    return 270 - std::atan2(point.y - root.y, point.x - root.x) * kDegreesPerRadian;
}

int drawOrderNear(engine::Vec2 root, engine::Vec2 point) {
    const float v = 1800 * SY() - root.distance(point);
    return v >= 1 ? static_cast<int>(v) : 0;
}

}  // namespace hairrules
