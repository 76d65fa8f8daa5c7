/*
 * Applies the number as the node's local order; 0xffffffff becomes -1.
 */
#include "toolkit/ZorderLocal.h"

#include "engine/scene/Node.h"

void ZorderLocal::apply(engine::Node& target, uint32_t value) {
    target.setLocalZOrder(static_cast<int32_t>(value));
}
