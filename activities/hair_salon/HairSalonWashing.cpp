#include "activities/hair_salon/HairSalon.h"
#include "activities/hair_salon/HairStrandRules.h"
#include "common/DesignScale.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

void HairSalon::BlowerMethod(Vec2 point) {
    for (const Strand& strand : strands_) {
        if (hairrules::isPresent(strand.sprite)) {
            strand.sprite->setRotation(hairrules::pointingAwayFrom(strand.root, point));
        }
        if (strand.front) {
            if (const int z = hairrules::drawOrderNear(strand.root, point); z >= 1) {
                reorderChild(strand.sprite, z);
            }
        }
    }
}
