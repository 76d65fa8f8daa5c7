/*
 * Applies the number as the node's global order; above 16777216 the float may round it.
 */
#include "toolkit/ZorderGlobal.h"

#include "engine/scene/Node.h"

void ZorderGlobal::apply(engine::Node& target, uint32_t value) {
    target.setGlobalZOrder(static_cast<float>(value));
}
